#pragma once

#include <future>

#include "engine/assets/Asset.h"
#include "engine/assets/format/AssetAddress.h"
#include "engine/assets/format/BundleIndex.h"
#include "engine/assets/format/Document.h"
#include "engine/scene/GameObject.h"
#include "runtime/io/Zip.h"

namespace qz::engine {

/// What lies behind an AssetBundle: the archive, and the objects that have been made from it. Loads under way keep
/// it after the bundle is closed. Failures throw ContentException. Made on any thread, then used on the main one.
class BundleContent : public std::enable_shared_from_this<BundleContent> {
public:
    /// An entry after reading and decoding, the part of a load that needs no main thread.
    struct Decoded {
        /// None for a template or a scene.
        std::shared_ptr<Asset> asset;
        Document document;
    };
    using Decoding = std::shared_future<Decoded>;

    /// A `crc` of 0 is not checked.
    static std::shared_ptr<BundleContent> Read(const std::string& path, std::uint32_t crc = 0);
    static std::shared_ptr<BundleContent> Read(Bytes archive, std::uint32_t crc = 0);
    explicit BundleContent(ZipReader archive);

    /// The bundles that references and scene names are looked up in, the newest first.
    static const std::vector<std::shared_ptr<BundleContent>>& AllOpen();
    /// `home` when that has the name, else the newest open bundle that has, else none.
    static std::shared_ptr<BundleContent> FindOpen(std::string_view name, BundleContent* home = nullptr);
    void Open();
    void Close();

    const BundleIndex& Index() const { return index_; }
    /// Whether the entry can be loaded as that type. A template can also be loaded as a component of its root.
    bool Offers(int place, const Type& type) const;
    std::optional<int> Find(std::string_view name, const Type& type) const;

    /// The entry's live object, or a new one. None for a component that the template lacks.
    std::shared_ptr<EngineObject> Load(int place, const Type& type);
    /// New, dormant roots of a scene.
    std::vector<Ref<GameObject>> BuildScene(int place);
    /// Has a worker decode the entry for a load that follows while the result is held. None when it is live.
    std::shared_ptr<Decoding> StartDecoding(int place);

private:
    struct Slot {
        const ZipEntry* file = nullptr;
        Ref<EngineObject> live;
        std::weak_ptr<Decoding> decoding;
        bool isBuilding = false;
    };

    Decoded Decode(int place) const;
    Decoded TakeDecoded(int place);
    std::shared_ptr<EngineObject> Build(int place);

    ZipReader archive_;
    BundleIndex index_;
    std::vector<Slot> slots_;
};

}  // namespace qz::engine

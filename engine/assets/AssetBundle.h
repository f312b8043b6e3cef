#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/LoadOperation.h"

namespace qz::engine {

class AssetBundle;
class BundleContent;

using LoadedObjects = std::vector<std::shared_ptr<EngineObject>>;

/// The asynchronous opening of a bundle.
class AssetBundleCreateRequest : public LoadOperation {
    QZ_TYPE(AssetBundleCreateRequest, LoadOperation, "Engine.AssetBundleCreateRequest")

public:
    /// Waits for it when it has not ended. None when it failed.
    const std::shared_ptr<AssetBundle>& GetBundle();

protected:
    AssetBundleCreateRequest() = default;

    std::shared_ptr<AssetBundle> bundle_;
};

/// The asynchronous load of one asset or of several.
class AssetBundleRequest : public LoadOperation {
    QZ_TYPE(AssetBundleRequest, LoadOperation, "Engine.AssetBundleRequest")

public:
    /// Both wait for it when it has not ended.
    const LoadedObjects& GetAllAssets();
    template <class T = EngineObject>
    std::shared_ptr<T> GetAsset() {
        return GetAllAssets().empty() ? nullptr : Cast<T>(assets_.front());
    }

protected:
    AssetBundleRequest() = default;

    LoadedObjects assets_;
};

/// A file of named, typed assets and scenes. Names ignore case and have no folder or extension, and one name may
/// carry several types. An asset that is still live loads as the same object. The bundles that an asset refers to
/// must be open when it loads. Whatever is damaged is logged and gives none; a name that is absent just gives none.
///
/// A template loads as a dormant GameObject to Instantiate, or as a component of its root.
class AssetBundle : public EngineObject {
    QZ_TYPE(AssetBundle, EngineObject, "Engine.AssetBundle")

public:
    /// It stays open until it is closed, even when its file is replaced. `crc` is the file's CRC-32, or 0 for any.
    static std::shared_ptr<AssetBundle> Open(const std::string& path, std::uint32_t crc = 0);
    static std::shared_ptr<AssetBundle> OpenFromMemory(Bytes file, std::uint32_t crc = 0);
    static std::shared_ptr<AssetBundleCreateRequest> OpenAsync(std::string path, std::uint32_t crc = 0);
    explicit AssetBundle(std::shared_ptr<BundleContent> content);

    /// The assets taken from it stay, and loads under way still end. Further loads throw.
    void Close();

    std::shared_ptr<EngineObject> LoadAsset(std::string_view name, const Type& type = TypeOf<EngineObject>()) const;
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) const {
        return Cast<T>(LoadAsset(name, TypeOf<T>()));
    }
    LoadedObjects LoadAllAssets(const Type& type = TypeOf<EngineObject>()) const;
    /// Everything made from the name's source. Of an image: the texture, its sprite, then the sprites cut from it.
    LoadedObjects LoadAssetWithSubAssets(std::string_view name, const Type& type = TypeOf<EngineObject>()) const;

    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name,
                                                       const Type& type = TypeOf<EngineObject>()) const;
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(const Type& type = TypeOf<EngineObject>()) const;

private:
    void DestroyNow() override { Close(); }
    const std::shared_ptr<BundleContent>& Content() const;

    std::shared_ptr<BundleContent> content_;
};

}  // namespace qz::engine

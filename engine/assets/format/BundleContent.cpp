/*
 * Opens bundle archives, keeps the list of open ones, and makes objects from their entries. A load
 * goes from Find, which picks a place, to Load, which returns the live object or has Build make
 * one from the decoded entry. Decoding can be started early on a worker and is then picked up by
 * TakeDecoded; what follows it runs on the main thread. Index entries and slots share one
 * numbering, the place.
 */
#include "engine/assets/format/BundleContent.h"

#include <algorithm>

#include "engine/assets/AssetCollector.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/format/ContentError.h"
#include "engine/assets/format/ObjectBuilder.h"
#include "engine/platform/Workers.h"
#include "runtime/Immortal.h"
#include "runtime/ScopeExit.h"
#include "runtime/io/Digest.h"
#include "runtime/io/Path.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

std::vector<std::shared_ptr<BundleContent>>& OpenBundles() {
    static Immortal<std::vector<std::shared_ptr<BundleContent>>> bundles;
    return *bundles;
}

template <class Source>
std::shared_ptr<BundleContent> ReadChecked(Source source, std::uint32_t expected) {
    // With an expected value of 0 no checksum is computed, and 0 equals 0 lets the source pass.
    if (const std::uint32_t actual = expected == 0 ? 0 : Crc32(source); actual != expected) {
        throw ContentException(Format("Its CRC is {0}, not {1}", actual, expected));
    }
    return std::make_shared<BundleContent>(ZipReader(std::move(source)));
}

BundleIndex ReadIndex(const ZipReader& archive) {
    const std::vector<ZipEntry>& files = archive.Entries();
    if (files.empty() || files.front().name != BundleIndex::kFileName) throw ContentException("It has no index");
    return BundleIndex::Parse(AsText(archive.Read(files.front())));
}

template <class T>
bool Is(const BundleIndex::Entry& entry) {
    return entry.type == TypeOf<T>().FullName();
}

}  // namespace

std::shared_ptr<BundleContent> BundleContent::Read(const std::string& path, std::uint32_t crc) {
    return Locating("Cannot open the bundle " + path, [&] { return ReadChecked(File(path, File::Mode::Read), crc); });
}

std::shared_ptr<BundleContent> BundleContent::Read(Bytes archive, std::uint32_t crc) {
    return Locating("Cannot open the bundle", [&] { return ReadChecked(std::move(archive), crc); });
}

// index_ is read out of archive_, so archive_ has to be declared first. The slots keep pointers to
// its entries.
BundleContent::BundleContent(ZipReader archive) : archive_(std::move(archive)), index_(ReadIndex(archive_)) {
    std::unordered_map<std::string_view, const ZipEntry*> files;
    for (const ZipEntry& file : archive_.Entries()) files[file.name] = &file;
    for (const BundleIndex::Entry& entry : index_.Entries()) {
        slots_.push_back({.file = entry.isStored ? files[entry.source] : nullptr});
        if (entry.isStored && !slots_.back().file) throw ContentException("It lacks " + entry.source);
    }
}

const std::vector<std::shared_ptr<BundleContent>>& BundleContent::AllOpen() {
    return OpenBundles();
}

std::shared_ptr<BundleContent> BundleContent::FindOpen(std::string_view name, BundleContent* home) {
    // Checked before the list, so a bundle that has been closed still resolves references into
    // itself.
    if (home && EqualsIgnoreCase(home->index_.Name(), name)) return home->shared_from_this();
    for (const auto& bundle : OpenBundles()) {
        if (EqualsIgnoreCase(bundle->index_.Name(), name)) return bundle;
    }
    return nullptr;
}

void BundleContent::Open() {
    OpenBundles().insert(OpenBundles().begin(), shared_from_this());
}

void BundleContent::Close() {
    std::erase(OpenBundles(), shared_from_this());
}

bool BundleContent::Offers(int place, const Type& type) const {
    const BundleIndex::Entry& entry = index_.Entries()[place];
    // A scene matches its exact type alone, so a search for any EngineObject passes over it.
    if (Is<Scene>(entry)) return type == TypeOf<Scene>();
    if (Is<GameObject>(entry)) return TypeOf<GameObject>().IsA(type) || type.IsA(TypeOf<Component>());
    // An entry whose class is unknown is still some asset; loading it says what is wrong.
    const std::vector<const Type*> types = TypesNamed(entry.type, TypeOf<Asset>());
    return TypeOf<Asset>().IsA(type) || std::ranges::any_of(types, [&](const Type* own) { return own->IsA(type); });
}

std::optional<int> BundleContent::Find(std::string_view name, const Type& type) const {
    for (const int place : index_.Named(name)) {
        if (Offers(place, type)) return place;
    }
    return std::nullopt;
}

std::shared_ptr<EngineObject> BundleContent::Load(int place, const Type& type) {
    std::shared_ptr<EngineObject> object = slots_[place].live.Lock();
    if (!object) {
        object = Locating(index_.Entries()[place].source, [&] { return Build(place); });
        // Reached only when Build succeeded; after a failure the next call builds again.
        slots_[place].live = object;
        AssetCollector::Keep(object);
    }
    if (type.IsA(TypeOf<Component>())) return Cast<GameObject>(object)->GetComponent(type).Lock();
    return object;
}

std::vector<Ref<GameObject>> BundleContent::BuildScene(int place) {
    return Locating(index_.Entries()[place].source,
                    [&] { return ObjectBuilder::BuildScene(TakeDecoded(place).document.json, this); });
}

std::shared_ptr<BundleContent::Decoding> BundleContent::StartDecoding(int place) {
    Slot& slot = slots_[place];
    if (slot.live) return nullptr;
    if (const auto started = slot.decoding.lock()) return started;
    // The job holds the bundle, so the archive outlives a Close while a worker reads it.
    const auto decoding =
        std::make_shared<Decoding>(Workers::Run([self = shared_from_this(), place] { return self->Decode(place); }));
    // Held weakly: when a prefetch is dropped before its load, TakeDecoded decodes anew.
    slot.decoding = decoding;
    return decoding;
}

// May run on a worker, so it reads only what stays fixed after construction: the index, the
// archive and the slot's file.
BundleContent::Decoded BundleContent::Decode(int place) const {
    const BundleIndex::Entry& entry = index_.Entries()[place];
    Decoded decoded;
    if (!Is<GameObject>(entry) && !Is<Scene>(entry)) {
        decoded.asset = Cast<Asset>(TypeNamed(entry.type, TypeOf<Asset>()).Create());
        decoded.asset->SetName(Path::FileName(entry.name));
    }
    // Document rewrites the JSON in place. Without the clone, "@@a" would become "@a" in the
    // index, and a second decode would take it for a reference.
    Json fields = entry.fields.Clone();
    if (const ZipEntry* file = slots_[place].file) {
        const Bytes bytes = archive_.Read(*file);
        // A TextAsset takes its bytes as they are, even from a .json file. Other assets parse
        // .json into fields, which replace those of the index; after an Import the index's fields
        // are kept.
        if (decoded.asset && (Is<TextAsset>(entry) || !ToLower(entry.source).ends_with(".json"))) {
            decoded.asset->Import(bytes);
        } else {
            fields = Json::Parse(AsText(bytes));
            fields.Members().Remove("$type");
        }
    }
    decoded.document = Document(entry.source, fields);
    return decoded;
}

BundleContent::Decoded BundleContent::TakeDecoded(int place) {
    // Cleared so that a decoded asset, which Build goes on to fill, serves one load only. The
    // get() below waits for the worker and rethrows what it threw.
    const auto decoding = std::exchange(slots_[place].decoding, {}).lock();
    return decoding ? decoding->get() : Decode(place);
}

std::shared_ptr<EngineObject> BundleContent::Build(int place) {
    Slot& slot = slots_[place];
    // Reading fields loads what they refer to, so a chain from A to B and back to A arrives here
    // with the flag set. The guard below comes after the check, so the inner throw leaves the
    // outer call's flag alone.
    if (std::exchange(slot.isBuilding, true)) throw ContentException("It refers to itself");
    const ScopeExit leave([&] { slot.isBuilding = false; });

    const auto [asset, document] = TakeDecoded(place);
    if (!asset) {
        const std::string& name = index_.Entries()[place].name;
        return ObjectBuilder::BuildTemplate(Path::FileName(name), document.json, this).Lock();
    }
    if (!document.json.IsNull()) FieldReader{.home = this}.ReadInto(*asset, document.json);
    return asset;
}

}  // namespace qz::engine

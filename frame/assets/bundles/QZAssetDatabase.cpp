/*
 * Answers which catalogue entry describes a bundle by searching four tables that are filled at
 * different times. Load fills the packaged table and sets the version in force, against which
 * LoadExternal then judges a downloaded catalogue. Additional and cloud sets go through shared
 * helpers that change one table and then make AssetBundleManager forget the names concerned. Cloud
 * bundles also enter on demand from their folders on the disk, and trimming those folders takes
 * the matching entries out of memory again.
 */
#include "frame/assets/bundles/QZAssetDatabase.h"

#include <optional>

#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/assets/bundles/DownloadedBundles.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/log/Log.h"
#include "runtime/Immortal.h"
#include "runtime/StableSort.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

constexpr const char* kCatalogueFile = "AssetDatabase.manifest";
constexpr int kTrimmedCacheFileCount = QZAssetDatabase::MAX_CACHE_FILE_COUNT / 5 * 4;

void ForgetBundlesOf(const AdditionalBundles& set) {
    AssetBundleManager::ClearLoadedState(set.dictOfDesc().Keys());
}

// The table gets its own clones, so replacing an entry there leaves the set as it was. A name that
// is already present is only logged, yet its loaded state is cleared with the rest.
void Attach(AdditionTable& table, const AdditionalBundles& set, const std::string& repeatedText) {
    for (const auto& [name, entry] : set.dictOfDesc()) {
        if (!table.TryAdd(name, entry->Clone())) Log::Error(repeatedText + name);
    }
    ForgetBundlesOf(set);
}

// Goes by name alone, whichever set attached the entry; an absent name costs a warning and the
// rest are still removed.
void Detach(AdditionTable& table, const AdditionalBundles& set, const std::string& absentText) {
    for (const auto& [name, entry] : set.dictOfDesc()) {
        if (!table.Remove(name)) Log::Warn(absentText + name);
    }
    ForgetBundlesOf(set);
}

void Update(AdditionTable& table, const AdditionalBundles& set) {
    for (const auto& [name, entry] : set.dictOfDesc()) table.Set(name, entry->Clone());
    ForgetBundlesOf(set);
}

/// The folders below the cloud root that hold a catalogue, the least recently read first.
std::vector<std::string> ListCloudFolders(const std::string& root) {
    std::vector<std::pair<DateTime, std::string>> uses;
    for (const std::string& file : ListFiles(root, Listing::Recursive)) {
        // A stray catalogue in the root itself must not take the whole cache with it.
        if (!file.ends_with(kCatalogueFile) || Path::Folder(file) + "/" == root) continue;
        uses.emplace_back(FileAccessTime(file), Path::Folder(file));
    }
    // Comparing the times alone, in a stable sort, leaves folders with equal times in the order of
    // the listing.
    StableSort(uses, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> folders;
    for (auto& [time, folder] : uses) folders.push_back(std::move(folder));
    return folders;
}

}  // namespace

QZAssetDatabase& QZAssetDatabase::Instance() {
    static Immortal<QZAssetDatabase> _instance;
    return *_instance;
}

// Integer division drops the lower part: with a divider of 1000, 2005 and 2007 both give 2, and
// 3001 gives 3. A divider of 0 puts every version in base 0, so the base check in
// TryAcceptExternal then always passes.
int QZAssetDatabase::ToBaseVersion(int resVer) {
    const int divider = QZFrameConfig::Instance().BaseVersionSpliter();
    return divider == 0 ? 0 : resVer / divider;
}

void QZAssetDatabase::Load(std::string_view fileStr) {
    CatalogueReader reader(fileStr);
    resourceVersion_ = reader.Version();
    CreateDict(reader, _assetDatabaseDict, false);
}

void QZAssetDatabase::LoadExternal() {
    const std::string path = GameEnvironment::AssetConfigPath();
    if (FileExists(path) && TryAcceptExternal(path)) return;
    // A catalogue that fails halfway through can leave some of its bundles in the table, and
    // lookups would prefer them to the packaged ones.
    _assetDatabaseDictExternal.Clear();
    RemoveDownloadedBundles(GameEnvironment::AssetRootPath(), AssetBundleManager::EXTERNAL_FOLDER());
    RemoveFile(path);
}

// The version is checked before a bundle is read, so a refused number leaves the table alone. With
// 2005 in force and a divider of 1000, 2007 is taken, 2005 is refused as not newer and 3001 as of
// another base.
bool QZAssetDatabase::TryAcceptExternal(const std::string& path) try {
    const std::string text = ReadTextFile(path);
    CatalogueReader reader(text);
    const int version = reader.Version();
    if (version <= resourceVersion_ || ToBaseVersion(version) != ToBaseVersion(resourceVersion_)) return false;
    CreateDict(reader, _assetDatabaseDictExternal, true);
    // Raised only after all bundles have been read, so that an exception leaves the packaged
    // version in force.
    resourceVersion_ = version;
    return true;
} catch (const Exception& error) {
    Log::Error("The downloaded bundle catalogue {0} is rejected: {1}", path, error.Message());
    return false;
}

void QZAssetDatabase::CreateDict(CatalogueReader& reader, BundleTable& dict, bool external) {
    reader.ReadBundles(dict);
    const auto platform = std::make_shared<QZAssetbundleDesc>();
    platform->Name = GameEnvironment::PlatformFolder();
    // The markers differ so that a downloaded platform bundle always wins.
    platform->CRC = external ? 1 : 0;
    // A downloaded platform bundle is listed only when its file is there; otherwise an Auto lookup
    // goes on to the packaged entry.
    if (!external || AssetBundleManager::IsExternAssetBundleExist(platform->Name)) dict.Set(platform->Name, platform);
}

std::shared_ptr<QZAssetbundleDesc> QZAssetDatabase::GetAssetbundleDesc(const std::string& assetbundle,
                                                                       BundleLocation location) const {
    switch (location) {
        case BundleLocation::Auto: return GetAssetbundleDescAuto(assetbundle);
        case BundleLocation::Internal: return _assetDatabaseDict.GetOr(assetbundle);
        case BundleLocation::External: return _assetDatabaseDictExternal.GetOr(assetbundle);
        // Unlike Auto, this does not follow defaultBundlePath: an entry without a descriptor gives
        // null.
        case BundleLocation::Additional:
            if (const auto entry = GetAttachedDesc(assetbundle)) return entry->bundleDesc;
    }
    return nullptr;
}

std::shared_ptr<QZAssetbundleDesc> QZAssetDatabase::GetAssetbundleDescAuto(const std::string& assetbundle) const {
    const auto entry = GetAttachedDesc(assetbundle);
    if (entry && entry->bundleDesc) return entry->bundleDesc;
    // The default is sought only in the downloaded and packaged tables, so one default cannot lead
    // to another. The reference may point into `entry`, which keeps the string alive.
    const std::string& name = entry && !entry->defaultBundlePath.empty() ? entry->defaultBundlePath : assetbundle;
    const auto downloaded = _assetDatabaseDictExternal.GetOr(name);
    return downloaded ? downloaded : _assetDatabaseDict.GetOr(name);
}

// A result of 0 is ambiguous: an unknown bundle gives it, and so does the packaged platform
// bundle, whose marker is 0.
std::uint32_t QZAssetDatabase::GetAssetBundleCRC(const std::string& assetbundle, BundleLocation location) const {
    const auto bundle = GetAssetbundleDesc(assetbundle, location);
    return bundle ? bundle->CRC : 0;
}

Hash128 QZAssetDatabase::GetAssetBundleHash(const std::string& assetbundle, BundleLocation location) const {
    const auto bundle = GetAssetbundleDesc(assetbundle, location);
    return bundle ? bundle->Hash : Hash128();
}

std::shared_ptr<QZAssetDesc> QZAssetDatabase::GetAssetDesc(const std::string& assetbundle, const std::string& assetName,
                                                           BundleLocation location) const {
    const auto bundle = GetAssetbundleDesc(assetbundle, location);
    if (!bundle || assetName.empty()) return nullptr;
    // Holds the first match that differs only in case while the loop looks on for an exact one.
    // With Icon and ICON listed, ICON gives the second and icon the first.
    QZAssetDesc* similar = nullptr;
    for (QZAssetDesc& asset : bundle->Assets) {
        // The pointer shares ownership of the whole bundle, so the asset outlives the bundle's
        // removal from the table; resizing Assets would still invalidate it.
        if (asset.AssetName == assetName) return {bundle, &asset};
        if (!similar && EqualsIgnoreCase(asset.AssetName, assetName)) similar = &asset;
    }
    return similar ? std::shared_ptr<QZAssetDesc>(bundle, similar) : nullptr;
}

std::shared_ptr<QZAssetbundleAdditionDesc> QZAssetDatabase::GetAdditionAssetbundleDesc(
    const std::string& assetbundle) const {
    return _assetDatabaseDictAdditional.GetOr(assetbundle);
}

// An additional entry hides a cloud entry of the same name, even while it has no descriptor.
std::shared_ptr<QZAssetbundleAdditionDesc> QZAssetDatabase::GetAttachedDesc(const std::string& assetbundle) const {
    const auto entry = GetAdditionAssetbundleDesc(assetbundle);
    return entry ? entry : _assetDatabaseDictCloud.GetOr(assetbundle);
}

void QZAssetDatabase::AttachAdditionalBundles(const AdditionalBundles& additionalBundles) {
    Attach(_assetDatabaseDictAdditional, additionalBundles, "AttachAdditionalBundles 重复的Additional资源：");
}

void QZAssetDatabase::AttachCloudBundles(const AdditionalBundles& additionalBundles) {
    Attach(_assetDatabaseDictCloud, additionalBundles, "AttachCloudBundles 重复的cloud资源：");
}

void QZAssetDatabase::DetachAdditionalBundles(const AdditionalBundles& additionalBundles) {
    Detach(_assetDatabaseDictAdditional, additionalBundles, "DetachAdditionalBundles Detach Additional失败：");
}

void QZAssetDatabase::DetachCloudBundles(const AdditionalBundles& additionalBundles) {
    Detach(_assetDatabaseDictCloud, additionalBundles, "DetachAdditionalBundles Detach Cloud失败：");
}

void QZAssetDatabase::UpdateAdditionalBundles(const AdditionalBundles& additionalBundles) {
    Update(_assetDatabaseDictAdditional, additionalBundles);
}

void QZAssetDatabase::UpdateCloudBundles(const AdditionalBundles& additionalBundles) {
    Update(_assetDatabaseDictCloud, additionalBundles);
}

std::string QZAssetDatabase::GetCloudAssetBundleRootPath() {
    const engine::Application& application = engine::Application::Get();
    const bool isMobile =
        application.platform == engine::Platform::Android || application.platform == engine::Platform::IOS;
    QZFrameConfig& config = QZFrameConfig::Instance();
    const std::string storage =
        isMobile && !application.isEditor ? application.persistentPath + "/" : config.AppStoragePath();
    // ListCloudFolders compares a folder plus "/" with this path, so the final slash has to stay.
    return storage + config.CloudAssetBundleFolder() + "/";
}

std::shared_ptr<QZAssetbundleAdditionDesc> QZAssetDatabase::GetCloudAssetbundleDesc(const std::string& assetbundle) {
    if (const auto entry = _assetDatabaseDictCloud.GetOr(assetbundle)) return entry;
    AdditionalBundles set(GetCloudAssetBundleRootPath(), assetbundle);
    const std::string file = AdditionalBundles::CombinePath(set.GetAdditionalFolder(), assetbundle);
    const std::string catalogue = AdditionalBundles::CombinePath(set.GetAdditionalFolder(), kCatalogueFile);
    // A folder with only one of the two files counts as absent and is not attached, so a later
    // call looks again.
    if (!FileExists(file) || !FileExists(catalogue)) return nullptr;
    engine::Console::Log("QZAssetDatabase GetAdditionAssetbundleDesc add ab from local: " + file);
    set.Load();
    AttachCloudBundles(set);
    // Read back from the table, which holds a clone, so that this call and later ones return the
    // same entry.
    return _assetDatabaseDictCloud.GetOr(assetbundle);
}

void QZAssetDatabase::ClearLocalStorageCloudDescCache() {
    const std::string root = GetCloudAssetBundleRootPath();
    CreateFolder(root);
    std::optional<std::vector<std::string>> listed;
    if (cacheFileCount < 0) {
        listed = ListCloudFolders(root);
        cacheFileCount = static_cast<int>(listed->size());
        engine::Console::Log(Format("{0}目录下ab包的数量为：{1}", root, cacheFileCount));
    }
    if (++cacheFileCount < MAX_CACHE_FILE_COUNT) return;

    std::vector<std::string> folders = listed ? std::move(*listed) : ListCloudFolders(root);
    // At a count of 100 this keeps the 20 folders read longest ago, as 100 - 80 = 20. The minimum
    // stops resize from appending empty paths when fewer folders exist than were counted.
    folders.resize(std::min<std::size_t>(folders.size(), cacheFileCount - kTrimmedCacheFileCount));
    for (const std::string& folder : folders) RemoveFolder(folder);
    cacheFileCount = kTrimmedCacheFileCount;
    // Has to follow the deletion, because it finds the entries to drop by their missing folders.
    ClearMemoryCloudDescCache();
}

void QZAssetDatabase::ClearMemoryCloudDescCache() {
    // The names are collected first, since removing inside the loop would change the table being
    // walked.
    std::vector<std::string> deleted;
    for (const auto& [name, entry] : _assetDatabaseDictCloud) {
        // An entry that only names a default has never had a folder.
        if (entry->bundleDesc && !FolderExists(entry->bundleBaseUrl)) deleted.push_back(name);
    }
    for (const std::string& name : deleted) _assetDatabaseDictCloud.Remove(name);
    AssetBundleManager::ClearLoadedState(deleted);
}

}  // namespace qz

/*
 * Keeps a table from bundle name to an entry with a descriptor, a base address and the name of a
 * default bundle. The constructor fixes the paths, ConfigDefaultBundle adds entries without a
 * descriptor, and Load fills descriptors in from the catalogue. Defaults have to come before Load,
 * since adding a name that is already there throws, while loading merges into existing entries.
 */
#include "frame/assets/bundles/AdditionalBundles.h"

#include "frame/core/env/GameEnvironment.h"
#include "runtime/io/File.h"
#include "runtime/text/Text.h"

namespace qz {

AdditionalBundles::AdditionalBundles(const std::string& rootFolder, const std::string& name) {
    InitAdditionalBundles(rootFolder, name);
}

std::string AdditionalBundles::CombinePath(std::string_view folder, std::string_view sub) {
    // Takes off one separator at most: "a/" and "/b" give "a/b", but "a//" and "/b" give "a//b".
    if (folder.ends_with('\\') || folder.ends_with('/')) folder.remove_suffix(1);
    if (sub.starts_with('\\') || sub.starts_with('/')) sub.remove_prefix(1);
    return std::string(folder) + "/" + std::string(sub);
}

std::string AdditionalBundles::GetBaseUrl() const {
    // The stored folder keeps its backslashes; only this copy is changed, so "C:\data\set" gives
    // "C:/data/set/".
    return Replace(_pathOfFolder + "/", "\\", "/");
}

void AdditionalBundles::ConfigDefaultBundle(const std::string& bundleName, const std::string& defaultBundle) {
    _dictOfDesc.Add(bundleName, NewEntry(defaultBundle));
}

void AdditionalBundles::ConfigDefaultBundles(const std::vector<std::string>& bundleNames,
                                             const std::string& defaultBundle) {
    for (const std::string& bundleName : bundleNames) ConfigDefaultBundle(bundleName, defaultBundle);
}

void AdditionalBundles::Load() {
    if (!FileExists(_pathOfDatabase)) return;
    BundleTable bundles;
    // Reads into a local table, so a throw leaves both the version and the entries as they were.
    ResourceVersion = LoadManifest(_pathOfDatabase, bundles);
    AddLoadedAdditionBundleDesc(bundles);
}

void AdditionalBundles::AddLoadedAdditionBundleDesc(const BundleTable& descDict) {
    for (const auto& [bundleName, bundle] : descDict) {
        // A reference, so that a new entry lands in the table. An existing entry keeps its default
        // bundle and gains the descriptor.
        auto& entry = _dictOfDesc[bundleName];
        if (!entry) entry = NewEntry();
        entry->bundleDesc = bundle;
    }
}

bool AdditionalBundles::IsBundleRealExist(const std::string& assetbundle) const {
    const auto entry = GetAdditionAssetbundleDesc(assetbundle);
    return entry && entry->bundleDesc;
}

void AdditionalBundles::InitAdditionalBundles(const std::string& rootFolder, const std::string& name) {
    _name = name;
    // The order counts: the catalogue path is built from this folder, and NewEntry later derives
    // the base address from it.
    _pathOfFolder = CombinePath(rootFolder, _name);
    _pathOfDatabase = CombinePath(_pathOfFolder, GameEnvironment::Instance().assetConfigFile);
}

int AdditionalBundles::LoadManifest(const std::string& path, BundleTable& dict) {
    const std::string text = ReadTextFile(path);
    // The cloud cache is trimmed by access time, which many file systems do not keep up by themselves.
    TouchFileAccessTime(path);
    CatalogueReader reader(text);
    reader.ReadBundles(dict);
    return reader.Version();
}

std::shared_ptr<QZAssetbundleAdditionDesc> AdditionalBundles::NewEntry(const std::string& defaultBundle) const {
    return std::make_shared<QZAssetbundleAdditionDesc>(QZAssetbundleAdditionDesc{nullptr, GetBaseUrl(), defaultBundle});
}

}  // namespace qz

#pragma once

#include "frame/assets/bundles/CatalogueReader.h"

namespace qz {

using AdditionTable = OrderedMap<std::string, std::shared_ptr<QZAssetbundleAdditionDesc>>;

/// A set of bundles in a folder of their own, with their own catalogue file. QZAssetDatabase takes copies of its
/// entries, so a later change reaches it only through its Update operations.
class AdditionalBundles {
public:
    /// An empty set in the folder `name` below `rootFolder`.
    AdditionalBundles(const std::string& rootFolder, const std::string& name);

    /// Joins with one "/", in place of a separator of either kind at the joint.
    static std::string CombinePath(std::string_view folder, std::string_view sub);

    /// Of the set's catalogue; 0 until that has been read.
    int ResourceVersion = 0;

    const AdditionTable& dictOfDesc() const { return _dictOfDesc; }
    const std::string& GetAdditionalFolder() const { return _pathOfFolder; }
    std::string GetBaseUrl() const;

    /// Names a bundle to use until the set's own has been read. A name that the set has throws ArgumentException.
    void ConfigDefaultBundle(const std::string& bundleName, const std::string& defaultBundle);
    void ConfigDefaultBundles(const std::vector<std::string>& bundleNames, const std::string& defaultBundle);

    /// Reads the set's catalogue, when there is one. A bad first line or a repeated name throws and changes nothing.
    void Load();
    void AddLoadedAdditionBundleDesc(const BundleTable& descDict);
    void ClearLoadedAdditionBundleDesc() { _dictOfDesc.Clear(); }

    /// Whether the bundle has a descriptor, as opposed to only a default.
    bool IsBundleRealExist(const std::string& assetbundle) const;
    std::shared_ptr<QZAssetbundleAdditionDesc> GetAdditionAssetbundleDesc(const std::string& assetbundle) const {
        return _dictOfDesc.GetOr(assetbundle);
    }

private:
    void InitAdditionalBundles(const std::string& rootFolder, const std::string& name);
    /// Returns the catalogue's version.
    static int LoadManifest(const std::string& path, BundleTable& dict);
    std::shared_ptr<QZAssetbundleAdditionDesc> NewEntry(const std::string& defaultBundle = {}) const;

    std::string _pathOfFolder;
    std::string _pathOfDatabase;
    std::string _name;
    AdditionTable _dictOfDesc;
};

}  // namespace qz

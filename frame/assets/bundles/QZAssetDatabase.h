#pragma once

#include "frame/assets/bundles/AdditionalBundles.h"

namespace qz {

/// The process-wide catalogue of bundles, in four tables: the packaged (internal) bundles, the downloaded (external)
/// ones, additional sets and cloud bundles. Names are compared exactly, and an unknown one gives none or zero.
/// Main thread only.
class QZAssetDatabase {
public:
    /// When the cloud cache reaches this many folders it is cut back to four fifths.
    static constexpr int MAX_CACHE_FILE_COUNT = 100;

    static QZAssetDatabase& Instance();

    /// Of the catalogue in force; 0 until one has been read.
    int ResourceVersion() const { return resourceVersion_; }
    static int ToBaseVersion(int resVer);

    /// Reads the packaged catalogue. Throws for a bad first line, which changes nothing, and for a repeated name.
    void Load(std::string_view fileStr);
    /// After Load: takes the downloaded catalogue when it is readable, newer and of the same base version. Otherwise
    /// it deletes that file and the downloaded bundles.
    void LoadExternal();

    std::shared_ptr<QZAssetbundleDesc> GetAssetbundleDesc(const std::string& assetbundle,
                                                          BundleLocation location = BundleLocation::Internal) const;
    /// An additional or cloud bundle or its default, else a downloaded one, else a packaged one.
    std::shared_ptr<QZAssetbundleDesc> GetAssetbundleDescAuto(const std::string& assetbundle) const;
    std::uint32_t GetAssetBundleCRC(const std::string& assetbundle, BundleLocation location) const;
    Hash128 GetAssetBundleHash(const std::string& assetbundle, BundleLocation location) const;
    /// By the exact name, else ignoring case.
    std::shared_ptr<QZAssetDesc> GetAssetDesc(const std::string& assetbundle, const std::string& assetName,
                                              BundleLocation location) const;
    /// From the additional table alone.
    std::shared_ptr<QZAssetbundleAdditionDesc> GetAdditionAssetbundleDesc(const std::string& assetbundle) const;
    /// From the additional table, else the cloud table.
    std::shared_ptr<QZAssetbundleAdditionDesc> GetAttachedDesc(const std::string& assetbundle) const;

    /// Each of these makes the bundle manager forget the set's bundles. Attaching keeps an entry that is already
    /// there and logs an error; updating replaces it.
    void AttachAdditionalBundles(const AdditionalBundles& additionalBundles);
    void AttachCloudBundles(const AdditionalBundles& additionalBundles);
    void DetachAdditionalBundles(const AdditionalBundles& additionalBundles);
    void DetachCloudBundles(const AdditionalBundles& additionalBundles);
    void UpdateAdditionalBundles(const AdditionalBundles& additionalBundles);
    void UpdateCloudBundles(const AdditionalBundles& additionalBundles);

    /// With a final "/". The cloud bundle N is the file N, beside its catalogue, in the folder N below it.
    static std::string GetCloudAssetBundleRootPath();
    /// Attaches the bundle's folder when it is asked for first.
    std::shared_ptr<QZAssetbundleAdditionDesc> GetCloudAssetbundleDesc(const std::string& assetbundle);
    /// Call it for each bundle added to the cloud cache. At the limit, the least recently used folders are deleted.
    void ClearLocalStorageCloudDescCache();

private:
    void CreateDict(CatalogueReader& reader, BundleTable& dict, bool external);
    bool TryAcceptExternal(const std::string& path);
    void ClearMemoryCloudDescCache();

    int resourceVersion_ = 0;
    BundleTable _assetDatabaseDict;
    BundleTable _assetDatabaseDictExternal;
    AdditionTable _assetDatabaseDictAdditional;
    AdditionTable _assetDatabaseDictCloud;
    /// Below 0 until the cloud cache has been counted.
    int cacheFileCount = -1;
};

}  // namespace qz

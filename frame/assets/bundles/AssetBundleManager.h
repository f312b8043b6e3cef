#pragma once

#include "engine/assets/AssetBundleManifest.h"
#include "frame/assets/bundles/AssetBundleFileLoader.h"
#include "frame/assets/bundles/AssetBundleLoadOperation.h"
#include "frame/assets/bundles/QZAssetbundleDesc.h"
#include "frame/core/component/QZBehaviour.h"

namespace qz {

struct LoadedAssetBundle {
    /// Whether there is a bundle object that assets can be taken from.
    bool IsOpen() const { return m_AssetBundle && !m_AssetBundle->IsDestroyed(); }

    /// None after a synchronous load that failed.
    std::shared_ptr<engine::AssetBundle> m_AssetBundle;
    int m_ReferencedCount = 1;
};

/// Loads bundles with their dependencies, from storage or from the package, checks them against the catalogue and runs
/// the steps that take assets and scenes out of them. The state is static; the component that Initialize makes only
/// drives it. Main thread only.
class AssetBundleManager : public QZBehaviour {
    QZ_TYPE(AssetBundleManager, QZBehaviour, "QZFrame.AssetBundleManager")

public:
    /// The URL of the packaged bundle folder, with a final "/".
    static inline std::string m_BaseDownloadingURL;
    static const std::string& BaseDownloadingURL() { return m_BaseDownloadingURL; }
    static void SetBaseDownloadingURL(std::string url) { m_BaseDownloadingURL = std::move(url); }
    /// Holds the platform folder of the downloaded bundles. With a final "/".
    static std::string EXTERNAL_FOLDER();

    /// The dependency manifests of the packaged and of the downloaded bundles.
    static std::shared_ptr<engine::AssetBundleManifest> AssetBundleManifestObject();
    static void SetAssetBundleManifestObject(std::shared_ptr<engine::AssetBundleManifest> manifest);
    static std::shared_ptr<engine::AssetBundleManifest> AssetBundleManifestObjectExternal();
    static void SetAssetBundleManifestObjectExternal(std::shared_ptr<engine::AssetBundleManifest> manifest);

    /// Raised, possibly several times for one load, with the name of a bundle that the downloaded catalogue promises
    /// and storage lacks. The packaged one is then used.
    static Event<const std::string&> NotifyMissingBundle;

    /// Start-up, in this order. The last two take the platform folder's name, and return a step to wait for only when
    /// the platform bundle could not be opened at once. Failures are logged.
    static Routine InitAssetDatabase(std::string url);
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(const std::string& manifestAssetBundleName);
    static std::shared_ptr<AssetBundleLoadManifestOperation> LoadManifestExternal(
        const std::string& manifestAssetBundleName);

    /// An empty asset name loads only the bundle.
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName,
                                                                         const std::string& assetName,
                                                                         const Type& type);
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAllAssetAsync(const std::string& assetBundleName,
                                                                            const std::string& assetName,
                                                                            const Type& type);
    static std::shared_ptr<engine::EngineObject> LoadAssetSync(const std::string& assetBundleName,
                                                               const std::string& assetName, const Type& type);
    static std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(const std::string& assetBundleName,
                                                                    const std::string& levelName, bool isAdditive);
    /// Waits for the bundle, and then loads the scene within one frame.
    static Routine LoadLevelSync(std::string assetBundleName, std::string levelName, bool isAdditive);

    /// None until the bundle and its dependencies are loaded; none with an `error` when one of them has failed.
    static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                   std::string& error);
    /// The same without regard to the dependencies.
    static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundleInternal(const std::string& assetBundleName,
                                                                           std::string& error);
    /// GetLoadedAssetBundle for a caller that waits: what has been forgotten meanwhile starts loading again.
    static std::shared_ptr<LoadedAssetBundle> PollAssetBundle(const std::string& assetBundleName, std::string& error);

    /// The name under which a bundle is loaded: its default while an additional set has only that.
    static std::string GetRealBundleName(const std::string& assetBundleName);
    static bool CheckAssetBundleExist(const std::string& assetBundleName);
    static bool IsExternAssetBundleExist(const std::string& abFileName);

    /// These lower reference counts, never below 1, and free nothing.
    static void UnloadAssetBundle(const std::string& assetBundleName);
    static void UnloadAssetBundleSelfOnly(const std::string& assetBundleName) {
        UnloadAssetBundleInternal(assetBundleName);
    }
    static void UnloadAssetbundleDependencies(const std::string& assetBundleName) {
        UnloadDependencies(assetBundleName);
    }
    /// Closes every loaded bundle. The assets taken from them, pending loads and recorded errors stay.
    static void UnloadAllAssetBundle();
    /// Forgets the recorded errors.
    static void UnloadAssetBundleMananger();
    /// Forgets all about these bundles, without closing those that are loaded.
    static void ClearLoadedState(const std::vector<std::string>& assetBundleNames);

protected:
    void Update() override;

    /// The file to load. It reports a missing downloaded bundle.
    static std::string GetAssetBundleUrl(const std::string& assetBundleName, BundleLocation& location);
    static std::string GetInPkgAssetBundlePath(const std::string& assetBundleName);
    static void HandleBundleMissLogic(const std::string& assetBundleName);
    static std::string RemapVariantName(const std::string& assetBundleName) {
        return GetRealBundleName(assetBundleName);
    }

    /// Returns the name that it is loaded under.
    static std::string LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest = false);
    static bool LoadAssetBundleSync(const std::string& assetBundleName);
    /// Both take a reference to one bundle, and tell whether it had been loaded before.
    static bool LoadAssetBundleInternal(const std::string& assetBundleName, bool isLoadingAssetBundleManifest);
    static bool LoadAssetBundleInternalSync(const std::string& assetBundleName);

    /// Direct and indirect ones, which it also records. None, after an error line, without a manifest.
    static std::optional<std::vector<std::string>> GetAssetBundleDependencies(const std::string& assetBundleName);
    static void LoadDependencies(const std::string& assetBundleName);
    static void UnloadAssetBundleInternal(const std::string& assetBundleName);
    static void UnloadDependencies(const std::string& assetBundleName);

private:
    static std::shared_ptr<AssetBundleLoadManifestOperation> LoadManifest(const std::string& assetBundleName,
                                                                          const std::string& path, bool external);
    static void FinishPendingLoad(const std::string& assetBundleName);
};

}  // namespace qz

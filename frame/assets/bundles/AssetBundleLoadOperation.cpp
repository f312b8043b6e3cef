/*
 * Runs the steps that wait for a bundle and then ask the engine for an asset, for all assets, for
 * the manifest or for a scene. Update polls AssetBundleManager until a bundle or an error text
 * arrives, and answers true while it needs another call. An answer of false does not mean that the
 * result is ready: IsDone goes on to follow the engine's request. The asset steps share one Update
 * and vary it through Request and ReportError.
 */
#include "frame/assets/bundles/AssetBundleLoadOperation.h"

#include "engine/assets/SceneManager.h"
#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/core/log/Log.h"

namespace qz {
namespace {

/// A failed synchronous load leaves a record without a bundle.
bool RequireOpen(const LoadedAssetBundle& bundle, const std::string& bundleName, const std::string& wanted) {
    if (!bundle.IsOpen()) Log::Warn(" load bundle is null ...{0} :{1};loaderr:{2}", bundleName, wanted, "");
    return bundle.IsOpen();
}

}  // namespace

Routine AssetBundleLoadOperation::AsRoutine() {
    // Yields the step itself, so the routine resumes once KeepWaiting turns false.
    co_yield Shared(this);
}

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName,
                                                                     const Type& type)
    : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

bool AssetBundleLoadAssetOperationFull::Update() {
    // Keeps a repeated call from polling and requesting again. The manifest step relies on this,
    // as it calls here every frame until its asset is ready.
    if (m_AssetBundleLoaded || !m_DownloadingError.empty()) return false;
    if (const auto bundle = AssetBundleManager::PollAssetBundle(m_AssetBundleName, m_DownloadingError)) {
        // Set even when the record holds no open bundle. Without a request IsDone then answers
        // true, and the step ends empty instead of waiting forever.
        m_AssetBundleLoaded = true;
        if (RequireOpen(*bundle, m_AssetBundleName, m_AssetName)) m_Request = Request(*bundle->m_AssetBundle);
        return false;
    }
    // Neither a bundle nor an error means that loading is still under way.
    if (m_DownloadingError.empty()) return true;
    ReportError();
    return false;
}

bool AssetBundleLoadAssetOperationFull::IsDone() const {
    // Once there is a request, it alone decides. Without one the step is done when the bundle has
    // arrived or failed, which covers an empty asset name too.
    return m_Request ? m_Request->IsDone() : m_AssetBundleLoaded || !m_DownloadingError.empty();
}

std::shared_ptr<engine::EngineObject> AssetBundleLoadAssetOperationFull::GetAssetObject() const {
    return m_Request && m_Request->IsDone() ? m_Request->GetAsset() : nullptr;
}

std::shared_ptr<engine::AssetBundleRequest> AssetBundleLoadAssetOperationFull::Request(
    const engine::AssetBundle& bundle) const {
    return m_AssetName.empty() ? nullptr : bundle.LoadAssetAsync(m_AssetName, m_Type);
}

void AssetBundleLoadAssetOperationFull::ReportError() const {
    Log::Warn(m_DownloadingError);
}

std::optional<engine::LoadedObjects> AssetBundleLoadAllAssetOperation::GetAllAsset() const {
    // No value means not finished or nothing requested, which a caller can tell apart from an
    // empty list.
    if (!m_Request || !m_Request->IsDone()) return std::nullopt;
    return m_Request->GetAllAssets();
}

std::shared_ptr<engine::AssetBundleRequest> AssetBundleLoadAllAssetOperation::Request(
    const engine::AssetBundle& bundle) const {
    // The asset name plays no part here, so an empty one does not prevent the load as it does in
    // the base class.
    return bundle.LoadAllAssetsAsync(m_Type);
}

void AssetBundleLoadAllAssetOperation::ReportError() const {
    engine::Console::Error(m_DownloadingError);
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(std::string bundleName, std::string assetName,
                                                                   const Type& type, bool external)
    : AssetBundleLoadAssetOperationFull(std::move(bundleName), std::move(assetName), type), _external(external) {}

bool AssetBundleLoadManifestOperation::Update() {
    // The answer is ignored because it turns false as soon as the request starts, while this step
    // must be called until the manifest can be handed over.
    AssetBundleLoadAssetOperationFull::Update();
    // Qualified on purpose: this class's own IsDone returns ended_, which is still false here.
    if (!AssetBundleLoadAssetOperationFull::IsDone()) return true;
    ended_ = true;
    const auto manifest = GetAsset<engine::AssetBundleManifest>();
    if (!manifest) {
        // A failed bundle has been reported already.
        if (m_DownloadingError.empty()) ReportError();
        return false;
    }
    _external ? AssetBundleManager::SetAssetBundleManifestObjectExternal(manifest)
              : AssetBundleManager::SetAssetBundleManifestObject(manifest);
    return false;
}

void AssetBundleLoadManifestOperation::ReportError() const {
    Log::Error("AssetBundleManager: cannot load the dependency manifest {0}:{1}", m_AssetBundleName,
               m_DownloadingError);
}

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName,
                                                             bool isAdditive)
    : m_AssetBundleName(std::move(bundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}

bool AssetBundleLoadLevelOperation::Update() {
    if (!awaitsBundle_) return false;
    const auto bundle = AssetBundleManager::PollAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (!bundle && m_DownloadingError.empty()) return true;
    // Cleared on success and failure alike, so the bundle is polled no further. If no request
    // follows, IsDone is true at once.
    awaitsBundle_ = false;
    if (!bundle) {
        Log::Warn(m_DownloadingError);
    } else if (RequireOpen(*bundle, m_AssetBundleName, m_LevelName)) {
        using enum engine::LoadSceneMode;
        m_Request = engine::SceneManager::LoadSceneAsync(m_LevelName, m_IsAdditive ? Additive : Single);
    }
    return false;
}

}  // namespace qz

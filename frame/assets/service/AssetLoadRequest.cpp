/*
 * Carries one asset load from the queue to its callbacks. RequestLoad starts the step, and
 * OnLoadSuccessful or OnLoadFailed passes the result through Deliver into the linked LoadedAsset,
 * after which DoDoneAction runs the collected callbacks. The request refers to its handle weakly,
 * so a load whose handle is gone ends without telling anyone. After a success the bundle's
 * dependencies stay referenced until Dispose.
 */
#include "frame/assets/service/AssetLoadRequest.h"

#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/assets/service/LoadedAsset.h"
#include "frame/core/log/Log.h"

namespace qz {
namespace {

constexpr const char* kNoObjectCallbacks = "current asset load not support object callback";

}  // namespace

void AssetLoadRequest::SetUp(std::string assetBundleName, std::string assetName, const Type& assetType) {
    AssetBundlePath = std::move(assetBundleName);
    AssetName = std::move(assetName);
    // Only the address is kept, so the Type must outlive the request.
    AssetType = &assetType;
}

void AssetLoadRequest::SetQueued(bool queued) {
    isQueued_ = queued;
    if (queued) _isDone = false;
}

AnyAssetCallback AssetLoadRequest::AddObjectCallback(AnyAssetCallback /*callback*/) {
    throw NotSupportedException(kNoObjectCallbacks);
}

void AssetLoadRequest::RemoveObjectCallback(const AnyAssetCallback& /*callback*/) {
    throw NotSupportedException(kNoObjectCallbacks);
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetLoadRequest::RequestLoad() {
    return AssetBundleManager::LoadAssetAsync(AssetBundlePath, AssetName, *AssetType);
}

void TSAssetLoadRequestTyped::SetUp(std::string assetBundleName, std::string assetName, const Type& assetType,
                                    AnyAssetCallback cb, const std::shared_ptr<LoadedAsset>& asset) {
    AssetLoadRequest::SetUp(std::move(assetBundleName), std::move(assetName), assetType);
    Link(asset);
    m_cb.clear();
    AddObjectCallback(std::move(cb));
}

void TSAssetLoadRequestTyped::Link(const std::shared_ptr<LoadedAsset>& asset) {
    // The old handle may hold the last reference to this request; self keeps it alive while the
    // link moves.
    const auto self = Shared(this);
    // Else a late release of the old handle would cancel the callbacks of the new one.
    if (const auto old = Asset.lock(); old && old->LoadRequest == self) old->LoadRequest = nullptr;
    Asset = asset;
    if (asset) asset->LoadRequest = self;
}

AnyAssetCallback TSAssetLoadRequestTyped::AddObjectCallback(AnyAssetCallback callback) {
    if (callback) m_cb.push_back(callback);
    return callback;
}

void TSAssetLoadRequestTyped::RemoveObjectCallback(const AnyAssetCallback& callback) {
    const auto last = std::find(m_cb.rbegin(), m_cb.rend(), callback);
    // The most recent equal callback goes: from {a, b, a}, removing a leaves {a, b}. The base() of
    // the next reverse position is the forward iterator of the match itself.
    if (last != m_cb.rend()) m_cb.erase(std::next(last).base());
}

void TSAssetLoadRequestTyped::OnLoadSuccessful() {
    // Before the callbacks, which may queue this request again or dispose it.
    mLoadedOperation = std::exchange(mLoadOperation, nullptr);
    auto object = AsAssetType(mLoadedOperation ? mLoadedOperation->GetAsset() : nullptr);
    if (!object) Log::Warn("Asset load successful {0} ,but asset '{1}' is null...", AssetBundlePath, AssetName);
    UnloadAssetbundle();
    Deliver(std::move(object));
}

void TSAssetLoadRequestTyped::OnLoadFailed() {
    mLoadOperation = nullptr;
    Deliver(nullptr);
    Log::Warn(" asset load failed {0} ", AssetBundlePath);
}

void TSAssetLoadRequestTyped::Deliver(std::shared_ptr<engine::EngineObject> object) {
    _isDone = true;
    const auto handle = Asset.lock();
    if (!handle) return;
    handle->SetAsset(std::move(object));
    DoDoneAction();
}

void TSAssetLoadRequestTyped::Dispose() {
    m_cb.clear();
    _isDone = false;
    // Only a load that ended through OnLoadSuccessful leaves mLoadedOperation set, and the
    // exchange clears it, so a second Dispose does not release the dependencies again.
    if (std::exchange(mLoadedOperation, nullptr)) AssetBundleManager::UnloadAssetbundleDependencies(AssetBundlePath);
}

void TSAssetLoadRequestTyped::DoDoneAction() {
    if (m_cb.empty()) return;
    // A callback may release the handle and with it this request, so both are held until the loop
    // ends.
    const auto self = Shared(this);
    const auto handle = Asset.lock();
    const auto object = AsAssetType(handle ? handle->GetAssetObject() : nullptr);
    // The list is emptied first: a callback added while these run waits for the next DoDoneAction,
    // and none is run twice.
    for (const AnyAssetCallback& callback : std::exchange(m_cb, {})) {
        try {
            callback(object, AssetBundlePath);
        } catch (const std::exception& error) {
            Log::Error("[AssetLoadRequest] callback exception:{0}\nAssetBundlePath:{1}\nStackTrace:\n{2}", error.what(),
                       AssetBundlePath, ExceptionTrace(error));
        }
    }
}

void TSAssetLoadRequestTyped::UnloadAssetbundle() {
    AssetBundleManager::UnloadAssetBundleSelfOnly(AssetBundlePath);
}

std::shared_ptr<engine::EngineObject> TSAssetLoadRequestTyped::AsAssetType(
    std::shared_ptr<engine::EngineObject> object) const {
    return object && AssetType->IsInstance(*object) ? object : nullptr;
}

}  // namespace qz

/*
 * Serves asset and bundle loads step by step from Update, through a fixed number of channels that
 * take requests from a normal and a low-priority queue. StartLoad turns a bundle path and an asset
 * name into a shared handle, then delays the callback of a loaded asset, joins a load that
 * pendingLoads_ knows by name, or queues a new one. CurentUpdate_ is the state: loading assets,
 * loading a level and unloading unused assets exclude one another. Before unused assets are
 * unloaded, PrapareUnload lets the running channels finish.
 */
#include "frame/assets/service/AssetService.h"

#include "engine/assets/SceneManager.h"
#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/assets/service/AssetBundleLoadRequest.h"
#include "frame/assets/service/LoadedAssetContainer.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/Immortal.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

using Handle = AssetService::Handle;

OrderedMap<std::string, std::shared_ptr<LoadedAssetContainer>>& BundleAssetContainerDict() {
    static Immortal<OrderedMap<std::string, std::shared_ptr<LoadedAssetContainer>>> containers;
    return *containers;
}

std::shared_ptr<LoadedAssetContainer> ContainerOf(const std::string& bundlePath) {
    auto& container = BundleAssetContainerDict()[bundlePath];
    if (!container) container = New<LoadedAssetContainer>(bundlePath);
    return container;
}

/// The asset's handle, revived, and whether this call has made it.
std::pair<Handle, bool> HandleOf(const std::string& bundlePath, const std::string& assetName, bool cacheable) {
    const auto container = ContainerOf(bundlePath);
    const Handle found = container->GetLoaedAsset(assetName);
    if (!found) return {container->NewLoaedAsset(bundlePath, assetName, cacheable), true};
    found->Reset();
    return {found, false};
}

void GiveNewRequest(const Handle& handle, const Type& type) {
    New<TSAssetLoadRequestTyped>()->SetUp(handle->BundlePath, handle->AssetName, type, nullptr, handle);
}

/// For an asset that does not come through a channel. A load under way keeps its request, through which the handle
/// cancels that load's callbacks.
void Fill(const Handle& handle, const Type& type, std::shared_ptr<engine::EngineObject> asset) {
    if (!handle->IsLoading()) GiveNewRequest(handle, type);
    handle->SetAsset(std::move(asset));
}

bool CheckNames(const std::string& bundlePath, const std::string& assetName) {
    if (!bundlePath.empty() && !assetName.empty()) return true;
    Log::Error(" load asset bundle path {0} error {1}", bundlePath, assetName);
    return false;
}

constexpr const char* kTypeError = " load asset type error.... path:{0} name:{1}";
constexpr const char* kBackgroundTypeError = " load asset type error....  path:{0} name:{1}";
constexpr const char* kPromotedTypeError = " load asset type error.... ";

// The zero character keeps apart pairs that would otherwise join to the same text, such as "ab"
// with "c" and "a" with "bc".
std::string KeyOf(const std::string& bundlePath, const std::string& assetName) {
    return bundlePath + '\0' + assetName;
}

// "UI/Icons/Star.png" gives "ui/icons.vessel3d" and "Star": only the bundle path is lowered, and
// only the last extension is cut. Without a slash the bundle path is empty, and npos + 1 wraps to
// 0, so the file is the whole path.
std::pair<std::string, std::string> SplitAssetPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string file = path.substr(slash + 1);
    return {slash == path.npos ? "" : ToLower(path.substr(0, slash)) + ".vessel3d", file.substr(0, file.rfind('.'))};
}

// A routine that threw counts as ended, so that a failure cannot hold the service in its level or
// unloading state.
bool IsRunning(const std::shared_ptr<Coroutine>& routine) {
    return routine && !routine->IsFinished && !routine->LastException;
}

}  // namespace

Routine AssetService::BindService() {
    co_yield InitializeAssetService();
    Services::AddService<IAssetService>(this);
}

void AssetService::Start() {
    BaseLoader::Start();
    // A state chosen before Start, such as a level load, is kept.
    if (!CurentUpdate_) CurentUpdate_ = &AssetService::AssetLoadingUpdate;
}

void AssetService::Update() {
    if (CurentUpdate_) (this->*CurentUpdate_)();
    // Delayed callbacks run in every state, after the state's own step, so the callback for a
    // loaded asset arrives even during a level load.
    ExcDelayCallback();
}

Handle AssetService::LoadAssetOfType(const Type& type, const std::string& bundlePath, const std::string& assetName,
                                     const AnyAssetCallback& cb, bool cacheable) {
    return StartLoad(type, bundlePath, assetName, cb, cacheable, Priority::Normal);
}

Handle AssetService::LoadAssetBackgroundOfType(const Type& type, const std::string& bundlePath,
                                               const std::string& assetName, const AnyAssetCallback& cb) {
    return StartLoad(type, bundlePath, assetName, cb, false, Priority::Background);
}

Handle AssetService::LoadTypedAssetObject(const std::string& bundlePath, const std::string& assetName, const Type& type,
                                          const AssetLoadCallback<engine::EngineObject>& cb) {
    using namespace engine;
    using TypedLoad =
        Handle (AssetService::*)(const std::string&, const std::string&, const AssetLoadCallback<EngineObject>&);
    static const std::pair<const Type*, TypedLoad> loads[] = {
        {&TypeOf<GameObject>(), &AssetService::LoadTypedAssetObjectInternal<GameObject>},
        {&TypeOf<Texture2D>(), &AssetService::LoadTypedAssetObjectInternal<Texture2D>},
        {&TypeOf<TextAsset>(), &AssetService::LoadTypedAssetObjectInternal<TextAsset>},
        {&TypeOf<Sprite>(), &AssetService::LoadTypedAssetObjectInternal<Sprite>},
        {&TypeOf<Mesh>(), &AssetService::LoadTypedAssetObjectInternal<Mesh>},
        {&TypeOf<AudioClip>(), &AssetService::LoadTypedAssetObjectInternal<AudioClip>},
        {&TypeOf<SpriteAtlas>(), &AssetService::LoadTypedAssetObjectInternal<SpriteAtlas>}};
    if (type == TypeOf<EngineObject>()) return LoadAssetObject(bundlePath, assetName, cb);
    for (const auto& [kind, load] : loads) {
        if (*kind == type) return (this->*load)(bundlePath, assetName, cb);
    }
    throw NotSupportedException("Assets are not loaded as " + type.FullName());
}

// With an empty path or name the callback runs at once, with none, and the result is null.
// Otherwise it is only stored: on the request of an asset already loaded, of a load already
// waiting or running, or of a new one.
Handle AssetService::StartLoad(const Type& type, const std::string& bundlePath, const std::string& assetName,
                               const AnyAssetCallback& cb, bool cacheable, Priority priority) {
    if (!CheckNames(bundlePath, assetName)) {
        cb(nullptr, "path empty");
        return nullptr;
    }
    Handle handle;
    if (CheckLoadedAsset(type, bundlePath, assetName, cb, cacheable, handle)) return handle;
    // By the handle's name, which may differ in case from the one asked for.
    const std::string& name = handle->AssetName;
    const bool isNormal = priority == Priority::Normal;
    TypedRequest found;
    // This also finds a load that is already in a channel, whatever priority it began with. A
    // background caller joins it without changing its place.
    if (FindInLoadingQueue(bundlePath, name, found)) {
        Join(found, handle, type, isNormal ? kTypeError : kBackgroundTypeError);
    } else if (FindInLowPriorityLoadingLst(bundlePath, name, found, isNormal)) {
        Join(found, handle, type, isNormal ? kPromotedTypeError : kBackgroundTypeError);
        // A normal caller moves a waiting background load to the end of the normal queue; the
        // search above has already taken it out of the low-priority list. A background caller
        // leaves it where it is.
        if (isNormal) _LoadingQueue.push_back(found);
    } else {
        Enqueue(handle, type, priority);
    }
    handle->LoadRequest->AddObjectCallback(cb);
    return handle;
}

bool AssetService::CheckLoadedAsset(const Type& type, const std::string& bundlePath, const std::string& assetName,
                                    const AnyAssetCallback& cb, bool cacheable, Handle& loadedAsset) {
    bool isNew = false;
    std::tie(loadedAsset, isNew) = HandleOf(bundlePath, assetName, cacheable);
    if (isNew || !loadedAsset->IsLoaded()) return false;
    if (!cb) return true;
    if (!loadedAsset->LoadRequest) GiveNewRequest(loadedAsset, type);
    loadedAsset->LoadRequest->AddObjectCallback(cb);
    // One entry per handle is enough, as DoDoneAction runs all callbacks of its request: three
    // loads of a loaded asset in one frame leave three callbacks and one entry. The delay lets the
    // caller receive the handle first.
    _callbackDelyEexList.TryAdd(loadedAsset, {});
    return true;
}

bool AssetService::FindInLoadingQueue(const std::string& bundlePath, const std::string& assetName,
                                      TypedRequest& request) {
    const auto pending = pendingLoads_.find(KeyOf(bundlePath, assetName));
    // Without a lowPriorityPlace the request is in _LoadingQueue or already in a channel.
    if (pending == pendingLoads_.end() || pending->second.lowPriorityPlace) return false;
    request = pending->second.request;
    return true;
}

bool AssetService::FindInLowPriorityLoadingLst(const std::string& bundlePath, const std::string& assetName,
                                               TypedRequest& request, bool bRemove) {
    const auto pending = pendingLoads_.find(KeyOf(bundlePath, assetName));
    if (pending == pendingLoads_.end() || !pending->second.lowPriorityPlace) return false;
    request = pending->second.request;
    // The place is cleared along with the erase, so the entry now counts as normal and the stale
    // iterator cannot be used again. The caller then has to put the request into _LoadingQueue.
    if (bRemove) _lowPriorityLoadingLst.erase(*std::exchange(pending->second.lowPriorityPlace, std::nullopt));
    return true;
}

void AssetService::Join(const TypedRequest& request, const Handle& handle, const Type& type, const char* typeError) {
    // The handle that the load began with may have been disposed and removed since.
    request->Link(handle);
    if (*request->AssetType != type) Log::Error(typeError, handle->BundlePath, handle->AssetName);
}

void AssetService::Enqueue(const Handle& handle, const Type& type, Priority priority) {
    // A request left over from an earlier load is used again and keeps its AssetType, which is why
    // the type is compared at the end.
    if (!Cast<TSAssetLoadRequestTyped>(handle->LoadRequest)) GiveNewRequest(handle, type);
    PendingLoad load{.request = Cast<TSAssetLoadRequestTyped>(handle->LoadRequest), .lowPriorityPlace = {}};
    load.request->SetQueued(true);
    if (priority == Priority::Normal) {
        _LoadingQueue.push_back(load.request);
    } else {
        load.lowPriorityPlace = _lowPriorityLoadingLst.insert(_lowPriorityLoadingLst.end(), load.request);
    }
    pendingLoads_.emplace(KeyOf(handle->BundlePath, handle->AssetName), load);
    if (*load.request->AssetType != type) Log::Error(kBackgroundTypeError, handle->BundlePath, handle->AssetName);
}

void AssetService::Retire(AssetLoadRequest& request) {
    request.SetQueued(false);
    pendingLoads_.erase(KeyOf(request.AssetBundlePath, request.AssetName));
}

void AssetService::Drop(AssetLoadRequest& request) {
    Retire(request);
    request.OnDropped();
}

Handle AssetService::LoadAssetSyncOfType(const Type& type, const std::string& bundlePath, const std::string& assetName,
                                         bool cacheable) {
    if (!CheckNames(bundlePath, assetName)) return nullptr;
    const Handle handle = HandleOf(bundlePath, assetName, cacheable).first;
    if (handle->IsLoaded()) return handle;
    auto asset = AssetBundleManager::LoadAssetSync(bundlePath, assetName, type);
    if (!asset) Log::Warn("同步加载资源({0})失败：{1} @ {2}", type.Name(), assetName, bundlePath);
    // A failed load still returns the handle, filled with none, so only an empty path or name
    // gives null.
    Fill(handle, type, std::move(asset));
    return handle;
}

Handle AssetService::AddOtherLoadedAssetOfType(const Type& type, std::shared_ptr<engine::EngineObject> assetObj,
                                               const std::string& bundlePath, const std::string& assetName) {
    const auto [handle, isNew] = HandleOf(bundlePath, assetName, false);
    if (!isNew && handle->IsLoaded()) {
        Log::Warn(" bundlePath :{0}  exist loaed asset", bundlePath);
    } else {
        Fill(handle, type, std::move(assetObj));
    }
    return handle;
}

std::shared_ptr<AssetBundleLoadRequest> AssetService::LoadAssetBundle(const std::string& bundlePath,
                                                                      AssetBundleLoadCallback cb) {
    // Each call queues a request of its own. It is not entered in pendingLoads_, so two calls for
    // one bundle give two requests, each to be disposed by its caller.
    const auto request = AssetBundleLoadRequest::AssetBundleLoadRequestPool().Get();
    request->SetUp(bundlePath, "", ContainerOf(bundlePath));
    request->CB += std::move(cb);
    request->SetQueued(true);
    _LoadingQueue.push_back(request);
    return request;
}

// A channel holds one request from start to end and takes one step per pass: it starts the load,
// or delivers it when done. An operation that is done at once is therefore delivered in a later
// pass, and a channel freed here is filled again in a later pass too.
void AssetService::ConcurrencyLoadAsset() {
    // A callback may start a scene load or the unloading, after which no further load may start.
    for (int i = 0; i < kChannelCount && CurentUpdate_ == &AssetService::AssetLoadingUpdate; ++i) {
        Request& channel = _channelConcurrency[i];
        if (!channel) channel = GetNextAssetLoadRequest();
        // Background work gets only the first _lowPriorityChannelNumber channels, and these only
        // when no normal request was handed out. With 2, channels 0 and 1 may take it and the rest
        // are kept for normal loads.
        if (!channel && i < _lowPriorityChannelNumber) channel = GetNextLowPrioritAssetLoadRequest();
        if (!channel) continue;
        if (!channel->mLoadOperation) {
            channel->mLoadOperation = channel->RequestLoad();
            if (!channel->mLoadOperation) FreeChannel(channel)->OnLoadFailed();
        } else if (channel->mLoadOperation->IsDone()) {
            FreeChannel(channel)->OnLoadSuccessful();
        }
    }
}

AssetService::Request AssetService::GetNextAssetLoadRequest() {
    if (_LoadingQueue.empty() || !_loadConcurrency) return nullptr;
    Request next = std::move(_LoadingQueue.front());
    _LoadingQueue.pop_front();
    return next;
}

AssetService::Request AssetService::GetNextLowPrioritAssetLoadRequest() {
    if (_lowPriorityLoadingLst.empty()) return nullptr;
    Request next = std::move(_lowPriorityLoadingLst.front());
    _lowPriorityLoadingLst.pop_front();
    // From here on the load counts as running, so FindInLoadingQueue finds it and no promotion
    // tries to erase the list element just removed.
    pendingLoads_[KeyOf(next->AssetBundlePath, next->AssetName)].lowPriorityPlace.reset();
    return next;
}

AssetService::Request AssetService::FreeChannel(Request& channel) {
    // The request is retired and the channel emptied before the caller reports the result. A
    // callback that loads the same asset again then gets a new queue entry instead of joining a
    // load that has ended. The returned pointer keeps the request alive through the report.
    Retire(*channel);
    return std::exchange(channel, nullptr);
}

void AssetService::ExcDelayCallback() {
    if (_callbackDelyEexList.IsEmpty()) return;
    // Taking the list first leaves entries added by these callbacks for the next Update, so a
    // callback that loads its own asset again cannot loop forever.
    _callbackDelyEexCopyList = std::exchange(_callbackDelyEexList, {}).Keys();
    // By index, since a callback may empty the list.
    for (std::size_t i = 0; i < _callbackDelyEexCopyList.size(); ++i) {
        // This is a copy, as clearing the list inside a callback would leave a reference dangling.
        // The state is checked again because an earlier callback may have released the asset.
        const Handle handle = _callbackDelyEexCopyList[i];
        if (handle->IsLoaded() && handle->LoadRequest) handle->LoadRequest->DoDoneAction();
    }
    _callbackDelyEexCopyList.clear();
}

bool AssetService::Loading() const {
    return !_LoadingQueue.empty() || !_lowPriorityLoadingLst.empty() || VesselCoro_ ||
           std::ranges::count(_channelConcurrency, nullptr) < kChannelCount;
}

bool AssetService::IsBundleLoading(const std::string& bundlePath) const {
    const auto isFor = [&](const Request& request) { return request && request->AssetBundlePath == bundlePath; };
    return std::ranges::any_of(_channelConcurrency, isFor) || std::ranges::any_of(_LoadingQueue, isFor);
}

void AssetService::loadLevel(const std::string& bundlePath, const std::string& levelName, bool isAddtive,
                             bool isAsync) {
    if (CurentUpdate_ == &AssetService::levelLoadingUpdate) return Log::Error(" current in level loading... ");
    CurentUpdate_ = &AssetService::levelLoadingUpdate;
    VesselCoro_ = VesselCoroutine::StartCoroutine(this, LoadLevel(bundlePath, levelName, isAddtive, isAsync));
}

void AssetService::levelLoadingUpdate() {
    if (IsRunning(VesselCoro_)) return;
    VesselCoro_ = nullptr;
    CurentUpdate_ = &AssetService::AssetLoadingUpdate;
}

Routine AssetService::PrapareLevelload() {
    if (IsRunning(_unloadPrepareCoro)) Log::Warn(" current in Unload Vessel UnusedAsset... ");
    // UnloadUnusedAssetUpdate does not run during a level load, so an unloading it has started is
    // waited for here. One that was still preparing is dropped, and PrapareUnload below does its
    // wait for the channels.
    if (_unloadAssetOperation) co_yield _unloadAssetOperation;
    ForgetUnloading();
    co_yield PrapareUnload();
}

void AssetService::UnloadLevel(const std::string& bundlePath, const std::string& levelName) {
    if (bundlePath.empty() || levelName.empty()) return;
    engine::SceneManager::UnloadSceneAsync(levelName);
    UnLoadAssetBundle(bundlePath);
}

void AssetService::RequestUnloadVesselUnusedAsset() {
    if (CurentUpdate_ != &AssetService::AssetLoadingUpdate)
        return Log::Warn(" current loading state can not unload asset.... ");
    CurentUpdate_ = &AssetService::UnloadUnusedAssetUpdate;
    _unloadPrepareCoro = Coroutine::StartCoroutine(PrapareUnload());
    _assetUnloading = true;
}

Routine AssetService::PrapareUnload() {
    const auto isInFlight = [](const Request& channel) { return channel && channel->mLoadOperation; };
    while (true) {
        for (Request& channel : _channelConcurrency) {
            // ConcurrencyLoadAsset starts and finishes nothing in the states that wait here, so
            // this loop has to deliver finished operations itself; otherwise it would never see
            // the channels empty. Requests still in the queues wait until loading resumes.
            if (isInFlight(channel) && channel->mLoadOperation->IsDone()) FreeChannel(channel)->OnLoadSuccessful();
        }
        if (std::ranges::none_of(_channelConcurrency, isInFlight)) co_return;
        co_yield NextFrame();
    }
}

void AssetService::UnloadUnusedAssetUpdate() {
    // The local copy keeps the coroutine alive while it runs, even when a callback inside it leads
    // to ForgetUnloading.
    if (const auto preparing = _unloadPrepareCoro; IsRunning(preparing)) return preparing->Run();
    if (!_unloadAssetOperation) _unloadAssetOperation = ResourceUtil::UnloadUnusedAssets();
    if (_unloadAssetOperation && !_unloadAssetOperation->IsDone()) return;
    ForgetUnloading();
    CurentUpdate_ = &AssetService::AssetLoadingUpdate;
}

void AssetService::ForgetUnloading() {
    _unloadPrepareCoro = nullptr;
    _unloadAssetOperation = nullptr;
    _assetUnloading = false;
}

void AssetService::UnloadAssetBundle(const std::string& bundlePath) {
    if (IsBundleLoading(bundlePath)) Log::Error(" assetbundle{0} in loading can not unload ", bundlePath);
    UnLoadAssetBundle(bundlePath);
}

void AssetService::UnLoadAssetBundle(const std::string& assetBunldePath) {
    AssetBundleManager::UnloadAssetBundle(assetBunldePath);
}

void AssetService::UnLoadBundleAllAsset(const std::string& bundlePath) {
    if (const auto container = BundleAssetContainerDict().GetOr(bundlePath)) container->Dispose();
}

void AssetService::UnloadUnusedLoadedAsset() {
    for (const auto& container : BundleAssetContainerDict().Values()) container->UnloadUnusedAsset();
}

void AssetService::UnloadUnusedAssetOrBundle() {
    // The order matters: assets are released first, then dead ones are removed, and only a
    // container that then counts none gives up its bundle.
    UnloadUnusedLoadedAsset();
    for (const auto& container : BundleAssetContainerDict().Values()) {
        container->RemoveDeadAssets();
        if (container->Count() > 0) continue;
        BundleAssetContainerDict().Remove(container->AssetBundlePath);
        container->Dispose();
        UnloadAssetBundle(container->AssetBundlePath);
    }
}

void AssetService::UnloadAll() {
    // The map is emptied before the first Dispose, so anything that Dispose sets off finds no old
    // containers and cannot disturb this loop.
    for (const auto& [bundlePath, container] : std::exchange(BundleAssetContainerDict(), {})) {
        container->Dispose();
        UnloadAssetBundle(bundlePath);
    }
}

void AssetService::UnloadAssetService() {
    // Only waiting requests are dropped; those in channels stay there. Each queue is emptied
    // first, so that the loop runs over its own list whatever OnDropped does.
    for (const Request& request : std::exchange(_LoadingQueue, {})) Drop(*request);
    for (const Request& request : std::exchange(_lowPriorityLoadingLst, {})) Drop(*request);
    _callbackDelyEexList.Clear();
    // Emptying this list also ends the loop of ExcDelayCallback when one of its callbacks has
    // called this method.
    _callbackDelyEexCopyList.clear();
}

void AssetService::UnloadAssetBundleManager() {
    AssetBundleManager::UnloadAllAssetBundle();
    AssetBundleManager::UnloadAssetBundleMananger();
}

void AssetService::ClearCacheAssets() {
    LoadedAssetContainer::ClearAssetCache();
}

Handle AssetService::GetLoadedAsset(const std::string& bundlePath, const std::string& assetName) {
    const auto container = BundleAssetContainerDict().GetOr(bundlePath);
    return container ? container->GetLoaedAsset(assetName) : nullptr;
}

bool AssetService::CheckAssetBundleExist(const std::string& bundlePath) const {
    return AssetBundleManager::CheckAssetBundleExist(bundlePath);
}

std::string AssetService::GetAssetList() const {
    std::string text = Format("AssetService:{0}\n\n", BundleAssetContainerDict().Count());
    for (int number = 0; const auto& [bundlePath, container] : BundleAssetContainerDict()) {
        text += Format("[{0}]Bundle:{1}\n", number++, container->GetShortBundlePath());
        for (int index = 0; const Handle& handle : container->GetAllAsset())
            text += Format(" {0}){1}\n", index++, handle->AssetName);
        text += '\n';
    }
    return text + '\n';
}

std::pair<std::string, std::string> AssetService::GetAssetBundleName(const std::string& AssetPathName) {
    const auto model = InstanceManager::GetModel<AssetBuneleNamesModel>();
    // An empty pair is added only for a path not seen before, so each path is split once and later
    // calls return the stored result.
    const auto [names, isNew] = model->cacheAssetBundleNames.try_emplace(AssetPathName);
    if (isNew) names->second = SplitAssetPath(AssetPathName);
    return names->second;
}

}  // namespace qz

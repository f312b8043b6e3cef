#pragma once

#include <deque>
#include <list>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "frame/assets/service/BaseLoader.h"
#include "frame/assets/service/IAssetService.h"
#include "frame/core/model/QZModel.h"
#include "frame/core/routine/VesselCoroutine.h"
#include "runtime/OrderedMap.h"

namespace qz {

/// The asset service. Loads wait in a queue, or a list for the background, for one of 64 channels, and those of one
/// asset are merged. In each frame it is in one of three modes: loading, loading a scene or unloading.
class AssetService : public BaseLoader, public IAssetService {
    QZ_TYPE(AssetService, BaseLoader, "QZFrame.AssetService", IAssetService)

public:
    /// Remembers the answers of GetAssetBundleName.
    class AssetBuneleNamesModel : public QZModel {
        QZ_TYPE(AssetBuneleNamesModel, QZModel, "QZFrame.AssetService.AssetBuneleNamesModel")

    public:
        std::unordered_map<std::string, std::pair<std::string, std::string>> cacheAssetBundleNames;
    };

    using Handle = std::shared_ptr<LoadedAsset>;

    std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundle(const std::string& bundlePath,
                                                            AssetBundleLoadCallback cb) override;
    void UnloadAssetBundle(const std::string& bundlePath) override;
    Handle LoadAssetOfType(const Type& type, const std::string& bundlePath, const std::string& assetName,
                           const AnyAssetCallback& cb, bool cacheable) override;
    Handle LoadAssetBackgroundOfType(const Type& type, const std::string& bundlePath, const std::string& assetName,
                                     const AnyAssetCallback& cb) override;
    Handle LoadAssetSyncOfType(const Type& type, const std::string& bundlePath, const std::string& assetName,
                               bool cacheable) override;
    Handle AddOtherLoadedAssetOfType(const Type& type, std::shared_ptr<engine::EngineObject> assetObj,
                                     const std::string& bundlePath, const std::string& assetName) override;
    void loadLevel(const std::string& bundlePath, const std::string& levelName, bool isAddtive = false,
                   bool isAsync = false) override;
    void UnloadLevel(const std::string& bundlePath, const std::string& levelName) override;
    bool Loading() const override;
    void SetLoadConcurrency(bool on) override { _loadConcurrency = on; }
    bool LoadConcurrency() const { return _loadConcurrency; }
    void UnLoadBundleAllAsset(const std::string& bundlePath) override;
    void UnloadUnusedLoadedAsset() override;
    void UnloadUnusedAssetOrBundle() override;
    void RequestUnloadVesselUnusedAsset() override;
    bool AssetUnloading() const override { return _assetUnloading; }
    void ClearCacheAssets() override;
    void UnloadAll() override;
    Handle GetLoadedAsset(const std::string& bundlePath, const std::string& assetName) override;
    bool CheckAssetBundleExist(const std::string& bundlePath) const override;
    std::string GetAssetList() const override;
    std::pair<std::string, std::string> GetAssetBundleName(const std::string& AssetPathName) override;

    /// Finds, revives or makes the handle. When it already had its asset, `cb` is due in this frame and the answer
    /// true.
    template <class T>
    bool CheckLoadedAsset(const std::string& bundlePath, const std::string& assetName, const AssetLoadCallback<T>& cb,
                          bool cacheable, Handle& loadedAsset) {
        return CheckLoadedAsset(TypeOf<T>(), bundlePath, assetName, cb, cacheable, loadedAsset);
    }

#define QZ_LOADS_OF(T, Load, LoadSync)                                                                               \
    Handle Load(const std::string& bundlePath, const std::string& assetName, const AssetLoadCallback<engine::T>& cb, \
                bool cacheable = false) {                                                                            \
        return LoadAsset<engine::T>(bundlePath, assetName, cb, cacheable);                                           \
    }                                                                                                                \
    Handle LoadSync(const std::string& bundlePath, const std::string& assetName, bool cacheable = false) {           \
        return LoadAssetSync<engine::T>(bundlePath, assetName, cacheable);                                           \
    }

    QZ_LOADS_OF(EngineObject, LoadAssetObject, LoadObjectAssetSync)
    QZ_LOADS_OF(GameObject, LoadAssetGameObject, LoadGameObjectAssetSync)
    QZ_LOADS_OF(Texture2D, LoadTexture2DAsset, LoadTexture2DAssetSync)
    QZ_LOADS_OF(TextAsset, LoadTextAsset, LoadTextAssetSync)
    QZ_LOADS_OF(Sprite, LoadSpriteAsset, LoadSpriteAssetSync)
    QZ_LOADS_OF(Mesh, LoadMeshAsset, LoadMeshAssetSync)
    QZ_LOADS_OF(AudioClip, LoadAudioAsset, LoadAudioAssetSync)
    QZ_LOADS_OF(SpriteAtlas, LoadSpriteAtlasAsset, LoadSpriteAtlasAssetSync)
#undef QZ_LOADS_OF

    Handle LoadAssetObjectBackGround(const std::string& bundlePath, const std::string& assetName,
                                     const AssetLoadCallback<engine::EngineObject>& cb) {
        return LoadAssetBackground(bundlePath, assetName, cb);
    }
    /// Throws NotSupportedException for a type other than those above.
    Handle LoadTypedAssetObject(const std::string& bundlePath, const std::string& assetName, const Type& type,
                                const AssetLoadCallback<engine::EngineObject>& cb);

    /// UnloadAssetBundle without its complaint about loads under way.
    void UnLoadAssetBundle(const std::string& assetBunldePath);
    /// Drops the loads that have no channel yet and the callbacks that are due.
    void UnloadAssetService();
    /// Closes every bundle and forgets their errors.
    void UnloadAssetBundleManager();

protected:
    Routine BindService() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override { ExcDelayCallback(); }
    Routine PrapareLevelload() override;

private:
    using Request = std::shared_ptr<AssetLoadRequest>;
    using Mode = void (AssetService::*)();
    enum class Priority { Normal, Background };

    /// The one load of an asset that is waiting or in a channel.
    struct PendingLoad {
        std::shared_ptr<TSAssetLoadRequestTyped> request;
        /// While it is in the low-priority list.
        std::optional<std::list<Request>::iterator> lowPriorityPlace;
    };

    static constexpr int kChannelCount = 64;
    static constexpr int _lowPriorityChannelNumber = 6;

    using TypedRequest = std::shared_ptr<TSAssetLoadRequestTyped>;

    template <class T>
    Handle LoadTypedAssetObjectInternal(const std::string& bundlePath, const std::string& assetName,
                                        const AssetLoadCallback<engine::EngineObject>& cb) {
        return LoadAsset<T>(bundlePath, assetName, wrapCallback<T>(cb), false);
    }
    template <class T>
    static AssetLoadCallback<T> wrapCallback(const AssetLoadCallback<engine::EngineObject>& cb) {
        if (!cb) return nullptr;
        return [cb](const std::shared_ptr<T>& t, const std::string& assetBundleName) { cb(t, assetBundleName); };
    }

    bool CheckLoadedAsset(const Type& type, const std::string& bundlePath, const std::string& assetName,
                          const AnyAssetCallback& cb, bool cacheable, Handle& loadedAsset);
    Handle StartLoad(const Type& type, const std::string& bundlePath, const std::string& assetName,
                     const AnyAssetCallback& cb, bool cacheable, Priority priority);
    /// The load of the asset that waits in the queue or runs in a channel.
    bool FindInLoadingQueue(const std::string& bundlePath, const std::string& assetName, TypedRequest& request);
    /// The one that waits in the low-priority list, which `bRemove` takes it out of.
    bool FindInLowPriorityLoadingLst(const std::string& bundlePath, const std::string& assetName, TypedRequest& request,
                                     bool bRemove = false);
    void Join(const TypedRequest& request, const Handle& handle, const Type& type, const char* typeError);
    void Enqueue(const Handle& handle, const Type& type, Priority priority);
    void Retire(AssetLoadRequest& request);
    /// Retires one that will not be loaded.
    void Drop(AssetLoadRequest& request);
    bool IsBundleLoading(const std::string& bundlePath) const;

    void AssetLoadingUpdate() { ConcurrencyLoadAsset(); }
    void levelLoadingUpdate();
    void UnloadUnusedAssetUpdate();
    void ConcurrencyLoadAsset();
    Request GetNextAssetLoadRequest();
    Request GetNextLowPrioritAssetLoadRequest();
    Request FreeChannel(Request& channel);
    Routine PrapareUnload();
    void ForgetUnloading();
    void ExcDelayCallback();

    std::deque<Request> _LoadingQueue;
    std::list<Request> _lowPriorityLoadingLst;
    std::array<Request, kChannelCount> _channelConcurrency;
    std::unordered_map<std::string, PendingLoad> pendingLoads_;
    bool _loadConcurrency = true;
    /// A set in the order of arrival.
    OrderedMap<Handle, std::monostate> _callbackDelyEexList;
    std::vector<Handle> _callbackDelyEexCopyList;

    Mode CurentUpdate_ = nullptr;
    std::shared_ptr<VesselCoroutine> VesselCoro_;
    std::shared_ptr<Coroutine> _unloadPrepareCoro;
    std::shared_ptr<engine::AsyncOperation> _unloadAssetOperation;
    bool _assetUnloading = false;
};

}  // namespace qz

#pragma once

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "frame/assets/cache/ObjectCache.h"
#include "frame/assets/service/IAssetService.h"
#include "runtime/json/Json.h"

namespace qz {

/// Loads through the asset service and decides who holds the handle. An asset is named by its bundle path and its name,
/// or by one asset path such as "Assets/UI/Shop.png", in which case the callback receives only the asset. A load that
/// the service refuses gives no handle; one before the service has started throws. Main thread only.
///
///     const auto icon = ResourceUtil::LoadAssetToReleaseList<engine::Sprite>("Assets/UI/Coin.png", nullptr, this);
///     co_yield icon;
///     image->SetSprite(icon->GetAsset<engine::Sprite>());
class ResourceUtil {
public:
    using Handle = std::shared_ptr<LoadedAsset>;
    using Name = const std::string&;

    /// Holds what was loaded "to cache".
    static ObjectCache& ResourceCache;

    // The shared cache holds the handle.

    template <class T = engine::EngineObject>
    static Handle LoadAssetToCache(Name bundlePath, Name assetName,
                                   const std::type_identity_t<AssetLoadCallback<T>>& cb) {
        return Cached(Service().LoadAsset<T>(bundlePath, assetName, cb, true));
    }
    template <class T = engine::EngineObject>
    static Handle LoadAssetToCache(Name assetPath, const std::type_identity_t<SimpleAssetCallback<T>>& cb) {
        const auto [bundlePath, assetName] = GetAssetBundleName(assetPath);
        return LoadAssetToCache<T>(bundlePath, assetName, WithoutBundlePath(cb));
    }
    static Handle LoadAssetToCacheSync(Name bundlePath, Name assetName);
    static Handle LoadAssetToCacheSync(Name assetPath);
    static void RemoveAssetFromCache(const Handle& asset) { ResourceCache.removeFromCache(asset); }
    static void ClearCache() { ResourceCache.Clear(); }

    // The handle is retained once: for `container`, or without one for the caller.

    template <class T>
    static Handle LoadAssetToReleaseList(Name bundlePath, Name assetName, const AssetLoadCallback<T>& cb,
                                         IReleaseList* container) {
        return LoadAssetToReleaseList(TypeOf<T>(), bundlePath, assetName, cb, container);
    }
    template <class T>
    static Handle LoadAssetToReleaseList(Name assetPathName, const SimpleAssetCallback<T>& cb,
                                         IReleaseList* container) {
        const auto [bundlePath, assetName] = GetAssetBundleName(assetPathName);
        return LoadAssetToReleaseList<T>(bundlePath, assetName, WithoutBundlePath(cb), container);
    }
    static Handle LoadAssetToReleaseList(const Type& type, Name bundlePath, Name assetName, const AnyAssetCallback& cb,
                                         IReleaseList* container);
    template <class T>
    static Handle LoadAsset(Name assetPathName, const SimpleAssetCallback<T>& cb = nullptr) {
        return LoadAssetToReleaseList<T>(assetPathName, cb, nullptr);
    }
    template <class T>
    static Handle LoadAssetToReleaseListSync(Name bundlePath, Name assetName, IReleaseList* container) {
        return Retained(Service().LoadAssetSync<T>(bundlePath, assetName, true), container);
    }
    template <class T>
    static Handle LoadAssetToReleaseListSync(Name assetPath, IReleaseList* container) {
        const auto [bundlePath, assetName] = GetAssetBundleName(assetPath);
        return LoadAssetToReleaseListSync<T>(bundlePath, assetName, container);
    }

    // The handle is released as soon as the asset has been handed over.

    template <class T>
    static void LoadAssetAutoRelease(Name assetPathName, const SimpleAssetCallback<T>& callBack) {
        LoadAssetAutoRelease(TypeOf<T>(), assetPathName, WithoutBundlePath(callBack));
    }
    template <class T>
    static std::shared_ptr<T> LoadAssetAutoReleaseSync(Name assetPathName) {
        const Handle handle = LoadAssetToReleaseListSync<T>(assetPathName, nullptr);
        if (!handle) return nullptr;
        auto asset = handle->GetAsset<T>();
        handle->Release();
        return asset;
    }
    /// Reads a text asset as JSON, or into a new T, a described class. A missing asset or bad JSON is logged and gives
    /// none.
    static void LoadJsonObject(Name assetPathName, Delegate<void(const Json&)> callBack);
    template <std::derived_from<Object> T>
    static void LoadJsonObject(Name assetPathName, Delegate<void(const std::shared_ptr<T>&)> callBack) {
        LoadJsonValue(TypeOf<T>(), assetPathName, [callBack](const Value& object) {
            if (callBack) callBack(object.As<std::shared_ptr<T>>());
        });
    }

    /// Loads a bundle and calls back with its template `assetName`; failing that with the sprite `spriteName` of the
    /// image `imageName`, or that image's texture. When the bundle is missing, or the catalogue's CRC is not
    /// `assetBundleVerifyCRC` (0 takes any), it calls back with none and then calls `callbackDownload`.
    static void LoadAsset(Name assetBundleName, IReleaseList* container,
                          SimpleAssetCallback<engine::EngineObject> callback, Name assetName = {}, Name imageName = {},
                          Name spriteName = {}, Action callbackDownload = nullptr,
                          std::uint32_t assetBundleVerifyCRC = 0);
    static bool VerifyAssetBundleCRC(Name assetBundleName, std::uint32_t verifyCrc);

    /// Starts the engine's collection. None within 300 s of the last one, or of the program's start.
    static std::shared_ptr<engine::AsyncOperation> UnloadUnusedAssets();

    /// An asset that has been loaded before. One that is still loading is logged and gives none.
    template <class T>
    static std::shared_ptr<T> GetAsset(Name bundlePath, Name assetName) {
        return Cast<T>(GetLoadedObject(bundlePath, assetName));
    }
    template <class T = engine::EngineObject>
    static Handle GetAssetByPathAndName(Name bundlePath, Name assetName) {
        return Service().GetLoadedAsset(bundlePath, assetName);
    }
    static Handle GetAssetByPathAndNameObject(Name bundlePath, Name assetName) {
        return GetAssetByPathAndName(bundlePath, assetName);
    }
    static Handle GetAssetByPathAndNameObject(Name assetPath);
    /// Also sets the reference count of a loaded bundle to 10.
    static bool isAssetBundleLoaded(Name assetBundlePath);
    static bool isAssetBundleExist(Name bundlePath);
    /// The bundle path and the asset name of an asset path.
    static std::pair<std::string, std::string> GetAssetBundleName(Name AssetPathName) {
        return Service().GetAssetBundleName(AssetPathName);
    }
    static std::array<std::string, 2> SplitPathAndName(Name assetPath);

    // Shortcuts for one kind of asset, called like the templates above in either form.

    template <class T>
    struct ToCache {
        Handle operator()(Name bundlePath, Name assetName, const AssetLoadCallback<T>& cb) const {
            return LoadAssetToCache<T>(bundlePath, assetName, cb);
        }
        Handle operator()(Name assetPath, const SimpleAssetCallback<T>& cb) const {
            return LoadAssetToCache<T>(assetPath, cb);
        }
    };
    template <class T>
    struct ToList {
        Handle operator()(Name bundlePath, Name assetName, const AssetLoadCallback<T>& cb,
                          IReleaseList* container) const {
            return LoadAssetToReleaseList<T>(bundlePath, assetName, cb, container);
        }
        Handle operator()(Name assetPath, const SimpleAssetCallback<T>& cb, IReleaseList* container) const {
            return LoadAssetToReleaseList<T>(assetPath, cb, container);
        }
    };
    template <class T>
    struct ToListSync {
        Handle operator()(Name bundlePath, Name assetName, IReleaseList* container) const {
            return LoadAssetToReleaseListSync<T>(bundlePath, assetName, container);
        }
        Handle operator()(Name assetPath, IReleaseList* container) const {
            return LoadAssetToReleaseListSync<T>(assetPath, container);
        }
    };

    static constexpr ToCache<engine::Sprite> LoadSpriteAssetToCache{};
    static constexpr ToCache<engine::Texture2D> LoadTextureAssetToCache{};
    static constexpr ToList<engine::EngineObject> LoadAssetToReleaseListObject{};
    static constexpr ToList<engine::GameObject> LoadAssetToReleaseListGameObject{};
    static constexpr ToList<engine::Texture2D> LoadTexture2DAssetToReleaseList{};
    static constexpr ToList<engine::TextAsset> LoadTextAssetAssetToReleaseList{};
    static constexpr ToList<engine::Sprite> LoadSpriteAssetToReleaseList{};
    static constexpr ToList<engine::Mesh> LoadMeshAssetToReleaseList{};
    static constexpr ToListSync<engine::EngineObject> LoadAssetToReleaseListSyncObject{};
    static constexpr ToListSync<engine::GameObject> LoadAssetToReleaseListSyncGameObject{};
    static constexpr ToListSync<engine::Texture2D> LoadTexture2DAssetToReleaseListSync{};
    static constexpr ToListSync<engine::TextAsset> LoadTextAssetToReleaseListSync{};
    static constexpr ToListSync<engine::Sprite> LoadSpriteAssetToReleaseListSync{};
    static constexpr ToListSync<engine::Mesh> LoadMeshAssetToReleaseListSync{};

private:
    static IAssetService& Service() { return *Services::GetAssetService(); }
    static Handle Cached(Handle handle);
    static Handle Retained(Handle handle, IReleaseList* container);
    static void LoadAssetAutoRelease(const Type& type, Name assetPathName, AnyAssetCallback callBack);
    static void LoadJsonValue(const Type& type, Name assetPathName, Delegate<void(const Value&)> callBack);
    static std::shared_ptr<engine::EngineObject> GetLoadedObject(Name bundlePath, Name assetName);

    static inline double timeSincelastGC = 0;
};

}  // namespace qz

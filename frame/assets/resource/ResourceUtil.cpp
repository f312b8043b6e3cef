/*
 * Loads and finds assets through the asset service and settles who owes the release of each
 * handle. Calls with a single asset path have the service split it, and then join those that name
 * bundle and asset. Cached puts the handle into ResourceCache, while Retained adds a reference and
 * enters it in the container's release list. The auto-release and JSON loads take such a reference
 * without a container, and give it back in their own callback.
 */
#include "frame/assets/resource/ResourceUtil.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Time.h"
#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "frame/assets/cache/AssetCache.h"
#include "frame/assets/service/AssetBundleLoadRequest.h"
#include "frame/assets/service/LoadedAssetContainer.h"
#include "frame/core/log/Log.h"
#include "runtime/Immortal.h"
#include "runtime/ScopeExit.h"
#include "runtime/json/JsonMapper.h"

namespace qz {
namespace {

using engine::EngineObject;
using Handle = ResourceUtil::Handle;

constexpr double kSecondsBetweenCollections = 300;
constexpr int kPinnedBundleCount = 10;

// The static is built on first use, so ResourceCache can bind to it while the program's statics
// are being initialised.
ObjectCache& TheResourceCache() {
    static Immortal<ObjectCache> cache(100);
    return *cache;
}

std::shared_ptr<EngineObject> TakeImage(const engine::AssetBundle& bundle, const std::string& imageName,
                                        const std::string& spriteName) {
    const engine::LoadedObjects parts = bundle.LoadAssetWithSubAssets(imageName);
    for (const auto& part : parts) {
        // A texture and its sprite can share a name, so the type is checked as well.
        if (!spriteName.empty() && part->Name() == spriteName && Cast<engine::Sprite>(part)) return part;
    }
    // Also reached when no sprite has the wanted name. The first part alone is tried: if it is not
    // a texture, the result is none.
    return parts.empty() ? nullptr : Cast<engine::Texture2D>(parts.front());
}

// Finds the handle through its path, because the callbacks that need it are built before the load
// has returned one.
void ReleaseLoaded(const std::string& assetPath) {
    if (const Handle handle = ResourceUtil::GetAssetByPathAndNameObject(assetPath)) handle->Release();
}

void ReportJsonFailure(const std::string& assetPath, const std::exception& error) {
    Log::Error("ResourceUtil.LoadJsonObject: {0}: {1}", assetPath, error.what());
}

Json ReadJson(const std::shared_ptr<engine::TextAsset>& text, const std::string& assetPath) {
    try {
        // Thrown so that a missing asset is logged like bad JSON and gives the same null Json.
        if (!text) throw FileNotFoundException("There is no such text asset");
        return Json::Parse(text->Text());
    } catch (const std::exception& error) {
        ReportJsonFailure(assetPath, error);
        return {};
    }
}

}  // namespace

ObjectCache& ResourceUtil::ResourceCache = TheResourceCache();

Handle ResourceUtil::Cached(Handle handle) {
    if (handle) ResourceCache.AddToCache(handle);
    return handle;
}

Handle ResourceUtil::Retained(Handle handle, IReleaseList* container) {
    if (!handle) return nullptr;
    // Each call adds a reference, even to a handle that is already held, so two loads of one asset
    // need two releases.
    handle->Retain();
    ExtendReleaseList::addToReleaseList(container, handle);
    return handle;
}

Handle ResourceUtil::LoadAssetToCacheSync(Name bundlePath, Name assetName) {
    return Cached(Service().LoadAssetSync<EngineObject>(bundlePath, assetName));
}

Handle ResourceUtil::LoadAssetToCacheSync(Name assetPath) {
    const auto [bundlePath, assetName] = GetAssetBundleName(assetPath);
    return LoadAssetToCacheSync(bundlePath, assetName);
}

Handle ResourceUtil::LoadAssetToReleaseList(const Type& type, Name bundlePath, Name assetName,
                                            const AnyAssetCallback& cb, IReleaseList* container) {
    return Retained(Service().LoadAssetOfType(type, bundlePath, assetName, cb, true), container);
}

void ResourceUtil::LoadAssetAutoRelease(const Type& type, Name assetPathName, AnyAssetCallback callBack) {
    const auto [bundlePath, assetName] = GetAssetBundleName(assetPathName);
    // The path is captured as a copy. Name is a reference, and the load may outlast the caller's
    // string.
    const AssetLoadCallback<EngineObject> arrived = [callBack, assetPathName](const auto& asset, Name path) {
        // Runs when the lambda is left, so the asset stays held during callBack and is released
        // even if that throws.
        const ScopeExit release([&] { ReleaseLoaded(assetPathName); });
        callBack(asset, path);
    };
    LoadAssetToReleaseList(type, bundlePath, assetName, arrived, nullptr);
}

void ResourceUtil::LoadJsonObject(Name assetPathName, Delegate<void(const Json&)> callBack) {
    const auto [bundlePath, assetName] = GetAssetBundleName(assetPathName);
    const AssetLoadCallback<EngineObject> arrived = [assetPathName, callBack](const auto& asset, Name) {
        const Json json = ReadJson(Cast<engine::TextAsset>(asset), assetPathName);
        // The text has been parsed by now, so the asset can go first; a callBack that throws then
        // leaves no reference behind.
        ReleaseLoaded(assetPathName);
        if (callBack) callBack(json);
    };
    LoadAssetToReleaseList(TypeOf<engine::TextAsset>(), bundlePath, assetName, arrived, nullptr);
}

void ResourceUtil::LoadJsonValue(const Type& type, Name assetPathName, Delegate<void(const Value&)> callBack) {
    // The type is captured by reference and must outlive the load.
    LoadJsonObject(assetPathName, [&type, assetPathName, callBack](const Json& json) {
        Value object;
        try {
            // A null Json, from a failed read or a literal null, leaves the object empty. So does
            // a JsonException, and callBack still runs once.
            if (!json.IsNull()) object = JsonMapper().Read(type, json);
        } catch (const JsonException& error) {
            ReportJsonFailure(assetPathName, error);
        }
        callBack(object);
    });
}

void ResourceUtil::LoadAsset(Name assetBundleName, IReleaseList* container, SimpleAssetCallback<EngineObject> callback,
                             Name assetName, Name imageName, Name spriteName, Action callbackDownload,
                             std::uint32_t assetBundleVerifyCRC) {
    // Without a service neither callback is called.
    if (!Services::GetAssetService()) return;
    // The owner is captured beside the raw container pointer, so that a container that has gone
    // can be told from one that was never given.
    const auto take = [=, owner = Ref<Object>(AsObject(container))](
                          const engine::AssetBundle& bundle) -> std::shared_ptr<EngineObject> {
        const Handle handle =
            assetName.empty() ? nullptr : Service().LoadAssetSync<engine::GameObject>(assetBundleName, assetName);
        if (!handle) {
            Log::Error(
                "ResourceUtil.LoadAsset: AssetService.LoadGameObjectAssetSync return null. assetBundlePath = {0}, "
                "prefabName = {1}",
                assetBundleName, assetName);
            return nullptr;
        }
        // An owner that went while the bundle loaded would never release it.
        if (owner || owner.IsNone()) Retained(handle, container);
        if (const auto prefab = handle->GetAsset<engine::GameObject>()) return prefab;
        return imageName.empty() ? nullptr : TakeImage(bundle, imageName, spriteName);
    };
    const auto request = Service().LoadAssetBundle(assetBundleName, nullptr);
    // The request is captured as a raw pointer, since this callback is stored in the request
    // itself and a shared one would keep it alive in a cycle.
    request->CB += [=, request = request.get()](Name) {
        // Taken before Dispose, which may send the request back to its pool, where AB is cleared.
        const auto bundle = request->AB;
        request->Dispose();
        const bool isUsable =
            bundle && (assetBundleVerifyCRC == 0 || VerifyAssetBundleCRC(assetBundleName, assetBundleVerifyCRC));
        const auto result = isUsable ? take(*bundle) : nullptr;
        if (callback) callback(result);
        // Only an unusable bundle leads here. One that opened but lacks the asset gives the
        // callback none and asks for no download.
        if (!isUsable && callbackDownload) callbackDownload();
    };
}

bool ResourceUtil::VerifyAssetBundleCRC(Name assetBundleName, std::uint32_t verifyCrc) {
    return verifyCrc == QZAssetDatabase::Instance().GetAssetBundleCRC(assetBundleName, BundleLocation::Auto);
}

std::shared_ptr<engine::AsyncOperation> ResourceUtil::UnloadUnusedAssets() {
    // The field holds the time of the last collection, not a span. After one at 400, a call at 700
    // still gets none, and one at 701 starts the next.
    if (engine::Time::Scaled() - timeSincelastGC <= kSecondsBetweenCollections) return nullptr;
    timeSincelastGC = engine::Time::Scaled();
    LoadedAssetContainer::assetCache().ClearLastGCCount();
    return engine::Resources::UnloadUnusedAssets();
}

std::shared_ptr<EngineObject> ResourceUtil::GetLoadedObject(Name bundlePath, Name assetName) {
    const Handle handle = GetAssetByPathAndName(bundlePath, assetName);
    if (!handle) return nullptr;
    if (!handle->IsLoaded()) Log::Error("{0}|{1}, is not loaded.", bundlePath, assetName);
    return handle->GetAssetObject();
}

Handle ResourceUtil::GetAssetByPathAndNameObject(Name assetPath) {
    const auto [bundlePath, assetName] = GetAssetBundleName(assetPath);
    return GetAssetByPathAndName(bundlePath, assetName);
}

bool ResourceUtil::isAssetBundleLoaded(Name assetBundlePath) {
    std::string error;
    const auto bundle = AssetBundleManager::GetLoadedAssetBundle(assetBundlePath, error);
    // The count is set, not added to: 3 becomes 10.
    if (bundle) bundle->m_ReferencedCount = kPinnedBundleCount;
    return bundle != nullptr;
}

bool ResourceUtil::isAssetBundleExist(Name bundlePath) {
    const Ref<IAssetService> service = Services::GetAssetService();
    // Other calls dereference the service; this one answers false when there is none.
    return service && service->CheckAssetBundleExist(bundlePath);
}

std::array<std::string, 2> ResourceUtil::SplitPathAndName(Name assetPath) {
    auto [bundlePath, assetName] = GetAssetBundleName(assetPath);
    return {std::move(bundlePath), std::move(assetName)};
}

}  // namespace qz

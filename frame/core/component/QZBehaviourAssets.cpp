/*
 * Implements the component's asset loads, which differ only in asset type and in how the asset is
 * named. The path forms split the path into bundle and asset name and call the bundle form. That
 * one goes through LoadFor, which puts the handle on the component's release list and wraps the
 * callback.
 */
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/core/component/QZBehaviour.h"

namespace qz {
namespace {

template <class T>
std::shared_ptr<LoadedAsset> LoadFor(QZBehaviour* owner, const std::string& bundlePath, const std::string& assetName,
                                     AssetLoadCallback<T> cb) {
    const auto unlessDestroyed = [owner, cb](const std::shared_ptr<T>& asset, const std::string& text) {
        // The flag is read when the load reports back, not when it starts; with a null `cb` the
        // asset is still requested.
        if (cb && !owner->Destroyed) cb(asset, text);
    };
    return ResourceUtil::LoadAssetToReleaseList<T>(bundlePath, assetName, {owner, unlessDestroyed}, owner);
}

}  // namespace

#define QZ_BUNDLE_FORM(Load, T)                                                                                 \
    std::shared_ptr<LoadedAsset> QZBehaviour::Load(const std::string& bundlePath, const std::string& assetName, \
                                                   OnLoaded<engine::T, std::string> cb) {                       \
        return LoadFor(this, bundlePath, assetName, std::move(cb));                                             \
    }

// The callback of the path form takes the asset alone, so it is wrapped to fit the two-argument
// form.
#define QZ_BOTH_FORMS(Load, T)                                                                                 \
    QZ_BUNDLE_FORM(Load, T)                                                                                    \
    std::shared_ptr<LoadedAsset> QZBehaviour::Load(const std::string& assetPathName, OnLoaded<engine::T> cb) { \
        const auto [bundlePath, assetName] = ResourceUtil::GetAssetBundleName(assetPathName);                  \
        return Load(bundlePath, assetName, WithoutBundlePath(std::move(cb)));                                  \
    }

QZ_BOTH_FORMS(LoadObjectAssetToBehaviour, EngineObject)
QZ_BOTH_FORMS(LoadSpriteAssetToBehaviour, Sprite)
QZ_BOTH_FORMS(LoadGameObjectAssetToBehaviour, GameObject)
QZ_BOTH_FORMS(LoadTexture2DAssetToBehaviour, Texture2D)
QZ_BOTH_FORMS(LoadTextAssetAssetToBehaviour, TextAsset)
QZ_BUNDLE_FORM(LoadMeshAssetToBehaviour, Mesh)

}  // namespace qz

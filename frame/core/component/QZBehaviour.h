#pragma once

#include "engine/scene/GameObject.h"
#include "frame/core/object/IReleaseList.h"

namespace qz {

namespace engine {
class Mesh;
class Sprite;
class TextAsset;
class Texture2D;
}  // namespace engine

class CCFiniteTimeAction;
class CCNode;
class CCNodeRGBA;
class LoadedAsset;

/// Base of the framework's components. It binds marked members when it is created, and releases what is on its
/// release list when it is destroyed. An override of Awake or OnDestroy calls the base.
class QZBehaviour : public engine::Script, public IReleaseList {
    QZ_TYPE(QZBehaviour, engine::Script, "QZFrame.QZBehaviour", IReleaseList)

public:
    /// For callbacks that come late.
    bool Destroyed = false;

    /// The object's name, then "[Destroyed]" and, unless active and enabled, "[false]".
    std::string ToString() const override;

    /// In a class marked EnableAttributeBinding, fills the members marked BindObject and wires the methods marked
    /// with control events. Throws when a named child or its control is missing.
    void BindObjectsAndEvents();

    /// Runs the action on a new node of the object. The node goes when the action ends or, with `isloop`, when this
    /// component is destroyed; `isloop` does not repeat the action. Fades and tints need the RGBA form.
    std::shared_ptr<CCNode> RunAction(const Ref<engine::GameObject>& obj, std::shared_ptr<CCFiniteTimeAction> ccAction,
                                      bool isloop = false);
    std::shared_ptr<CCNodeRGBA> RunActionRGBA(const Ref<engine::GameObject>& obj,
                                              std::shared_ptr<CCFiniteTimeAction> ccAction, bool isloop = false);

    /// What the loads below call back with, unless this component has been destroyed: the asset or none, and in the
    /// forms that take a bundle path also that path or an error text.
    template <class T, class... Text>
    using OnLoaded = Delegate<void(const std::shared_ptr<T>&, const Text&...)>;

    // Loads whose handle goes on the release list. An asset is named by its path, or by bundle path and name.
    std::shared_ptr<LoadedAsset> LoadObjectAssetToBehaviour(const std::string& assetPathName,
                                                            OnLoaded<engine::EngineObject> cb = nullptr);
    std::shared_ptr<LoadedAsset> LoadObjectAssetToBehaviour(const std::string& bundlePath, const std::string& assetName,
                                                            OnLoaded<engine::EngineObject, std::string> cb);
    std::shared_ptr<LoadedAsset> LoadSpriteAssetToBehaviour(const std::string& assetPathName,
                                                            OnLoaded<engine::Sprite> cb = nullptr);
    std::shared_ptr<LoadedAsset> LoadSpriteAssetToBehaviour(const std::string& bundlePath, const std::string& assetName,
                                                            OnLoaded<engine::Sprite, std::string> cb);
    std::shared_ptr<LoadedAsset> LoadGameObjectAssetToBehaviour(const std::string& assetPathName,
                                                                OnLoaded<engine::GameObject> cb = nullptr);
    std::shared_ptr<LoadedAsset> LoadGameObjectAssetToBehaviour(const std::string& bundlePath,
                                                                const std::string& assetName,
                                                                OnLoaded<engine::GameObject, std::string> cb);
    std::shared_ptr<LoadedAsset> LoadTexture2DAssetToBehaviour(const std::string& assetPathName,
                                                               OnLoaded<engine::Texture2D> cb = nullptr);
    std::shared_ptr<LoadedAsset> LoadTexture2DAssetToBehaviour(const std::string& bundlePath,
                                                               const std::string& assetName,
                                                               OnLoaded<engine::Texture2D, std::string> cb);
    std::shared_ptr<LoadedAsset> LoadTextAssetAssetToBehaviour(const std::string& assetPathName,
                                                               OnLoaded<engine::TextAsset> cb = nullptr);
    std::shared_ptr<LoadedAsset> LoadTextAssetAssetToBehaviour(const std::string& bundlePath,
                                                               const std::string& assetName,
                                                               OnLoaded<engine::TextAsset, std::string> cb);
    std::shared_ptr<LoadedAsset> LoadMeshAssetToBehaviour(const std::string& bundlePath, const std::string& assetName,
                                                          OnLoaded<engine::Mesh, std::string> cb);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qz

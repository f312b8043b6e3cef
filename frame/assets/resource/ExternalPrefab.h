#pragma once

#include "frame/assets/resource/IPrebuildComponent.h"
#include "frame/assets/resource/ResourceUtil.h"

namespace qz {

namespace engine {
class Canvas;
}

enum class AttachMode {
    /// At this object's origin; a rectangle fills this one.
    Reset,
    /// At `position` and `scale`.
    Local,
    /// The same, but keeping the rotation in the world, and for a rectangle the size that it has under the root canvas.
    World,
};
QZ_ENUM(AttachMode, "QZFrame.AttachMode", Reset, Local, World)

/// A placeholder that puts an instance of another template under itself.
class ExternalPrefab : public engine::Script, public IPrebuildComponent, public IReleaseList {
    QZ_TYPE(ExternalPrefab, engine::Script, "QZFrame.ExternalPrefab", IPrebuildComponent, IReleaseList)

public:
    static void Describe(TypeBuilder<ExternalPrefab>& type);

    /// The template itself; else "bundle path|asset name".
    Ref<engine::GameObject> prefab;
    std::string AssetPathName;
    /// 0 loads at creation, more as an expensive task after the start, less only on demand.
    int loadPriority = 0;

    /// Empty keeps the template's name.
    std::string instanceName;
    AttachMode attachMode = AttachMode::Reset;
    engine::Vector3 position{0};
    engine::Vector3 scale{1};
    bool active = true;
    /// The instance's sibling index; below 0 it is the last child.
    int hierarchyLevel = -1;
    /// Whether the whole instance takes this object's layer.
    bool applyLayer = false;
    /// For authors only.
    std::string param;
    bool weakness = false;

    /// CheckInstance, and then the instance: none while it is loading.
    Ref<engine::GameObject> instance();
    const Ref<engine::GameObject>& GetLoadedInstance() const { return _instance; }
    /// These two load unless there is an instance or one is on its way.
    void CheckInstance();
    void AddThisToQueue() { CheckInstance(); }
    /// These two load in any case.
    void LoadPrefab() { LoadRuntimePrefab(); }
    void LoadRuntimePrefab();
    /// Game code calls it, and it does nothing.
    void LoadEditorPrefab() {}
    /// Names and places the object, as the instance.
    void InitInstance(Ref<engine::GameObject> newInstance);
    void DestroyPrefab() { engine::DestroyImmediate(_instance); }

    /// Loads `AssetPathName` and holds it; none when that is malformed.
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAsset(const Ref<engine::GameObject>& /*go*/, const AssetLoadCallback<T>& cb) {
        const std::vector<std::string> names = Split(AssetPathName, "|");
        return names.size() == 2 ? ResourceUtil::LoadAssetToReleaseList<T>(names[0], names[1], cb, this) : nullptr;
    }

    static Ref<engine::Canvas> GetRootCanvas(const Ref<engine::GameObject>& go);
    static Ref<engine::Transform> GetRootTrans(const Ref<engine::GameObject>& go) { return go->GetTransform()->Root(); }
    static void SetLayerWithChildren(const Ref<engine::GameObject>& go, int layer);
    static void ResetTransform(const Ref<engine::Transform>& target);
    static void FillRectTransform(const Ref<engine::RectTransform>& target);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { DisposeReleaseList(); }
    void OnDiscard() override { DisposeReleaseList(); }

private:
    void OnPrefabLoaded(const std::shared_ptr<engine::GameObject>& loaded, const std::string& message);
    void Place(const Ref<engine::GameObject>& object);

    Ref<engine::GameObject> _instance;
    /// Until its callback has run.
    std::shared_ptr<LoadedAsset> pendingLoad_;
};

}  // namespace qz

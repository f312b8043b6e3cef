/*
 * Fills a placeholder with an instance of a template that is given directly or loaded from a
 * bundle. Awake, the task that Start queues and instance() all go through CheckInstance, which
 * loads only when there is neither an instance nor a load under way. Both sources end in
 * InitInstance, which names, places and layers the new object. A bundle load gets there later,
 * through OnPrefabLoaded.
 */
#include "frame/assets/resource/ExternalPrefab.h"

#include "engine/ui/canvas/Canvas.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/log/Log.h"

namespace qz {

using namespace engine;

namespace {

constexpr int kLoadTaskPriority = 100;
constexpr std::string_view kCloneEnding = "(Clone)";

// "Shop(Clone)" becomes "Shop". One ending is taken off at most, so "Shop(Clone)(Clone)" keeps the
// other.
std::string WithoutCloneEnding(std::string name) {
    if (name.ends_with(kCloneEnding)) name.resize(name.size() - kCloneEnding.size());
    return name;
}

}  // namespace

void ExternalPrefab::Describe(TypeBuilder<ExternalPrefab>& type) {
    type.Field("prefab", &ExternalPrefab::prefab);
    type.Field("instanceName", &ExternalPrefab::instanceName);
    type.Field("attachMode", &ExternalPrefab::attachMode);
    type.Field("position", &ExternalPrefab::position);
    type.Field("scale", &ExternalPrefab::scale);
    type.Field("active", &ExternalPrefab::active);
    type.Field("param", &ExternalPrefab::param);
    type.Field("loadPriority", &ExternalPrefab::loadPriority);
    type.Field("hierarchyLevel", &ExternalPrefab::hierarchyLevel);
    type.Field("AssetPathName", &ExternalPrefab::AssetPathName);
    type.Field("applyLayer", &ExternalPrefab::applyLayer);
    type.Field("weakness", &ExternalPrefab::weakness);
    // The copy of a filled placeholder has the copy of its instance, and needs no second one.
    type.Field("_instance", &ExternalPrefab::_instance).Private();
}

void ExternalPrefab::Awake() {
    if (loadPriority == 0) CheckInstance();
}

void ExternalPrefab::Start() {
    if (loadPriority <= 0) return;
    // instance() may have filled the placeholder before the task runs; CheckInstance then leaves
    // it alone.
    SystemManager::getInstance()->AddDynamicTask(this, "LoadExternal", {this, &ExternalPrefab::CheckInstance},
                                                 kLoadTaskPriority);
}

Ref<GameObject> ExternalPrefab::instance() {
    CheckInstance();
    return _instance;
}

void ExternalPrefab::CheckInstance() {
    // A handle that was disposed from outside never calls back.
    const bool isPending = pendingLoad_ && pendingLoad_->IsLoading();
    if (!_instance && !isPending) LoadPrefab();
}

void ExternalPrefab::LoadRuntimePrefab() {
    if (prefab) return InitInstance(Instantiate(prefab));
    if (AssetPathName.empty()) return;
    // "ui/shop|Shop" has the two parts needed. "ui/shop" has one and "a|b|c" three, and both end
    // here with a warning and no load.
    if (Split(AssetPathName, "|").size() != 2) return Log::Warn("weak external prefab load fail! " + ToString());
    pendingLoad_ = LoadAsset<GameObject>(GetGameObject(), {this, &ExternalPrefab::OnPrefabLoaded});
}

void ExternalPrefab::OnPrefabLoaded(const std::shared_ptr<GameObject>& loaded, const std::string& message) {
    // Cleared on failure too, so that a later CheckInstance can start a new load.
    pendingLoad_ = nullptr;
    if (loaded) return InitInstance(Instantiate(loaded));
    Log::Error("weak external prefab load fail! {0} path:{1} msg:{2}", ToString(), AssetPathName, message);
}

void ExternalPrefab::InitInstance(Ref<GameObject> newInstance) {
    _instance = newInstance;
    if (!newInstance) return;
    newInstance->SetName(instanceName.empty() ? WithoutCloneEnding(newInstance->Name()) : instanceName);
    newInstance->SetActive(active);
    Place(newInstance);
    if (applyLayer) SetLayerWithChildren(newInstance, GetGameObject()->layer);
    // Place has run, so the count usually includes the new instance. With three other children it
    // is 4: level 1 moves the instance to index 1, while level 9 leaves it last.
    if (hierarchyLevel >= 0 && GetTransform()->ChildCount() >= hierarchyLevel)
        newInstance->GetTransform()->SetSiblingIndex(hierarchyLevel);
}

void ExternalPrefab::Place(const Ref<GameObject>& object) {
    const Ref<Transform> transform = object->GetTransform();
    const Ref<RectTransform> rectangle = object->GetRectTransform();
    if (attachMode == AttachMode::World && rectangle) {
        const Ref<Canvas> canvas = GetRootCanvas(GetGameObject());
        // Joining the canvas without keeping the world pose lays the rectangle out there first.
        // The second SetParent then starts from that layout, so the order of the two matters.
        transform->SetParent(canvas ? canvas->GetTransform() : GetRootTrans(GetGameObject()), false);
    }
    // World keeps the whole pose here, but the branch below overwrites local position and scale,
    // which leaves the rotation.
    transform->SetParent(GetTransform(), attachMode == AttachMode::World);
    if (attachMode == AttachMode::Reset) {
        ResetTransform(transform);
        if (rectangle) FillRectTransform(rectangle);
    } else {
        transform->SetLocalPosition(position);
        transform->SetLocalScale(scale);
    }
}

Ref<Canvas> ExternalPrefab::GetRootCanvas(const Ref<GameObject>& go) {
    // By the hierarchy, since the canvases above may not have been enabled yet.
    const std::vector<Ref<Canvas>> canvases = go->GetComponentsInParent<Canvas>(true);
    // The search goes from the object upwards, so the last canvas is the outermost.
    return canvases.empty() ? nullptr : canvases.back();
}

void ExternalPrefab::SetLayerWithChildren(const Ref<GameObject>& go, int layer) {
    go->layer = layer;
    for (const Ref<Transform>& child : go->GetTransform()->Children())
        SetLayerWithChildren(child->GetGameObject(), layer);
}

void ExternalPrefab::ResetTransform(const Ref<Transform>& target) {
    target->SetLocalPosition(Vector3(0));
    target->SetLocalEulerAngles(Vector3(0));
    target->SetLocalScale(Vector3(1));
}

void ExternalPrefab::FillRectTransform(const Ref<RectTransform>& target) {
    // Anchors on the parent's corners with no offsets make the rectangle 800 by 600 under a parent
    // of that size, and let it follow a resize.
    target->SetAnchors(Vector2(0), Vector2(1));
    target->SetOffsets(Vector2(0), Vector2(0));
}

}  // namespace qz

/*
 * Ties what a view uses to the view's lifetime and gives it short ways to reach nodes, timers,
 * panels, sounds and templates. The view sits on a content object whose parent carries the panel,
 * so showing, closing and adding child panels start from that parent. The Schedule overloads end
 * in one that guards the callback and puts the timer's stop on the release list. Both template
 * loaders share the path lookup and the copy step, which throw; the asynchronous one logs those
 * exceptions instead.
 */
#include "frame/ui/view/QZViewBehaviour.h"

#include "frame/core/app/SystemManager.h"
#include "frame/core/audio/SoundEngine.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/core/scene/GameObjectExtension.h"
#include "frame/ui/popup/PopLayout.h"
#include "frame/ui/stage/BaseStage.h"

namespace qz {

using namespace engine;

namespace {

// Adapts a callback without arguments to the selector that the main Schedule takes. An empty
// action gives a selector that does nothing, not an empty selector.
CCSelector IgnoringTime(Action action) {
    return [action = std::move(action)](float) {
        if (action) action();
    };
}

/// The path of the template that is bound to the class. Throws when there is none.
std::string PrefabPathOf(const Type& type) {
    if (!type.IsA(TypeOf<Script>())) throw ArgumentException("组件类型必须继承自Script！类型：" + type.Name());
    const auto* mark = type.FindMark<BindPrefab>();
    if (!mark)
        throw ArgumentException(type.Name() +
                                "类没有与预制体绑定，无法实例化！请先使用BindPrefab特性将该类绑定到预制体。");
    return mark->PrefabAssetPath;
}

/// The component of a new copy of the template. Throws when either is missing.
Ref<Component> CopyPrefab(const Ref<GameObject>& prefab, const std::string& path, const Type& type) {
    if (!prefab) throw InvalidOperationException("加载预制体失败！加载路径：" + path);
    const Ref<GameObject> copy = Instantiate(prefab);
    Ref<Component> component = copy->GetComponent(type);
    // The template may already carry the component; one is added only when it does not and the
    // type can be created.
    if (!component && type.CanCreate()) component = copy->AddComponent(type);
    if (component) return component;
    // The caller never receives this copy, so without this line it would stay in the scene after
    // the throw.
    Destroy(copy);
    throw InvalidOperationException("添加或获取组件失败！组件名：" + type.Name());
}

/// What the function returns; when it throws, its message is logged and the result is none.
template <class F>
std::optional<std::invoke_result_t<F>> LogFailure(F function) {
    try {
        return function();
    } catch (const Exception& error) {
        Log::Error(error);
        return std::nullopt;
    }
}

}  // namespace

QZViewBehaviour::QZViewBehaviour()
    : BindingOwner(*this, [this] { return RoutineStarter(this, &Script::StartCoroutine); }) {}

void QZViewBehaviour::Awake() {
    QZBehaviour::Awake();
    bindHelper().BindAllFromAttributes(false, false);
}

void QZViewBehaviour::Start() {
    QZBehaviour::Start();
    NotifyAllModelPropertyChangedFromAttribute();
}

void QZViewBehaviour::OnDestroy() {
    bindHelper().Dispose();
    // A view that never asked for its player has none, and then the sound engine is not looked up.
    if (audioMgr) InstanceManager::GetController<SoundEngine>()->DestroyAudioPlayManager(audioMgr);
    QZBehaviour::OnDestroy();
}

void QZViewBehaviour::RebindAllModelsFromAttribute(bool autoNotify) {
    bindHelper().RebindAllModelsFromAttribute();
    if (autoNotify) NotifyAllModelPropertyChangedFromAttribute();
}

QZViewBehaviour::Timer QZViewBehaviour::Schedule(const Ref<GameObject>& gameObject, float delay, float interval,
                                                 std::uint32_t repeat, CCSelector p) {
    // The timer may sit on another object and outlive the view, so each tick checks the view
    // before it calls p.
    const auto guarded = [view = Ref(this), p = std::move(p)](float elapsed) {
        if (!view || view->Destroyed) return Log::Error("Schedule Call Error. Disposed or binder is IsDestroyed");
        if (p) p(elapsed);
    };
    const Timer timer = QZScheduler::schedule(gameObject, delay, interval, repeat, guarded);
    // An undelayed timer has just run, and may have destroyed the view.
    if (Destroyed) {
        // Stopped here rather than through the release list, since the view is already destroyed.
        Unschedule(timer);
    } else {
        addActionToReleaseList([timer] { QZScheduler::unschedule(timer); });
    }
    return timer;
}

QZViewBehaviour::Timer QZViewBehaviour::Schedule(const Ref<GameObject>& gameObject, float delay, float interval,
                                                 std::uint32_t repeat, Action p) {
    return Schedule(gameObject, delay, interval, repeat, IgnoringTime(std::move(p)));
}

QZViewBehaviour::Timer QZViewBehaviour::Schedule(float delay, float interval, std::uint32_t repeat, CCSelector p) {
    return Schedule(GetGameObject(), delay, interval, repeat, std::move(p));
}

// The two-argument form in the header comes through here with zeros: Schedule(2, action) becomes
// Schedule(2, 0, 0, action), which adds the view's own object and then wraps the action as a
// selector.
QZViewBehaviour::Timer QZViewBehaviour::Schedule(float delay, float interval, std::uint32_t repeat, Action p) {
    return Schedule(GetGameObject(), delay, interval, repeat, std::move(p));
}

Ref<Transform> QZViewBehaviour::Find(std::string_view nodePath) const {
    // A node that is not found gives null without an error from this method; RequireNode logs that
    // case, so for an empty path it logs a second error.
    if (!nodePath.empty()) return FindNode(GetTransform(), nodePath);
    Log::Error("CommTool.GetChildNode获取节点路径为空！");
    return nullptr;
}

Ref<Transform> QZViewBehaviour::FindNode(const Ref<Transform>& transform, std::string_view nodeName) {
    return GameObjectExtension::FindTransform(transform, nodeName);
}

Ref<Transform> QZViewBehaviour::FindNode(const Ref<Transform>& transform, const std::string& nodeHead,
                                         const std::string& nodeEnd) {
    return FindNode(transform, nodeHead + "/" + nodeEnd);
}

Ref<GameObject> QZViewBehaviour::RequireNode(std::string_view nodePath) const {
    if (const Ref<Transform> node = Find(nodePath)) return node->GetGameObject();
    Log::Error("CommTool.GetComponent获取节点失败！{0}", nodePath);
    return nullptr;
}

Ref<UIPanel> QZViewBehaviour::OwnPanel() const {
    const Ref<Transform>& container = GetTransform()->Parent();
    return container ? container->GetComponent<UIPanel>() : nullptr;
}

void QZViewBehaviour::Show(bool visiable) {
    if (const Ref<UIPanel> panel = OwnPanel()) visiable ? panel->Show() : panel->Hide();
}

void QZViewBehaviour::Dispose() {
    // The order matters: GetTransform is not reached on a destroyed view, and the panel is
    // disposed only when PopLayout::Close returns false.
    if (Destroyed || PopLayout::Close(GetTransform())) return;
    if (const Ref<UIPanel> panel = OwnPanel()) panel->Dispose();
}

Ref<UIPanel> QZViewBehaviour::LoadChildPanel(const std::string& assetPathName, const Type* viewType, Value param) {
    return AddChildPanel(PanelDescriptor::FromPath(assetPathName, viewType, std::move(param)));
}

Ref<UIPanel> QZViewBehaviour::LoadChildPanel(const Ref<GameObject>& panelPrefab, const Type* viewType, Value param) {
    return AddChildPanel(PanelDescriptor(panelPrefab, viewType, std::move(param)));
}

Ref<UIPanel> QZViewBehaviour::AddChildPanel(const PanelDescriptor& descriptor) {
    const Ref<BaseStage> stage = Cast<BaseStage>(SystemManager::GetStage());
    if (!stage) {
        Log::Error("{0} cannot load a child panel: no stage is current", GetType().Name());
        return nullptr;
    }
    const Ref<Transform>& parent = GetTransform()->Parent();
    // The search starts at the parent, not at the view, as that is where the view's own panel
    // sits. When no panel is found, the container is created with a null parent.
    const Ref<UIPanel> above = parent ? parent->GetComponentInParent<UIPanel>(true) : nullptr;
    const Ref<GameObject> container =
        PanelManager::CreateContainer(descriptor.Name.value_or(""), above ? above->GetTransform() : nullptr);
    return stage->PanelMgr.AddPanel(descriptor, container);
}

Ref<QZAudioPlayManager> QZViewBehaviour::GetAudioMgr() {
    if (!audioMgr) audioMgr = InstanceManager::GetController<SoundEngine>()->CreateAudioPlayManager(Name());
    return audioMgr;
}

void QZViewBehaviour::RemoveAssetFromBehaviour(const std::shared_ptr<LoadedAsset>& asset) {
    if (asset) removeFromReleaseListAndRelease(asset);
}

std::shared_ptr<LoadedAsset> QZViewBehaviour::InstantiatePrefab(const Type& type,
                                                                Delegate<void(const Ref<Component>&)> callback,
                                                                IReleaseList* container) {
    // A class without a usable path ends here with a null handle, and the callback is not called.
    const std::optional<std::string> path = LogFailure([&] { return PrefabPathOf(type); });
    if (!path) return nullptr;
    const Ref<QZBehaviour> owner = container ? dynamic_cast<QZBehaviour*>(container) : this;
    // The path and the callback are copied into the closure, but the type is held by reference, so
    // it must outlive the load.
    const auto onLoaded = [owner, path, callback, &type](const Ref<GameObject>& prefab) {
        if (!owner || owner->Destroyed) return;
        const auto component = LogFailure([&] { return CopyPrefab(prefab, *path, type); });
        // A failed copy has been logged by now; the callback still runs, with a null component, so
        // the caller learns that the attempt is over.
        if (callback) callback(component.value_or(nullptr));
    };
    return LoadAsset<GameObject>(*path, onLoaded, container);
}

Ref<Component> QZViewBehaviour::InstantiatePrefabSync(const Type& type, IReleaseList* container) {
    const std::string path = PrefabPathOf(type);
    const std::shared_ptr<LoadedAsset> handle = LoadAssetSync<GameObject>(path, container);
    // A null handle is passed on as a null prefab, so CopyPrefab throws with the path in its
    // message.
    return CopyPrefab(handle ? handle->GetAsset<GameObject>() : nullptr, path, type);
}

}  // namespace qz

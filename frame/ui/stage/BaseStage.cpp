/*
 * Builds a stage, shows or hides its content, and takes it down again. LoadStage drives the setup:
 * Initialize finds the three child roots and hands two of them to the panel and pop-up managers,
 * then the cameras are set and the subclass's coroutines fill the stage. After that the pop-up
 * layer can hide and show the stage through SetStageVisible. OnDestroy disposes the pop-ups, while
 * Release drops the queue, the services and the loaded assets.
 */
#include "frame/ui/stage/BaseStage.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "frame/assets/service/IAssetService.h"
#include "frame/core/camera/QZCameraManager.h"
#include "frame/core/log/Log.h"
#include "frame/core/scene/TransformExtensions.h"
#include "frame/ui/stage/StageRunner.h"
#include "runtime/ScopeExit.h"
#include "widgets/input/QZRaycasters.h"
#include "widgets/misc/BattleWorldObject.h"

namespace qz {

using namespace engine;

namespace {

/// The camera of the camera service's current controller, if any.
Ref<Camera> SceneCamera() {
    const Ref<QZCameraController> controller = Services::GetService<QZCameraManager>()->CameraController();
    return controller ? controller->Cam() : nullptr;
}

// Replaces the camera the canvas already has, unlike UseMainCamera, which only fills in a missing
// one.
void SetCanvasCamera(const Ref<Transform>& list, const Ref<Camera>& camera, std::string_view missingError) {
    if (!list) return Console::Error(std::string(missingError));
    if (const Ref<Canvas> canvas = list->GetComponent<Canvas>()) canvas->SetWorldCamera(camera);
}

/// Moves the child of that name from one object to another.
Ref<Transform> TakeChild(const Ref<GameObject>& from, const std::string& name, const Ref<Transform>& to) {
    const Ref<Transform> child = from->GetTransform()->Find(name);
    if (!child) throw InvalidOperationException("The stage template has no child \"" + name + "\"");
    TransformExtensions::SetParentOrigin(child, to);
    return child;
}

}  // namespace

void BaseStage::HideByCanvasGroup(const Ref<GameObject>& go) {
    go->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
}

void BaseStage::ShowByCanvasGroup(const Ref<GameObject>& go) {
    // Removed at once rather than at the end of the frame, so that hiding again in the same frame
    // adds a new group instead of reusing one about to disappear.
    DestroyImmediate(go->GetComponent<CanvasGroup>());
}

Ref<IService> BaseStage::GetService(const Type& type) const {
    // Services are keyed by the address of their Type, so one is found only under the exact type
    // it was added with, not under a base of it. An entry that is not an IService gives null.
    return dynamic_cast<IService*>(_Services.GetOr(&type).GetObject());
}

void BaseStage::Initialize() {
    // Must come first: the camera step and both managers use the lists it sets.
    FindStandardChildren();
    UseMainCamera();
    PanelMgr.Initialize(UIList);
    PopMgr->Initialize(PopList);
    popStackMgr = GetGameObject()->GetOrAddComponent<PopLayoutStackMgr>();
}

void BaseStage::FindStandardChildren() {
    UIList = GetTransform()->Find("UIList");
    PopList = GetTransform()->Find("PopList");
    StageScene = GetTransform()->Find("StageScene");
    if (UIList && PopList && StageScene) return;

    // A whole spare stage object is made only when a child is missing. The children taken are
    // moved under this stage, so they survive when the spare is destroyed, which also happens if
    // TakeChild throws.
    const Ref<GameObject> spare = Cast<StageRunner>(Services::GetService<IStageRunner>())->CreateStageObject();
    const ScopeExit discard([&] { Destroy(spare); });
    const auto takeList = [&](const std::string& name) {
        const Ref<Transform> list = TakeChild(spare, name, GetTransform());
        TransformExtension::AnchorToCorners(list->GetRectTransform());
        return list;
    };
    if (!UIList) UIList = takeList("UIList");
    if (!PopList) PopList = takeList("PopList");
    if (!StageScene) StageScene = TakeChild(spare, "StageScene", GetTransform());
}

void BaseStage::UseMainCamera() {
    const Ref<GameObject> tagged = GameObject::FindWithTag("MainCamera");
    if (!tagged) return Log::Error("必须使用UI相机，且Tag为MainCamera");
    for (const Ref<Transform>& list : {UIList, PopList}) {
        const Ref<Canvas> canvas = list->GetComponent<Canvas>();
        if (canvas && !canvas->WorldCamera()) canvas->SetWorldCamera(tagged->GetComponent<Camera>());
    }
}

void BaseStage::InitCameraCanvas() {
    const Ref<QZCameraManager> cameras = Services::GetService<QZCameraManager>();
    // Has to precede SceneCamera, which reads the camera from the service's current controller. If
    // there is none, the canvases keep what UseMainCamera gave them.
    if (BattleWorldObject::Instance) cameras->InitSceneCamera(BattleWorldObject::Instance->WorldRoot);
    const Ref<Camera> camera = SceneCamera();
    if (!camera) return;
    SetCanvasCamera(UIList, camera, "UIList is null, Maybe BaseStage.Initialize is not run");
    SetCanvasCamera(PopList, camera, "PopList is null, Maybe BaseStage.Initialize is not run");
}

Routine BaseStage::LoadStage() {
    Services::GetAssetService()->SetLoadConcurrency(true);
    Initialize();
    InitCameraCanvas();
    // Each yielded routine finishes before the next step, so buildUI can rely on what buildWorld
    // made.
    co_yield buildWorld();
    co_yield WaitForEndOfFrame();
    co_yield buildUI();
    SetStage_Loaded(true);
    // Connected only after both build steps, so a blurred pop-up opened during them does not hide
    // the stage through these delegates.
    PopMgr->HideCurStageDelegate = {this, &BaseStage::HideStageUIListAndScene};
    PopMgr->ShowCurStageDelegate = {this, &BaseStage::ShowStageUIListAndScene};
}

Routine BaseStage::OnLoadRes() {
    co_yield UIPanel::OnLoadRes();
    co_yield LoadStage();
}

void BaseStage::setEventEnable(bool enable) {
    const std::vector<Ref<Canvas>> canvases = GetComponentsInChildren<Canvas>(true);
    // Without a canvas the scene camera's raycaster is left as it is too.
    if (canvases.empty()) return;
    if (const Ref<Camera> camera = SceneCamera()) {
        if (const auto raycaster = camera->GetComponent<PhysicsRaycaster>()) raycaster->SetEnabled(enable);
    }
    for (const Ref<Canvas>& canvas : canvases) {
        if (const auto raycaster = canvas->GetComponent<QZGraphicRaycaster>()) raycaster->SetEnabled(enable);
    }
}

// PopList is not touched, so the pop-up that caused the hiding stays visible.
void BaseStage::SetStageVisible(bool visible) {
    const auto showOrHide = visible ? ShowByCanvasGroup : HideByCanvasGroup;
    if (const Ref<Transform> root = PanelMgr.UIRoot()) {
        showOrHide(root->GetGameObject());
        // Only direct children of the panel root are visited. Their effects are switched
        // separately from the canvas group's alpha.
        for (const Ref<GameObject>& child : TransformExtensions::GetChilds(root)) {
            const Ref<UIPanel> panel = child ? child->GetComponent<UIPanel>() : nullptr;
            if (panel) visible ? panel->ShowPanelEffect() : panel->HidePanelEffect();
        }
    }
    if (StageScene) showOrHide(StageScene->GetGameObject());
}

void BaseStage::releaseAssetFromStage(const std::shared_ptr<LoadedAsset>& loadAsset) {
    if (loadAsset) removeFromReleaseListAndRelease(loadAsset);
}

void BaseStage::ReleaseBundleFromStage(const std::string& bundlePath) {
    Services::GetAssetService()->UnloadAssetBundle(bundlePath);
}

void BaseStage::OnDestroy() {
    if (PopMgr) {
        // The notices are cleared before the pop-ups are disposed, so their listeners are not
        // called while the stage is being destroyed.
        PopMgr->NotifyAddPopLayout.Clear();
        PopMgr->NotifyRemovePopLayout.Clear();
        PopMgr->RemoveAllDialog();
        PopMgr = nullptr;
    }
    UIPanel::OnDestroy();
}

void BaseStage::Release() {
    // The member is already null while the queue is being cleared, and a second Release skips this
    // step.
    if (const Ref<PopLayoutStackMgr> queue = std::exchange(popStackMgr, nullptr)) queue->Clear();
    _Services.Clear();
    // The stage's handles go before the unload, so that assets held only by them count as unused
    // by then.
    DisposeReleaseList();
    Services::GetAssetService()->UnloadUnusedLoadedAsset();
}

}  // namespace qz

/*
 * Runs camera focus moves through controller components on the camera's parent. InitSceneCamera
 * must come first, as it sets that parent. A request, immediate or delayed, ends in
 * DoCameraFocusTarget, which returns the current controller to rest, starts the chosen one and
 * raises the enter event. LateUpdate notices the end of a move, puts the resting controller back
 * and raises the exit event.
 */
#include "frame/core/camera/QZCameraManager.h"

#include <ranges>

#include "frame/core/camera/QZCamTargetFocusNoDir.h"
#include "frame/core/camera/QZCameraTargetFocus.h"
#include "frame/core/log/Log.h"
#include "frame/core/routine/VesselCoroutine.h"
#include "frame/ui/popup/PopManager.h"
#include "widgets/render/blur/BlurBackground.h"

namespace qz {

Routine QZCameraManager::BindService() {
    Services::AddService<QZCameraManager>(this);
    co_return;
}

void QZCameraManager::InitSceneCamera(const Ref<engine::GameObject>& camParent) {
    const auto camera = camParent->GetComponentInChildren<engine::Camera>();
    if (!camera) throw ArgumentException("There is no camera under " + camParent->Name());
    if (!camera->GetTransform()->Parent()) throw ArgumentException("The camera " + camera->Name() + " has no parent");
    // Nothing is assigned until both checks pass, so a failed call keeps the previous camera.
    _uiCamera = camera;
    _camCtrlTrans = camera->GetTransform()->Parent();
    // Needs `_camCtrlTrans`, which is where controllers are looked up and added.
    _currentCamCtrl = GetCameraController<QZCameraController>();
    for (const Ref<PopManager>& layer : {PopManager::OfSystem(), PopManager::OfCurrentStage()}) {
        if (layer && layer->blur) layer->blur->targetCameraObj = camera->GetGameObject();
    }
}

void QZCameraManager::CameraFocusTarget(const Ref<engine::Transform>& target, float distance) {
    const auto slide = New<QZCameraParams>();
    slide->camCtrl = ECameraCtrlType::ECam_FocusNoDir;
    slide->enterTime = 0.15f;
    slide->lifeTime = 1;
    slide->exitTime = 0.3f;
    slide->distance = distance;
    // Called directly, so `delay` has no effect here. The whole move lasts 0.15 + 1 + 0.3 = 1.45
    // seconds.
    DoCameraFocusTarget(*slide, target);
}

void QZCameraManager::CameraFocusTarget(std::shared_ptr<QZCameraParams> camParams,
                                        const Ref<engine::Transform>& target) {
    // A request that has failed never finishes, and must not block those after it.
    if (_delayCoro && !_delayCoro->IsFinished && !_delayCoro->LastException) {
        Log::Error("has camera controller acitivty");
        return;
    }
    // The routine finishes once the move has started, so only the waiting time blocks further
    // requests; a later one can replace a running move.
    _delayCoro = VesselCoroutine::StartCoroutine(this, DlayFocusTarget(std::move(camParams), target));
}

// Takes its arguments by value because they must outlive the caller during the wait. The target is
// checked only afterwards.
Routine QZCameraManager::DlayFocusTarget(std::shared_ptr<QZCameraParams> camParams, Ref<engine::Transform> target) {
    if (!camParams) throw ArgumentNullException("camParams");
    co_yield Coroutine::WaitForSeconds(camParams->delay);
    DoCameraFocusTarget(*camParams, target);
}

void QZCameraManager::DoCameraFocusTarget(const QZCameraParams& camParams, const Ref<engine::Transform>& target) {
    if (!_camCtrlTrans) throw InvalidOperationException("There is no scene camera to move");
    if (!target) throw ArgumentNullException("target");
    if (_currentCamCtrl) {
        // All controllers move the same transform, so it must be back at rest before the next one
        // records its starting position. The checks above throw without disturbing a running move.
        _currentCamCtrl->ReturnToRest();
        _currentCamCtrl->SetEnabled(false);
    }
    const Ref<QZCameraFocusBase> controller = ControllerFor(camParams.camCtrl);
    if (controller) controller->StartCameraFocus(camParams, target);
    _currentCamCtrl = controller;
    _camMovingEvt();
}

void QZCameraManager::LateUpdate() {
    // The resting controller is always active, so the exit event is raised once for a finished
    // move.
    if (!_currentCamCtrl || _currentCamCtrl->Activity()) return;
    _currentCamCtrl->SetEnabled(false);
    // Before the event, so that a move which a listener starts stays the active one.
    _currentCamCtrl = GetCameraController<QZCameraController>();
    _camMovingEixtEvt();
}

Ref<QZCameraController> QZCameraManager::GetCameraController(const Type& type) {
    if (!_camCtrlTrans) return nullptr;
    const auto controllers = _camCtrlTrans->GetComponents<QZCameraController>();
    for (const auto& controller : controllers | std::views::reverse) {
        // Compares the exact type because the resting class is also the base of the focus
        // controllers; a looser match could return one of those. The reverse order prefers the
        // last match in the list.
        if (controller->GetType() == type) return controller;
    }
    return Cast<QZCameraController>(_camCtrlTrans->GetGameObject()->AddComponent(type));
}

Ref<QZCameraFocusBase> QZCameraManager::ControllerFor(ECameraCtrlType kind) {
    switch (kind) {
        case ECameraCtrlType::ECam_Focus: return GetCameraController<QZCameraTargetFocus>();
        case ECameraCtrlType::ECam_FocusNoDir: return GetCameraController<QZCamTargetFocusNoDir>();
    }
    return nullptr;
}

}  // namespace qz

/*
 * Prepares the camera below the controller when it is created, and can begin a focus move on
 * start.
 */
#include "frame/core/camera/QZCameraController.h"

namespace qz {

void QZCameraController::Describe(TypeBuilder<QZCameraController>& type) {
    type.Field("cameraCtrlParams", &QZCameraController::cameraCtrlParams);
}

void QZCameraController::Awake() {
    QZBehaviour::Awake();
    _cam = GetComponentInChildren<engine::Camera>(true);
    // The camera is used unchecked, so it must already be below this object.
    _cam->orthographic = true;
    _cam->orthographicSize = 1;
    _cam->clearMode = engine::ClearMode::Depth;
}

void QZCameraFocusBase::Describe(TypeBuilder<QZCameraFocusBase>& type) {
    type.Field("FocusTransform", &QZCameraFocusBase::FocusTransform);
}

void QZCameraFocusBase::Start() {
    QZCameraController::Start();
    // Without both values nothing moves until StartCameraFocus is called.
    if (FocusTransform && cameraCtrlParams) StartCameraFocus(*cameraCtrlParams, FocusTransform);
}

}  // namespace qz

/*
 * Cuts the camera to a fixed view of a target and later restores the earlier pose. Both start
 * calls end in OnStarted, which saves the pose and moves the transform; Update then adds up frame
 * time and calls OnEnded once the lifetime is exceeded.
 */
#include "frame/core/camera/QZCameraTargetFocus.h"

#include "engine/scene/Time.h"

namespace qz {

void QZCameraTargetFocus::StartCameraFocus(const Ref<engine::Transform>& target, float distance, float xAngle,
                                           float yAngle, float life) {
    FocusTarget = target;
    _distanceTarget = distance;
    _xAngle = xAngle;
    _yAngle = yAngle;
    _lifeTime = life;
    _secondSinceStarted = 0;
    OnStarted();
}

void QZCameraTargetFocus::StartCameraFocus(const QZCameraParams& camParams, const Ref<engine::Transform>& target) {
    SetEnabled(false);
    StartCameraFocus(target, camParams.distance, camParams.xAngle, camParams.yAngle, camParams.lifeTime);
}

void QZCameraTargetFocus::OnStarted() {
    // Ends a running focus first; otherwise the pose saved below would be the focused view and not
    // the resting one.
    ReturnToRest();
    const engine::Quaternion view = FocusTarget->Rotation() * engine::FromEuler({_xAngle, _yAngle, 0});
    const engine::Vector3 outward = view * engine::kForward;
    _activity = true;
    SetEnabled(true);
    _initialPostion = GetTransform()->Position();
    _initalRot = GetTransform()->Rotation();
    // With both angles 0 and a distance of 5, the camera stands 5 units along the target's forward
    // direction, looking back.
    GetTransform()->SetPositionAndRotation(FocusTarget->Position() + _targetOffset + outward * _distanceTarget,
                                           engine::LookRotation(-outward, engine::kUp));
}

void QZCameraTargetFocus::OnEnded() {
    _activity = false;
    GetTransform()->SetPositionAndRotation(_initialPostion, _initalRot);
}

void QZCameraTargetFocus::ReturnToRest() {
    if (_activity) OnEnded();
}

void QZCameraTargetFocus::Update() {
    if (!_activity) return;
    _secondSinceStarted += engine::Time::DeltaTime();
    if (_lifeTime < _secondSinceStarted) OnEnded();
}

}  // namespace qz

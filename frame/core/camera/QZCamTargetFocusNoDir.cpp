/*
 * Moves the object through three timed phases: towards the target, a stay, and back. Starting
 * records the rest position and computes the end position once; Update then picks the phase from
 * the elapsed time and goes back to rest when the total has passed.
 */
#include "frame/core/camera/QZCamTargetFocusNoDir.h"

#include "engine/scene/Time.h"

namespace qz {

void QZCamTargetFocusNoDir::StartCameraFocus(const Ref<engine::Transform>& target, float distance, float enterTime,
                                             float exitTime, float life) {
    FocusTarget = target;
    _distanceTarget = distance;
    _enterTime = enterTime;
    _exitTime = exitTime;
    _lifeTime = life;
    _secondSinceStarted = 0;
    OnStarted();
}

void QZCamTargetFocusNoDir::StartCameraFocus(const QZCameraParams& camParams, const Ref<engine::Transform>& target) {
    SetEnabled(false);
    // The exit time comes before the life time in the argument list, although the stay runs first.
    StartCameraFocus(target, camParams.distance, camParams.enterTime, camParams.exitTime, camParams.lifeTime);
}

void QZCamTargetFocusNoDir::OnStarted() {
    // Must precede reading the position, or a restart in mid-slide would record a point on the way
    // as the rest position.
    ReturnToRest();
    SetEnabled(true);
    _initialPostion = GetTransform()->Position();
    _initialDir = -Cam()->GetTransform()->Forward();
    // With the target at (0,0,0), a forward of (0,0,1) and a distance of 5, this gives (0,1,-5).
    _targetPostion = FocusTarget->Position() + _targetOffset + _initialDir * _distanceTarget;
    moving_ = true;
}

void QZCamTargetFocusNoDir::UpdateEnterState() {
    _secondSinceStarted += engine::Time::DeltaTime();
    Slide(_initialPostion, _targetPostion, _secondSinceStarted, _enterTime);
}

void QZCamTargetFocusNoDir::UpdateLifeState() {
    _secondSinceStarted += engine::Time::DeltaTime();
    // Without an enter time the enter phase never runs, so the position is set here.
    if (_enterTime <= 0) GetTransform()->SetPosition(_targetPostion);
}

void QZCamTargetFocusNoDir::UpdateExitState() {
    _secondSinceStarted += engine::Time::DeltaTime();
    // With enter 0.15, life 1 and exit 0.3, a clock of 1.3 leaves 0.15, half of the way back.
    Slide(_targetPostion, _initialPostion, _secondSinceStarted - _lifeTime - _enterTime, _exitTime);
}

void QZCamTargetFocusNoDir::ReturnToRest() {
    if (std::exchange(moving_, false)) GetTransform()->SetPosition(_initialPostion);
}

void QZCamTargetFocusNoDir::Update() {
    if (!moving_) return;
    if (_secondSinceStarted < _enterTime) {
        UpdateEnterState();
    } else if (_secondSinceStarted < _enterTime + _lifeTime) {
        UpdateLifeState();
    } else {
        UpdateExitState();
    }
    if (!Activity()) ReturnToRest();
}

void QZCamTargetFocusNoDir::Slide(engine::Vector3 from, engine::Vector3 to, float elapsed, float duration) {
    GetTransform()->SetPosition(duration > 0 ? engine::Lerp(from, to, elapsed / duration) : to);
}

}  // namespace qz

/*
 * Moves a camera's viewport and an interface element by one shared random offset while `shakeTime`
 * runs down. `SetShakeTime` loads the timer and enables the component, `OnEnable` records the
 * resting places, and `Update` sets both from rest plus offset. When the time is up `Update`
 * disables the component, and `OnDisable` writes the resting places back.
 */
#include "widgets/render/camera/ShakeCamera.h"

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

namespace qz {

using namespace engine;

void ShakeCamera::Describe(TypeBuilder<ShakeCamera>& type) {
    type.Field("_camera", &ShakeCamera::_camera, &ShakeCamera::SetCamera);
    type.Field("_shakeNode", &ShakeCamera::_shakeNode, &ShakeCamera::SetShakeNode);
    type.Field("Fps", &ShakeCamera::Fps);
    type.Field("ShakeDeltaMax", &ShakeCamera::ShakeDeltaMax);
    type.Property("ShakeTime", &ShakeCamera::ShakeTime, &ShakeCamera::SetShakeTime);
}

void ShakeCamera::SetCamera(const Ref<engine::Camera>& camera) {
    _camera = camera;
    if (_camera) cameraOriginRect = _camera->rect;
}

void ShakeCamera::SetShakeNode(const Ref<RectTransform>& node) {
    _shakeNode = node;
    if (_shakeNode) originAnchoredPosition = _shakeNode->AnchoredPosition();
}

void ShakeCamera::SetShakeTime(float seconds) {
    totalShakeTime = seconds;
    shakeTime = seconds;
    if (!Enabled()) SetEnabled(true);
}

void ShakeCamera::OnEnable() {
    if (_camera) cameraOriginRect = _camera->rect;
    if (_shakeNode) originAnchoredPosition = _shakeNode->AnchoredPosition();
    // Starts close to a full interval, so the shake shows almost at once: at 30 `Fps` the interval
    // is 0.0333, and a first frame of 0.0167 brings this to 0.0467.
    frameTime = 0.03f;
}

void ShakeCamera::Update() {
    if (!_camera && !_shakeNode) return SetEnabled(false);
    const float delta = Time::UnscaledDeltaTime();
    shakeTime -= delta;
    if (shakeTime <= 0) return SetEnabled(false);
    frameTime += delta;
    if (frameTime <= 1 / Fps) return;
    frameTime = 0;
    const Vector2 point = Random::InsideUnitCircle();
    const float length = glm::length(point);
    // Scaled to length 1, so the random point gives only the direction; one too near the centre to
    // divide by gives no offset.
    const Vector2 direction = length < 0.00001f ? Vector2(0) : point / length;
    // With 0.25 of 0.5 seconds left, the default curve gives 0.5 cubed, 0.125, so a
    // `ShakeDeltaMax` of 20 shrinks to 2.5.
    const float decay = DecayCurve ? DecayCurve(shakeTime / totalShakeTime) : 1;
    const Vector2 offset = direction * ShakeDeltaMax * decay;
    if (_camera) {
        // The viewport runs from 0 to 1 across the screen, so the offset in pixels is scaled down to it.
        Rect shaken = cameraOriginRect;
        const Vector2 moved = cameraOriginRect.Min() + offset / Screen::Get().Size();
        shaken.x = moved.x;
        shaken.y = moved.y;
        _camera->rect = shaken;
    }
    if (_shakeNode) _shakeNode->SetAnchoredPosition(originAnchoredPosition + offset);
}

void ShakeCamera::OnDisable() {
    if (_camera) _camera->rect = cameraOriginRect;
    if (_shakeNode) _shakeNode->SetAnchoredPosition(originAnchoredPosition);
}

}  // namespace qz

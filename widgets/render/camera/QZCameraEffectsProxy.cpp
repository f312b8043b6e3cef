/*
 * Hands shake settings to the main camera's shaker from a coroutine started on enabling.
 * `OnEnable` starts it only when there is a main camera; `ShakeLater` waits, writes the settings,
 * then waits again before it resets the factor. The shaker itself moves the camera.
 */
#include "widgets/render/camera/QZCameraEffectsProxy.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "widgets/render/camera/CameraShake.h"

namespace qz {

using namespace engine;

void QZCameraEffectsProxy::Describe(TypeBuilder<QZCameraEffectsProxy>& type) {
    type.Field("isShake", &QZCameraEffectsProxy::isShake);
    type.Field("shakeDelay", &QZCameraEffectsProxy::shakeDelay);
    type.Field("shakeTime", &QZCameraEffectsProxy::shakeTime);
    type.Field("shakeAmount", &QZCameraEffectsProxy::shakeAmount);
    type.Field("decreaseFactor", &QZCameraEffectsProxy::decreaseFactor);
    type.Field("isPostEffect", &QZCameraEffectsProxy::isPostEffect);
    type.Field("postEffectDelay", &QZCameraEffectsProxy::postEffectDelay);
    type.Field("postEffectLifeTime", &QZCameraEffectsProxy::postEffectLifeTime);
}

void QZCameraEffectsProxy::OnEnable() {
    if (Camera::Main()) StartCoroutine(ShakeLater());
}

Routine QZCameraEffectsProxy::ShakeLater() {
    co_yield WaitForSeconds(shakeDelay);
    // Looked up after the wait, since the main camera may have changed meanwhile.
    const Ref<Camera> camera = Camera::Main();
    Ref<CameraShake> shaker = camera ? camera->GetComponent<CameraShake>() : nullptr;
    if (!shaker) co_return;
    shaker->SetShake(shakeTime);
    shaker->shakeAmount = shakeAmount;
    shaker->decreaseFactor = decreaseFactor;
    co_yield WaitForSeconds(shakeTime);
    // The shaker may have been destroyed during the wait.
    if (shaker) shaker->decreaseFactor = 1;
}

}  // namespace qz

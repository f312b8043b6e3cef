/*
 * Runs a countdown that displaces a transform, driven by the component's own enabled state.
 * `SetShake` loads `shake` and enables the component; `Update` then places the transform around
 * `originalPos` and lowers `shake`, until it disables the component again. `OnEnable` and
 * `SetTarget` record `originalPos`, so they must run while the transform is at rest.
 */
#include "widgets/render/camera/CameraShake.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace qz {

using namespace engine;

void CameraShake::Describe(TypeBuilder<CameraShake>& type) {
    type.Field("camTransform", &CameraShake::camTransform);
    type.Field("shake", &CameraShake::shake);
    type.Field("shakeAmount", &CameraShake::shakeAmount);
    type.Field("decreaseFactor", &CameraShake::decreaseFactor);
    // The casts pick the overload, and the exposed names differ from the C++ ones: "Shake" takes
    // seconds, "SetShake" an amplitude.
    type.Method("Shake", static_cast<void (CameraShake::*)(float)>(&CameraShake::SetShake));
    type.Method("SetShake", static_cast<void (CameraShake::*)(ShakeAmplitude)>(&CameraShake::SetShake));
    type.Method("SetTarget", &CameraShake::SetTarget);
}

void CameraShake::SetShake(float seconds) {
    shake = seconds;
    SetEnabled(true);
}

void CameraShake::SetShake(ShakeAmplitude amplitude) {
    const int index = static_cast<int>(amplitude);
    if (index < 0 || index > 2) return;
    shakeAmount = 0.1f * static_cast<float>(index + 1);
    decreaseFactor = 1;
    SetShake(0.1f);
}

void CameraShake::SetTarget(const Ref<Transform>& target) {
    camTransform = target;
    if (camTransform) originalPos = camTransform->LocalPosition();
}

void CameraShake::Awake() {
    if (!camTransform) camTransform = GetTransform();
}

void CameraShake::OnEnable() {
    if (camTransform) originalPos = camTransform->LocalPosition();
}

void CameraShake::Update() {
    if (!camTransform) return;
    if (shake > 0) {
        // Measured from the resting place each time, so the offsets don't add up.
        camTransform->SetLocalPosition(originalPos + Random::InsideUnitSphere() * shakeAmount);
        // With a `decreaseFactor` of 2, a `shake` of 0.1 is used up in 0.05 seconds.
        shake -= Time::UnscaledDeltaTime() * decreaseFactor;
        return;
    }
    shake = 0;
    camTransform->SetLocalPosition(originalPos);
    SetEnabled(false);
}

void CameraShake::OnDisable() {
    if (camTransform) camTransform->SetLocalPosition(originalPos);
}

}  // namespace qz

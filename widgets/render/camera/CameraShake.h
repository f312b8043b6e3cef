#pragma once

#include "engine/scene/Script.h"
#include "engine/scene/Transform.h"

namespace qz {

enum class ShakeAmplitude { Slight, Middle, High };
QZ_ENUM(ShakeAmplitude, "QZFrame.ShakeAmplitude", Slight, Middle, High)

/// Jitters a transform's local position inside a ball around its resting place while `shake` runs down, then puts it
/// back and disables itself. Timed in unscaled seconds.
class CameraShake : public engine::Script {
    QZ_TYPE(CameraShake, engine::Script, "QZFrame.CameraShake")

public:
    static void Describe(TypeBuilder<CameraShake>& type);

    /// Shakes for that many seconds, enabling the component.
    void SetShake(float seconds);
    /// A tenth of a second with a radius of 0.1, 0.2 or 0.3; any other value does nothing.
    void SetShake(ShakeAmplitude amplitude);
    /// Moves this transform instead, resting where it is now.
    void SetTarget(const Ref<engine::Transform>& target);

    /// Its own unless set.
    Ref<engine::Transform> camTransform;
    /// Seconds left.
    float shake = 0;
    /// The radius of the ball.
    float shakeAmount = 0.1f;
    /// How fast `shake` runs down: seconds of it per second.
    float decreaseFactor = 1;
    engine::Vector3 originalPos;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace qz

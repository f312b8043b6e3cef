#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Script.h"

namespace qz {

/// Jitters a camera's viewport and an interface element with a decaying random offset, `Fps` times a second, for
/// the time given to `SetShakeTime`, then puts both back to rest. Timed in unscaled seconds.
class ShakeCamera : public engine::Script {
    QZ_TYPE(ShakeCamera, engine::Script, "QZFrame.ShakeCamera")

public:
    static void Describe(TypeBuilder<ShakeCamera>& type);

    const Ref<engine::Camera>& Camera() const { return _camera; }
    /// Also takes its viewport as the resting one.
    void SetCamera(const Ref<engine::Camera>& camera);
    const Ref<engine::RectTransform>& ShakeNode() const { return _shakeNode; }
    /// Also takes its anchored position as the resting one.
    void SetShakeNode(const Ref<engine::RectTransform>& node);

    /// The time left.
    float ShakeTime() const { return shakeTime; }
    /// Starts a shake of that many seconds, enabling the component.
    void SetShakeTime(float seconds);

    float Fps = 30;
    /// The largest offset, in interface units for the element and in pixels for the camera.
    float ShakeDeltaMax = 20;
    /// The amplitude factor for the fraction of the shake still to come.
    Delegate<float(float)> DecayCurve = [](float x) { return x * x * x; };

    engine::Vector2 originAnchoredPosition;
    float totalShakeTime = 0;
    float shakeTime = 0;
    float frameTime = 0;
    engine::Rect cameraOriginRect{0, 0, 1, 1};

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Ref<engine::Camera> _camera;
    Ref<engine::RectTransform> _shakeNode;
};

}  // namespace qz

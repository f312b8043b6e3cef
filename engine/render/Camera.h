#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace qz::engine {

class RenderTexture;

/// Draws what it sees, looking along its object's forward axis. Screen points are pixels from the lower left
/// corner, with z the distance in front of the camera.
class Camera : public Behaviour {
    QZ_TYPE(Camera, Behaviour, "Engine.Camera")

public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The enabled cameras by ascending depth.
    static std::vector<Ref<Camera>> All();
    /// The first enabled one tagged "MainCamera".
    static Ref<Camera> Main();

    bool orthographic = false;
    /// Half the height of the view.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Cameras draw in ascending depth.
    float depth = 0;
    int cullingMask = ~0;
    Color backgroundColor = Color::Black();
    /// The viewport, as fractions of the target.
    Rect rect{0, 0, 1, 1};
    /// None draws to the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    Rect PixelRect() const;
    float Aspect() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Draws now, enabled or not, showing every change made so far in this frame.
    void Render();
};

}  // namespace qz::engine

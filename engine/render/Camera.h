#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace qz::engine {

class RenderTexture;

/// What a camera wipes from its viewport before it draws. `Color` wipes the depth too.
enum class ClearMode { Color, Depth, Nothing };
QZ_ENUM(ClearMode, "Engine.ClearMode", Color, Depth, Nothing)

/// An overlay camera draws over the picture of the cameras before it, and never clears its colour.
enum class CameraRenderType { Base, Overlay };
QZ_ENUM(CameraRenderType, "Engine.CameraRenderType", Base, Overlay)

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
    CameraRenderType renderType = CameraRenderType::Base;
    /// Whether the camera asks for post-processing; render features read it.
    bool renderPostProcessing = false;
    ClearMode clearMode = ClearMode::Color;
    Color backgroundColor = Color::Black();
    /// The viewport, as fractions of the target.
    Rect rect{0, 0, 1, 1};
    /// None draws to the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    /// When set, it takes the place of the view that follows from the transform.
    std::optional<Matrix4x4> customWorldToCamera;

    /// Takes over the other's settings and its place in the world.
    void CopyFrom(const Camera& other);
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1); }

    /// Camera space has z forward and ignores the transform's scale.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Rect PixelRect() const;
    float Aspect() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// It starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;
    /// Viewport points run from (0, 0) to (1, 1) across the viewport, with z as for screen points.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    /// Draws now, enabled or not, showing every change made so far in this frame.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderPipeline;

    /// The enabled cameras, sorted now: by depth, then by the time of enabling.
    static const std::vector<Ref<Camera>>& Sorted();
    /// Half the size of the view at that distance.
    Vector2 ExtentAt(float distance) const;

    std::int64_t enabledAt_ = 0;
};

}  // namespace qz::engine

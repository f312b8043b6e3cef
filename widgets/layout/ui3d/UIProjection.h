#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Script.h"
#include "engine/ui/canvas/Canvas.h"

namespace qz {

/// Places the perspective camera of its object straight in front of a canvas, at the distance at which the canvas
/// fills the camera's vertical field of view.
class UICamera3D : public engine::Script {
    QZ_TYPE(UICamera3D, engine::Script, "QZFrame.UICamera3D")

public:
    static void Describe(TypeBuilder<UICamera3D>& type);

    /// The canvas above it when none is set.
    Ref<engine::Canvas> canvas;

    /// h / tan(fieldOfView / 2), h being half the canvas's height in the world: its camera's orthographic size when
    /// it has a camera, else half its height times its scale factor.
    static float calcuDistance(const Ref<engine::Canvas>& canvas, float fieldOfView);

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<engine::Camera> _camera3D;
};

/// Keeps an element that lies in front of or behind the plane of a canvas seen by a perspective camera at the size
/// and place on the screen that its layout gives it: it is scaled and pushed outward along the view rays. The
/// element's parent stays where it is in the hierarchy.
class UIProjectFixer : public engine::Script {
    QZ_TYPE(UIProjectFixer, engine::Script, "QZFrame.UIProjectFixer")

public:
    void Fix();

protected:
    void Start() override { Fix(); }
    void LateUpdate() override { Fix(); }

private:
    /// The canvas nearest above the parent, found on first use.
    Ref<engine::Canvas> _rootCanvas;
};

/// Keeps its object over a target that another camera sees, with an offset. It removes itself once anything it
/// needs is gone, so SetTarget is called in the frame that it is added.
class FollowBehaviour : public engine::Script {
    QZ_TYPE(FollowBehaviour, engine::Script, "QZFrame.FollowBehaviour")

public:
    /// The follower of the object, added when missing.
    static Ref<FollowBehaviour> Get(const Ref<engine::GameObject>& go);
    static void Remove(const Ref<engine::GameObject>& go);

    /// Each camera is the first, in drawing order, that sees the layer of its object.
    void SetTarget(const Ref<engine::GameObject>& target, engine::Vector2 offset = {});

    engine::Vector2 _offset{0};

protected:
    void Awake() override { _followTrsf = GetTransform(); }
    void LateUpdate() override;

private:
    Ref<engine::Transform> _followTrsf;
    Ref<engine::Camera> _followCamera;
    Ref<engine::Transform> _targetTrsf;
    Ref<engine::Camera> _targetCamera;
};

/// Turns its object as a camera is turned, after each frame.
class FollowCameraDir : public engine::Script {
    QZ_TYPE(FollowCameraDir, engine::Script, "QZFrame.FollowCameraDir")

public:
    static void Describe(TypeBuilder<FollowCameraDir>& type);

    /// The main camera when none is set.
    Ref<engine::Camera> CameraTrack;

protected:
    void LateUpdate() override;
};

/// An anchor that an object is attached to: the object glides to the anchor's place (and, if asked, its rotation),
/// once per frame before the interface is drawn.
class AnimTarget : public engine::Script {
    QZ_TYPE(AnimTarget, engine::Script, "QZFrame.AnimTarget")

public:
    static void Describe(TypeBuilder<AnimTarget>& type);

    Ref<engine::GameObject> target;
    /// A point in the anchor's own space; zero for the anchor itself.
    engine::Vector3 Offset{0};
    float animPosSpeed = 5;
    float animRotationSpeed = 5;
    bool enablePositionAnim = true;
    engine::Vector3 targetPosition{0};
    bool enableRotationAnim = false;
    engine::Quaternion targetRotation;

    /// Attaches the object, keeping its place in the world; without position or rotation animation it takes the
    /// anchor's at once. A missing object is ignored.
    void SetTarget(const Ref<engine::GameObject>& go);
    void MoveTargetAtOnce();
    engine::Vector3 AnchorPosition() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate();
};

/// Operations on UI rectangles.
class UIRectUtils {
public:
    /// The rectangle's extent on the screen from 0 to 1, from its lower left to its upper right corner. The canvas is
    /// the one above it when none is given.
    static engine::Rect RectTransformToViewportSpace(const Ref<engine::RectTransform>& element,
                                                     Ref<engine::Canvas> canvas = nullptr);
    /// Makes the rectangle fill its parent.
    static void FillRectTransform(const Ref<engine::RectTransform>& target);
};

}  // namespace qz

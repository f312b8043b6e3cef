/*
 * Ties objects to canvases, cameras and other objects by recomputing their transforms, mostly once
 * per frame. The camera placement and the depth correction both rest on perspective geometry and
 * do nothing without a perspective camera. The follower goes from world to screen through one
 * camera and back through another, while the anchor keeps its own record of the gliding pose.
 * References are looked up when first needed or when a target is set, and each user checks them
 * before use.
 */
#include "widgets/layout/ui3d/UIProjection.h"

#include "engine/platform/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "frame/assets/resource/ExternalPrefab.h"
#include "widgets/render/blur/BlurCapture.h"

namespace qz {

using namespace engine;

namespace {

bool IsPerspective(const Ref<Camera>& camera) {
    return camera && !camera->orthographic;
}

Ref<Camera> FirstCameraSeeing(int layer) {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->Sees(layer)) return camera;
    }
    // With no such camera the follower gets null and removes itself at its next LateUpdate.
    return nullptr;
}

}  // namespace

void UICamera3D::Describe(TypeBuilder<UICamera3D>& type) {
    type.Field("canvas", &UICamera3D::canvas);
}

void UICamera3D::Awake() {
    _camera3D = GetComponent<Camera>();
    if (!canvas) canvas = GetComponentInParent<Canvas>(true);
}

float UICamera3D::calcuDistance(const Ref<Canvas>& canvas, float fieldOfView) {
    const Ref<Camera> camera = canvas->WorldCamera();
    const float half =
        camera ? camera->orthographicSize : canvas->GetRectTransform()->GetRect().height * canvas->ScaleFactor() * 0.5f;
    // The field of view is turned from degrees into radians for tan. A half height of 5 at 60
    // degrees gives 5 / 0.577, a distance of about 8.66.
    return half / std::tan(fieldOfView * 0.5f * 0.017453292f);
}

void UICamera3D::Update() {
    if (!canvas || !IsPerspective(_camera3D)) return;
    const Vector3 place = canvas->GetTransform()->Position();
    // Steps back along the fixed kForward, not along the canvas's own axis, so turning the canvas
    // does not move the camera around it.
    GetTransform()->SetPosition(place - calcuDistance(canvas, _camera3D->fieldOfView) * kForward);
    GetTransform()->SetLocalRotation({});
}

// Only the element's local z is an input; its scale, x and y are overwritten on every run. They
// are derived from the parent's position and never from their own last values, so running this
// each frame does not add up.
void UIProjectFixer::Fix() {
    const Ref<Transform>& parent = GetTransform()->Parent();
    if (!parent) return;
    // The nearest canvas: its plane is the one that the parent is laid out in.
    if (!_rootCanvas) _rootCanvas = parent->GetComponentInParent<Canvas>(true);
    if (!_rootCanvas) return;
    const Ref<Camera> camera = _rootCanvas->WorldCamera();
    if (!IsPerspective(camera)) return;
    // The parent is measured in the canvas's space where it is, so that it keeps its own parent and place among
    // its siblings.
    const Ref<Transform>& space = _rootCanvas->GetTransform();
    const Vector3 laidOut = space->InverseTransformPoint(parent->Position());
    const float z = GetTransform()->LocalPosition().z;
    const Vector3 eye = camera->GetTransform()->Position();
    const float toPlane = glm::distance(eye, space->Position());
    // An eye lying in the canvas's plane would make the division below divide by zero.
    if (toPlane <= 0) return;
    // How many times farther from the eye the element's depth is than the plane. With the plane 10
    // away and the element 5 behind it, b is 15 / 10 = 1.5.
    const float b = glm::distance(eye, space->TransformPoint({0, 0, z})) / toPlane;
    GetTransform()->SetLocalScale(Vector3(b));
    // The position is relative to the parent, so the parent's own place is taken off again: laid
    // out at x 100 with b 1.5, the element moves 150 - 100 = 50 outward.
    GetTransform()->SetLocalPosition({laidOut.x * b - laidOut.x, laidOut.y * b - laidOut.y, z});
}

Ref<FollowBehaviour> FollowBehaviour::Get(const Ref<GameObject>& go) {
    return go->GetOrAddComponent<FollowBehaviour>();
}

void FollowBehaviour::Remove(const Ref<GameObject>& go) {
    if (const Ref<FollowBehaviour> follower = go ? go->GetComponent<FollowBehaviour>() : nullptr) Destroy(follower);
}

void FollowBehaviour::SetTarget(const Ref<GameObject>& target, Vector2 offset) {
    _offset = offset;
    _targetTrsf = target ? target->GetTransform() : nullptr;
    // Both cameras are chosen here once. If a layer changes later, SetTarget must be called again
    // for the choice to follow.
    _followCamera = FirstCameraSeeing(GetGameObject()->layer);
    _targetCamera = target ? FirstCameraSeeing(target->layer) : nullptr;
}

void FollowBehaviour::LateUpdate() {
    // Checked each frame, because a target or camera may be destroyed at any time. A null target
    // passed to SetTarget ends the follower here too.
    if (!_followTrsf || !_followCamera || !_targetTrsf || !_targetCamera) {
        Console::Error(
            "FollowBehaviour :: UpdateFollow :((_followTrsf == null) || (_followCamera == null) || (_targetTrsf == "
            "null) || (_targetCamera == null))");
        Destroy(this);
        return;
    }
    const Vector3 screen = _targetCamera->WorldToScreenPoint(_targetTrsf->Position());
    // The screen point supplies x and y only. The depth is the follower's distance from its own
    // camera, since the target's depth belongs to the other camera.
    const float depth = glm::distance(_followCamera->GetTransform()->Position(), _followTrsf->Position());
    _followTrsf->SetPosition(_followCamera->ScreenToWorldPoint({screen.x, screen.y, depth}));
    const Vector3 local = _followTrsf->LocalPosition();
    // The offset is in the parent's local units and is added after the placement, which starts
    // afresh from the target each frame, so it does not accumulate. Local z is held at 0.
    _followTrsf->SetLocalPosition({local.x + _offset.x, local.y + _offset.y, 0});
}

void FollowCameraDir::Describe(TypeBuilder<FollowCameraDir>& type) {
    type.Field("CameraTrack", &FollowCameraDir::CameraTrack);
}

void FollowCameraDir::LateUpdate() {
    // A camera found here is kept until it is gone; while there is none, the search repeats each
    // frame and the rotation stays as it is.
    if (!CameraTrack) CameraTrack = Camera::Main();
    if (CameraTrack) GetTransform()->SetRotation(CameraTrack->GetTransform()->Rotation());
}

void AnimTarget::Describe(TypeBuilder<AnimTarget>& type) {
    type.Field("target", &AnimTarget::target);
    type.Field("Offset", &AnimTarget::Offset);
    type.Field("animPosSpeed", &AnimTarget::animPosSpeed);
    type.Field("animRotationSpeed", &AnimTarget::animRotationSpeed);
    type.Field("enablePositionAnim", &AnimTarget::enablePositionAnim);
    type.Field("enableRotationAnim", &AnimTarget::enableRotationAnim);
    type.Method("SetTarget", &AnimTarget::SetTarget);
    type.Method("MoveTargetAtOnce", &AnimTarget::MoveTargetAtOnce);
}

Vector3 AnimTarget::AnchorPosition() const {
    const Ref<Transform>& anchor = GetTransform();
    // Compares the squared length, so an offset shorter than 0.00001 counts as none.
    return glm::dot(Offset, Offset) < 1e-10f ? anchor->Position() : anchor->TransformPoint(Offset);
}

void AnimTarget::SetTarget(const Ref<GameObject>& go) {
    if (!go) return;
    target = go;
    const Ref<Transform>& anchor = GetTransform();
    const Ref<Transform>& moved = go->GetTransform();
    // The glide starts from the object's present world pose, or from the anchor's for a part that
    // is not animated.
    targetPosition = enablePositionAnim ? moved->Position() : AnchorPosition();
    targetRotation = enableRotationAnim ? moved->Rotation() : anchor->Rotation();
    moved->SetParent(anchor, true);
    if (!enablePositionAnim) moved->SetPosition(AnchorPosition());
    if (!enableRotationAnim) moved->SetRotation(anchor->Rotation());
}

// Moves both position and rotation, whatever the two enable flags say. The recorded pose then
// equals the anchor's, so Animate has nothing left to close until the anchor moves.
void AnimTarget::MoveTargetAtOnce() {
    targetPosition = AnchorPosition();
    targetRotation = GetTransform()->Rotation();
    if (target) target->GetTransform()->SetPositionAndRotation(targetPosition, targetRotation);
}

void AnimTarget::Start() {
    // A target set before the start goes through the same attachment as one given by code, which
    // records its pose and parents it.
    if (target) SetTarget(target);
}

void AnimTarget::OnEnable() {
    CanvasUpdate::Scaling() += {this, &AnimTarget::Animate};
}

void AnimTarget::OnDisable() {
    // Must mirror the subscription in OnEnable, or a disabled anchor would go on moving its
    // object.
    CanvasUpdate::Scaling() -= {this, &AnimTarget::Animate};
}

void AnimTarget::Animate() {
    if (!target) return;
    const Ref<Transform>& moved = target->GetTransform();
    const float frame = Time::DeltaTime();
    if (enablePositionAnim) {
        const Vector3 goal = AnchorPosition();
        // The gap is taken from the recorded world position, not the object's current one: as a
        // child, the object has already been carried along by the anchor, which would hide the
        // lag.
        const Vector3 apart = glm::abs(goal - targetPosition);
        if (apart.x > 0.001f || apart.y > 0.001f || apart.z > 0.001f) {
            // Closes a share of the gap per frame: 0.02 s at speed 5 covers 0.1 of it, so 10 units
            // apart shrink to 9. The clamp makes a long frame of 0.5 s land on the goal instead of
            // overshooting it.
            targetPosition += (goal - targetPosition) * Clamp01(frame * animPosSpeed);
            moved->SetPosition(targetPosition);
        }
    }
    if (enableRotationAnim) {
        const Quaternion goal = GetTransform()->Rotation();
        const Vector4 apart = glm::abs(Vector4(goal.x, goal.y, goal.z, goal.w) -
                                       Vector4(targetRotation.x, targetRotation.y, targetRotation.z, targetRotation.w));
        if (apart.x > 0.001f || apart.y > 0.001f || apart.z > 0.001f || apart.w > 0.001f) {
            // Takes the same clamped share of the remaining turn, starting from the recorded
            // rotation.
            targetRotation = glm::slerp(targetRotation, goal, Clamp01(frame * animRotationSpeed));
            moved->SetRotation(targetRotation);
        }
    }
}

Rect UIRectUtils::RectTransformToViewportSpace(const Ref<RectTransform>& element, Ref<Canvas> canvas) {
    if (!canvas) canvas = element->GetComponentInParent<Canvas>(true);
    return blur::ViewportRect(element, canvas);
}

void UIRectUtils::FillRectTransform(const Ref<RectTransform>& target) {
    ExternalPrefab::FillRectTransform(target);
}

}  // namespace qz

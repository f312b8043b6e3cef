/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. The
 * conversions meet in camera space, where z is the distance ahead: WorldToCameraMatrix leads
 * there, and ExtentAt gives half the view's size at a distance, which scales x and y to the range
 * from -1 to 1. PixelRect ties the viewport to the target's pixels and, through Aspect, sets the
 * view's width.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

std::vector<Ref<Camera>>& EnabledCameras() {
    static Immortal<std::vector<Ref<Camera>>> cameras;
    return *cameras;
}

/// Zero along an axis on which the divisor is.
Vector2 Divide(Vector2 a, Vector2 b) {
    return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y};
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearClipPlane", &Camera::nearClipPlane);
    type.Field("farClipPlane", &Camera::farClipPlane);
    type.Field("depth", &Camera::depth);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("renderType", &Camera::renderType);
    type.Field("renderPostProcessing", &Camera::renderPostProcessing);
    type.Field("clearMode", &Camera::clearMode);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("rect", &Camera::rect);
    type.Field("targetTexture", &Camera::targetTexture);
}

// Sorts the shared list in place at each call, since `depth` can change at any time. The reference
// is to the live list, which enabling or disabling a camera alters; All returns a copy.
const std::vector<Ref<Camera>>& Camera::Sorted() {
    std::ranges::sort(EnabledCameras(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        const std::weak_ordering order = std::weak_order(a->depth, b->depth);
        return order != 0 ? order < 0 : a->enabledAt_ < b->enabledAt_;
    });
    return EnabledCameras();
}

std::vector<Ref<Camera>> Camera::All() {
    return Sorted();
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Sorted()) {
        if (camera->GetGameObject()->tag == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    static std::int64_t enablings = 0;
    // A camera that is enabled again gets a higher number and so moves behind the others of equal
    // depth.
    enabledAt_ = ++enablings;
    EnabledCameras().emplace_back(this);
    RenderPipeline::JoinFrameLoop();
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

// Copies the fields that Camera itself declares and leaves inherited ones alone.
// `customWorldToCamera` is not among the fields in Describe, so it is copied by hand, as any other
// field left out there would have to be.
void Camera::CopyFrom(const Camera& other) {
    for (const Member* field : TypeOf<Camera>().AuthoredMembers()) {
        if (field->declaringType == &TypeOf<Camera>()) field->Set(*this, field->Get(const_cast<Camera&>(other)));
    }
    customWorldToCamera = other.customWorldToCamera;
    GetTransform()->SetPositionAndRotation(other.GetTransform()->Position(), other.GetTransform()->Rotation());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    if (customWorldToCamera) return *customWorldToCamera;
    const Transform& transform = *GetTransform();
    // The translation applies to a point first, then the inverse rotation. For an unrotated camera
    // at z -10, the world's origin lands at z 10.
    return glm::translate(glm::mat4_cast(glm::inverse(transform.Rotation())), -transform.Position());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    // A frustum is given by its edges on the near plane; for an orthographic camera the distance
    // makes no difference.
    const Vector2 extent = ExtentAt(nearClipPlane);
    const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return project(-extent.x, extent.x, -extent.y, extent.y, nearClipPlane, farClipPlane);
}

// With a field of view of 60 degrees, the half height at distance 10 is 10 * tan(30°), about 5.77,
// and an aspect of 2 makes the half width about 11.55.
Vector2 Camera::ExtentAt(float distance) const {
    return Vector2(Aspect(), 1) *
           (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2)));
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? targetTexture->Area().Size() : Screen::Get().Size();
    const Vector2 min = glm::clamp(rect.Min(), 0.f, 1.f);
    // The part outside the target is cut off, and the upper corner never falls below the lower
    // one. On a target 720 wide, x 0.5 with width 1 covers pixels 360 to 720.
    return Rect::FromMinMax(min * size, glm::clamp(rect.Max(), min, Vector2(1)) * size);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty viewport counts as square, which avoids a division by zero.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = MultiplyPoint(WorldToCameraMatrix(), world);
    // At distance 0 a perspective view has no extent, and Divide then puts the point at the
    // viewport's centre, 0.5.
    return {Divide(seen, ExtentAt(seen.z)) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // The reverse of WorldToViewportPoint. In perspective, z 0 gives the camera's own position
    // whatever x and y are.
    const Vector3 seen((Vector2(viewport) * 2.f - 1.f) * ExtentAt(viewport.z), viewport.z);
    return MultiplyPoint(glm::inverse(WorldToCameraMatrix()), seen);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    return {Divide(Vector2(screen) - pixels.Min(), pixels.Size()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(viewport) * pixels.Size(), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector2 offset = Vector2(ScreenToViewportPoint({screen, 0})) * 2.f - 1.f;
    const Matrix4x4 toWorld = glm::inverse(WorldToCameraMatrix());
    // Orthographic rays all run parallel to the view. In perspective the ray leads through the
    // point's place at distance 1; the viewport's centre has offset (0, 0) and gives straight
    // ahead.
    const Vector3 direction = orthographic ? kForward : Vector3(offset * ExtentAt(1), 1);
    return {MultiplyPoint(toWorld, {offset * ExtentAt(nearClipPlane), nearClipPlane}),
            Normalized(glm::mat3(toWorld) * direction)};
}

void Camera::Render() {
    RenderPipeline::Render(this);
}

}  // namespace qz::engine

/*
 * Casts the screen point as a ray onto the rectangle's plane and carries the hit into the
 * rectangle's own space to test it. Containment builds on the local point and the local point on
 * the world point, so a miss in the first step comes out as none or false. Without a camera,
 * screen coordinates serve directly as world coordinates.
 */
#include "engine/ui/canvas/RectTransformUtility.h"

namespace qz::engine {

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Ref<Camera>& camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
    const Matrix4x4& matrix = rect.LocalToWorld();
    const Vector3 normal = glm::cross(Vector3(matrix[0]), Vector3(matrix[1]));
    // Solves for the ray length at which the offset from the rectangle's origin is perpendicular
    // to the normal. A ray parallel to the plane, or a zero normal from a rectangle scaled to
    // nothing, divides by zero; the infinity or NaN that results is what the finite test below
    // turns into none.
    const float distance = glm::dot(Vector3(matrix[3]) - ray.origin, normal) / glm::dot(ray.direction, normal);
    // The overlay shows what lies on either side of its plane.
    if (!std::isfinite(distance) || (camera && distance < 0)) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Ref<Camera>& camera) {
    const auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) return std::nullopt;
    return Vector2(rect.InverseTransformPoint(*world));
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Ref<Camera>& camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Ref<Camera>& camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Bounds RectTransformUtility::BoundsIn(const Transform& space, const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    // Starting from a real corner rather than from zero keeps the origin out of a box that does
    // not reach it.
    Vector3 min = space.InverseTransformPoint(corners[0]);
    Vector3 max = min;
    for (const Vector3& corner : corners) {
        const Vector3 local = space.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace qz::engine

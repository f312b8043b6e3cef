/*
 * Answers ray queries by testing the ray against each enabled collider in turn, with no spatial
 * index. Colliders enter a shared list when enabled and leave it when disabled, and the queries
 * walk that list, filter by layer and distance and sort what was hit. The shapes compute their
 * hits in world units, and their distances hold for a ray direction of length one.
 */
#include "engine/physics/Collider.h"

#include "runtime/Immortal.h"
#include "runtime/StableSort.h"

namespace qz::engine {
namespace {

// In the order of enabling, which decides between hits at equal distance.
std::vector<Collider*>& EnabledColliders() {
    static Immortal<std::vector<Collider*>> colliders;
    return *colliders;
}

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::center);
}

void Collider::OnEnable() {
    EnabledColliders().push_back(this);
}

void Collider::OnDisable() {
    std::erase(EnabledColliders(), this);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Field("size", &BoxCollider::size);
}

Bounds BoxCollider::GetBounds() const {
    const Matrix4x4& matrix = GetTransform()->LocalToWorld();
    Bounds bounds{MultiplyPoint(matrix, center), {}};
    // Each matrix column is a box axis in the world, scale included. Adding the absolute parts
    // gives the extent of the turned box: a cube of size 2 turned 45 degrees about y is 1.41 +
    // 1.41 = 2.83 wide in x.
    for (int axis = 0; axis < 3; ++axis) bounds.size += glm::abs(Vector3(matrix[axis]) * size[axis]);
    return bounds;
}

// Cuts the ray with the three pairs of faces and keeps the latest entry and the earliest exit. For
// a unit box at the origin and a ray from z = -5 along +z, enter is 4.5, leave is 5.5 and the
// normal is -z.
std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray) {
    // Turned but not scaled, so that distances stay true and a flat box is still hit.
    const Transform& transform = *GetTransform();
    const Vector3 origin = transform.InverseTransformDirection(ray.origin - transform.TransformPoint(center));
    const Vector3 direction = transform.InverseTransformDirection(ray.direction);
    const Vector3 half = glm::abs(size * transform.LossyScale()) * 0.5f;
    float enter = -Physics::kEndless;
    float leave = Physics::kEndless;
    Vector3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            // A ray parallel to these faces either misses altogether or is not limited by them;
            // dividing by its zero direction would be meaningless.
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float facing = direction[axis] > 0 ? -1.f : 1.f;
        leave = std::min(leave, (-facing * half[axis] - origin[axis]) / direction[axis]);
        if (const float face = (facing * half[axis] - origin[axis]) / direction[axis]; face > enter) {
            enter = face;
            normal = {};
            normal[axis] = facing;
        }
    }
    // A negative entry means that the ray starts inside or the box lies behind it. Equality
    // passes, which is how a flat box is hit.
    if (enter < 0 || enter > leave) return std::nullopt;
    return RaycastHit{this, enter, ray.GetPoint(enter), transform.TransformDirection(normal)};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Field("radius", &SphereCollider::radius);
}

Bounds SphereCollider::GetBounds() const {
    // With radius 0.5 and scale (1, -3, 2) the radii are 0.5, 1.5 and 1, so the box is 3 wide.
    const Vector3 radii = glm::abs(GetTransform()->LossyScale() * radius);
    return {GetTransform()->TransformPoint(center), Vector3(2 * std::max({radii.x, radii.y, radii.z}))};
}

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray) {
    const Bounds bounds = GetBounds();
    const float worldRadius = bounds.size.x / 2;
    const float closest = glm::dot(bounds.center - ray.origin, ray.direction);
    const float miss = glm::distance(ray.GetPoint(closest), bounds.center);
    if (miss > worldRadius) return std::nullopt;
    // Pythagoras gives half the chord: with radius 0.5, closest 5 and miss 0.3, it is 0.4 and the
    // ray enters at 4.6.
    const float enter = closest - std::sqrt(worldRadius * worldRadius - miss * miss);
    if (enter < 0) return std::nullopt;
    return RaycastHit{this, enter, ray.GetPoint(enter), Normalized(ray.GetPoint(enter) - bounds.center)};
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : EnabledColliders()) {
        // The shift binds before the final "&": layer 3 passes a mask of 8. Masking with 31 keeps
        // the shift within the width of the int.
        if (!(layerMask >> (collider->GetGameObject()->layer & 31) & 1)) continue;
        if (const auto hit = collider->Raycast(ray); hit && hit->distance <= maxDistance) hits.push_back(*hit);
    }
    StableSort(hits, [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace qz::engine

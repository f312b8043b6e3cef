#pragma once

#include "engine/scene/GameObject.h"

namespace qz::engine {

class Collider;

/// Where a ray enters a collider, in the world.
struct RaycastHit {
    Ref<Collider> collider;
    float distance = 0;
    Vector3 point;
    Vector3 normal;
};

/// A shape that rays hit. A ray that starts inside it does not.
class Collider : public Behaviour {
    QZ_TYPE(Collider, Behaviour, "Engine.Collider")

public:
    static void Describe(TypeBuilder<Collider>& type);

    /// In the object's own space.
    Vector3 center;

    /// The box around it in the world.
    virtual Bounds GetBounds() const = 0;
    virtual std::optional<RaycastHit> Raycast(const Ray& ray) = 0;

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
    QZ_TYPE(BoxCollider, Collider, "Engine.BoxCollider")

public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 size{1};

    Bounds GetBounds() const override;
    std::optional<RaycastHit> Raycast(const Ray& ray) override;
};

/// Stays a sphere: its radius follows the largest of the object's scales.
class SphereCollider : public Collider {
    QZ_TYPE(SphereCollider, Collider, "Engine.SphereCollider")

public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float radius = 0.5f;

    Bounds GetBounds() const override;
    std::optional<RaycastHit> Raycast(const Ray& ray) override;
};

/// Rays against the enabled colliders whose objects are on a layer of the mask.
class Physics {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    /// Nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kEndless, int layerMask = ~0);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kEndless, int layerMask = ~0);
};

}  // namespace qz::engine

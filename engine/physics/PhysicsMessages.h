#pragma once

#include "engine/physics/Collider.h"

namespace qz::engine {

/// A 2D shape. It only carries its settings: nothing moves or collides it.
class Collider2D : public Behaviour {
    QZ_TYPE(Collider2D, Behaviour, "Engine.Collider2D")

public:
    static void Describe(TypeBuilder<Collider2D>& type);

    Vector2 offset{0};
    bool isTrigger = false;
};

struct ContactPoint {
    Vector3 point{0};
    Vector3 normal{0};
    float separation = 0;
};

/// One contact of two 3D bodies, as told to one of them.
struct Collision {
    /// The other collider and its object.
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Vector3 relativeVelocity{0};
    Vector3 impulse{0};
    std::vector<ContactPoint> contacts;
};

struct ContactPoint2D {
    Vector2 point{0};
    Vector2 normal{0};
    float separation = 0;
};

struct Collision2D {
    Ref<Collider2D> collider;
    /// The collider of the object told.
    Ref<Collider2D> otherCollider;
    Ref<GameObject> gameObject;
    Vector2 relativeVelocity{0};
    std::vector<ContactPoint2D> contacts;
};

/// A character controller that ran into a collider while it moved.
struct ControllerColliderHit {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Vector3 point{0};
    Vector3 normal{0};
    Vector3 moveDirection{0};
    float moveLength = 0;
};

enum class MouseMessage { Down, Drag, Enter, Exit, Over, Up, UpAsButton };

/// Delivers contact, joint, particle and mouse notifications to the components of an active object, as a simulation
/// or an input layer would. A component that fails is logged and the others still get it.
class PhysicsMessages {
public:
    enum class Contact { Enter, Stay, Exit };

    static void SendCollision(const Ref<GameObject>& object, Contact contact, const Collision& collision);
    static void SendCollision2D(const Ref<GameObject>& object, Contact contact, const Collision2D& collision);
    static void SendTrigger(const Ref<GameObject>& object, Contact contact, const Ref<Collider>& other);
    static void SendTrigger2D(const Ref<GameObject>& object, Contact contact, const Ref<Collider2D>& other);
    static void SendControllerColliderHit(const Ref<GameObject>& object, const ControllerColliderHit& hit);
    static void SendJointBreak(const Ref<GameObject>& object, float breakForce);
    static void SendParticleCollision(const Ref<GameObject>& object, const Ref<GameObject>& other);
    static void SendMouse(const Ref<GameObject>& object, MouseMessage message);
};

}  // namespace qz::engine

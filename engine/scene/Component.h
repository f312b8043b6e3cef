#pragma once

#include "engine/scene/LiveCounter.h"
#include "engine/scene/SceneElement.h"

namespace qz::engine {

class Camera;
class Collider;
class Collider2D;
class RenderTexture;
struct Collision;
struct Collision2D;
struct ControllerColliderHit;

/// Class mark: adding the component first adds one of this type when the object has none.
class RequireComponent : public Attribute {
public:
    explicit RequireComponent(const Type& required) : type(&required) {}

    const Type* type;
};

/// A part of a scene object. What leaves a callback is logged, and the engine goes on.
class Component : public SceneElement {
    QZ_TYPE(Component, SceneElement, "Engine.Component")

public:
    /// The object's name.
    const std::string& Name() const final;
    void SetName(std::string name) final;

    /// How many components of any class are in memory, live or destroyed and not yet freed.
    static int LiveCount() { return LiveCounter<Component>::Count(); }

    // Notifications reach the created components of active objects, enabled or not.
    virtual void OnBeforeTransformParentChanged() {}
    /// Also when the parent of an ancestor changed.
    virtual void OnTransformParentChanged() {}
    /// A child came, went or changed its place.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Raised on the object of a camera while it draws: before it picks what it sees, before it draws, once it has
    // drawn into `source` (also `destination`: what is written there is what shows), and at its end.
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& /*source*/,
                               const std::shared_ptr<RenderTexture>& /*destination*/) {}
    virtual void OnPostRender() {}
    // Raised on the object of a renderer: before a camera that sees it draws, and when the first camera comes to
    // see it or the last one stops.
    virtual void OnWillRenderObject() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    /// An animator on the object has applied its clips for the frame.
    virtual void OnAnimatorMove() {}
    /// Sent through Animator::DispatchIK.
    virtual void OnAnimatorIK(int /*layerIndex*/) {}

    // Contacts, sent through PhysicsMessages; the engine simulates none.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerStay(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerExit(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerEnter2D(const Ref<Collider2D>& /*other*/) {}
    virtual void OnTriggerStay2D(const Ref<Collider2D>& /*other*/) {}
    virtual void OnTriggerExit2D(const Ref<Collider2D>& /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    virtual void OnJointBreak(float /*breakForce*/) {}
    virtual void OnParticleCollision(const Ref<GameObject>& /*other*/) {}

    // The mouse over a collider of the object, sent through PhysicsMessages.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

protected:
    Component() = default;

    /// The creation callback: runs once, as soon as the component is on an active object.
    virtual void Awake() {}
    /// Runs only when Awake has. The component and its object are still live during the call.
    virtual void OnDestroy() {}
    /// Runs instead of OnDestroy when the component goes without ever having been on an active object.
    virtual void OnDiscard() {}

    /// Whether Awake has returned and destruction has not begun.
    bool IsAwake() const { return stage_ == Stage::Awake; }
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Behaviour;

    enum class Stage : std::uint8_t { New, Waking, Awake, Ended };

    /// Runs the callbacks that bring the component in line with its object. A callback may change anything, so
    /// this looks only at the present state and does nothing when repeated.
    void Synchronize();
    /// Runs the last callbacks; false when that has been done before.
    bool End();
    virtual void SynchronizeEnabled() {}
    virtual void OnAwakeFailed() {}
    virtual void StopOwnRoutines() {}

    Stage stage_ = Stage::New;
    [[no_unique_address]] LiveCounter<Component> counted_;
};

}  // namespace qz::engine

/*
 * Turns physics and mouse events into calls of the matching Component notifications, made through
 * GameObject::Notify. The caller supplies the receiving object and the event data; nothing is
 * detected, stored or queued here. The contact senders share one template that picks the
 * notification for the phase, while the others name theirs directly or look it up. A null receiver
 * is ignored throughout.
 */
#include "engine/physics/PhysicsMessages.h"

namespace qz::engine {
namespace {

// Record is deduced from the event data, so the three member pointers must take exactly that type;
// this also selects the right overload when a notification has several. A sender passes them in
// the order enter, stay, exit, and swapping two would compile but deliver the wrong phase.
template <class Record>
void SendContact(const Ref<GameObject>& object, PhysicsMessages::Contact contact, const Record& record,
                 void (Component::*enter)(const Record&), void (Component::*stay)(const Record&),
                 void (Component::*exit)(const Record&)) {
    if (!object) return;
    using enum PhysicsMessages::Contact;
    // Anything other than Enter or Stay counts as an exit.
    const auto notification = contact == Enter ? enter : contact == Stay ? stay : exit;
    object->Notify([&](Component& component) { (component.*notification)(record); });
}

}  // namespace

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
    type.Field("offset", &Collider2D::offset);
    type.Field("isTrigger", &Collider2D::isTrigger);
}

void PhysicsMessages::SendCollision(const Ref<GameObject>& object, Contact contact, const Collision& collision) {
    SendContact(object, contact, collision, &Component::OnCollisionEnter, &Component::OnCollisionStay,
                &Component::OnCollisionExit);
}

void PhysicsMessages::SendCollision2D(const Ref<GameObject>& object, Contact contact, const Collision2D& collision) {
    SendContact(object, contact, collision, &Component::OnCollisionEnter2D, &Component::OnCollisionStay2D,
                &Component::OnCollisionExit2D);
}

// The record here is the reference to the other collider itself, without contact points or
// velocities.
void PhysicsMessages::SendTrigger(const Ref<GameObject>& object, Contact contact, const Ref<Collider>& other) {
    SendContact(object, contact, other, &Component::OnTriggerEnter, &Component::OnTriggerStay,
                &Component::OnTriggerExit);
}

void PhysicsMessages::SendTrigger2D(const Ref<GameObject>& object, Contact contact, const Ref<Collider2D>& other) {
    SendContact(object, contact, other, &Component::OnTriggerEnter2D, &Component::OnTriggerStay2D,
                &Component::OnTriggerExit2D);
}

void PhysicsMessages::SendControllerColliderHit(const Ref<GameObject>& object, const ControllerColliderHit& hit) {
    if (object) object->Notify([&](Component& component) { component.OnControllerColliderHit(hit); });
}

void PhysicsMessages::SendJointBreak(const Ref<GameObject>& object, float breakForce) {
    if (object) object->Notify([&](Component& component) { component.OnJointBreak(breakForce); });
}

void PhysicsMessages::SendParticleCollision(const Ref<GameObject>& object, const Ref<GameObject>& other) {
    if (object) object->Notify([&](Component& component) { component.OnParticleCollision(other); });
}

void PhysicsMessages::SendMouse(const Ref<GameObject>& object, MouseMessage message) {
    // Indexed by the value of MouseMessage, so the entries must stay in the order of that enum:
    // Exit is 3 and finds OnMouseExit. A new message needs its entry at the same position, since
    // the lookup does not check the range.
    static constexpr void (Component::* kNotifications[])() = {
        &Component::OnMouseDown, &Component::OnMouseDrag, &Component::OnMouseEnter,     &Component::OnMouseExit,
        &Component::OnMouseOver, &Component::OnMouseUp,   &Component::OnMouseUpAsButton};
    const auto notification = kNotifications[static_cast<int>(message)];
    if (object) object->Notify([&](Component& component) { (component.*notification)(); });
}

}  // namespace qz::engine

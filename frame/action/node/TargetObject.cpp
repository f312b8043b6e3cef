/*
 * Mirrors a scene object's placement and visibility. CombineGameObject reads the object once;
 * after that, data flows only outwards, from the setters through the Notify methods. Transform
 * writes go through LiveTransform, which uses the cached reference or looks it up again, and are
 * skipped when there is none. Values set while unbound therefore stay in the copy, and the next
 * binding overwrites them.
 */
#include "frame/action/node/TargetObject.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"

namespace qz {

using engine::Transform;
using engine::Vector3;

void TargetObject::CombineGameObject(const Ref<engine::GameObject>& obj) {
    m_gameObject = obj;
    // Must be cleared before LiveTransform, which would otherwise return the previous object's
    // transform.
    transform_ = nullptr;
    const Transform* source = LiveTransform();
    const Vector3 angles = source ? source->LocalEulerAngles() : Vector3(0);
    const Vector3 scale = source ? source->LocalScale() : Vector3(1);

    // Takes parents into account: an object that is active itself but sits under an inactive
    // parent is recorded as not visible.
    m_bVisible = !source || obj->ActiveInHierarchy();
    m_obPosition3D = source ? source->LocalPosition() : Vector3(0);
    m_obPosition = {m_obPosition3D.x, m_obPosition3D.y};
    m_fRotationX = angles.x;
    m_fRotationY = angles.y;
    m_fRotationZ = angles.z;
    // The 2D and the 3D copies start out equal and drift apart as their setters are used.
    m_fScaleX = m_fScaleX3D = scale.x;
    m_fScaleY = m_fScaleY3D = scale.y;
    m_fScaleZ3D = scale.z;
}

// The slow path of LiveTransform, taken when the cached reference yields nothing. It refills the
// cache, which is mutable so that const readers can do this.
[[gnu::cold]] Transform* TargetObject::FindTransform() const {
    // The object outlives its transform when it gains a rectangle.
    if (m_gameObject) transform_ = m_gameObject->GetTransform();
    return transform_.Get();
}

void TargetObject::SetPosition(CCPoint position) {
    m_obPosition = position;
    NotifyPosition(position.X, position.Y);
}

void TargetObject::SetPosition(float x, float y) {
    // The qualified name bypasses virtual dispatch, so an override of the point overload is not
    // reached from here.
    TargetObject::SetPosition(CCPoint(x, y));
}

void TargetObject::GetPosition(float& x, float& y) const {
    x = m_obPosition.X;
    y = m_obPosition.Y;
}

void TargetObject::SetPosition3D(Vector3 position) {
    m_obPosition3D = position;
    NotifyPosition3D(position.x, position.y, position.z);
}

void TargetObject::NotifyPosition(float x, float y) {
    // z is read back from the transform, not from m_obPosition3D, so a depth set elsewhere
    // survives: (1, 2, 5) moved to (3, 4) becomes (3, 4, 5).
    if (Transform* target = LiveTransform()) target->SetLocalPosition({x, y, target->LocalPosition().z});
}

void TargetObject::NotifyPosition3D(float x, float y, float z) {
    if (Transform* target = LiveTransform()) target->SetLocalPosition({x, y, z});
}

void TargetObject::NotifyScale(float x, float y) {
    if (Transform* target = LiveTransform()) target->SetLocalScale({x, y, target->LocalScale().z});
}

void TargetObject::NotifyScale3D(float x, float y, float z) {
    if (Transform* target = LiveTransform()) target->SetLocalScale({x, y, z});
}

void TargetObject::NotifyRotation(float x, float y, float z) {
    if (Transform* target = LiveTransform()) target->SetLocalEulerAngles({x, y, z});
}

void TargetObject::NotifyAlpha(float alpha) {
    if (m_gameObject) m_gameObject->GetOrAddComponent<engine::CanvasGroup>()->SetAlpha(alpha);
}

void TargetObject::NotifyVisible(bool visible) {
    // Compares the object's own flag, not the hierarchy's, since that is the one SetActive
    // changes.
    if (m_gameObject && m_gameObject->ActiveSelf() != visible) m_gameObject->SetActive(visible);
}

void TargetObject::NotifyTint(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (!m_gameObject) return;
    const engine::Color color{r / 255.f, g / 255.f, b / 255.f, 1};
    // The renderers are looked up on each call, so one added later keeps its colour until the next
    // tint.
    for (const auto& renderer : m_gameObject->GetComponentsInChildren<engine::CanvasRenderer>())
        renderer->SetColor(color);
}

}  // namespace qz

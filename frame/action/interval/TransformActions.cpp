/*
 * Supplies the node access for the straight-line actions and the whole of the quaternion action.
 * The Read functions run once at the start and decide which equivalent angle the motion begins
 * from, while the Write functions run at each step. CCQuaternionBy instead compares the node at
 * every step with the orientation it wrote last.
 */
#include "frame/action/interval/TransformActions.h"

namespace qz {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

Vector3 AnglesOf(const CCNode& node) {
    return {node.RotationX(), node.RotationY(), node.RotationZ()};
}

void SetAngles(CCNode& node, Vector3 angles) {
    node.SetRotationX(angles.x);
    node.SetRotationY(angles.y);
    node.SetRotationZ(angles.z);
}

}  // namespace

Vector3 CCRotateBy::Read(const CCNode& node) const {
    return AnglesOf(node);
}

void CCRotateBy::Write(CCNode& node, Vector3 angles) const {
    SetAngles(node, angles);
}

// std::fmod keeps the sign, so 725 becomes 5 and -450 becomes -90. Whole turns already on the node
// are thus not unwound on the way to the destination.
Vector3 CCRotateTo::Read(const CCNode& node) const {
    const Vector3 angles = AnglesOf(node);
    return {std::fmod(angles.x, 360.f), std::fmod(angles.y, 360.f), std::fmod(angles.z, 360.f)};
}

void CCRotateTo::Write(CCNode& node, Vector3 angles) const {
    SetAngles(node, angles);
}

void CCScaleTo::Write(CCNode& node, Vector2 scale) const {
    node.SetScaleX(scale.x);
    node.SetScaleY(scale.y);
}

void CCScaleTo3D::Write(CCNode& node, Vector3 scale) const {
    node.SetScaleX3D(scale.x);
    node.SetScaleY3D(scale.y);
    node.SetScaleZ3D(scale.z);
}

bool CCSkewTo::InitWithDuration(float duration, float x, float y) {
    amount_ = {x, y};
    return CCActionInterval::InitWithDuration(duration);
}

Vector2 CCSkewTo::Read(const CCNode& node) const {
    return {std::fmod(node.SkewX(), 180.f), std::fmod(node.SkewY(), 360.f)};
}

void CCSkewTo::Write(CCNode& node, Vector2 skew) const {
    node.SetSkewX(skew.x);
    node.SetSkewY(skew.y);
}

// From 20 to 300 the difference is 280, which becomes -80, so the skew ends at -60, the same angle
// as 300. A difference of exactly 180 is kept.
Vector2 CCSkewTo::DeltaFrom(Vector2 start) const {
    const auto shorter = [](float delta) { return delta > 180 ? delta - 360 : delta < -180 ? delta + 360 : delta; };
    return {shorter(amount_.x - start.x), shorter(amount_.y - start.y)};
}

void CCQuaternionBy::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    // Both start equal, so the first Update finds no foreign turn unless something has turned the
    // node in between.
    _startRotation = _previousPosition = engine::FromEuler(AnglesOf(*target));
}

void CCQuaternionBy::Update(float t) {
    if (!m_pTarget) return;
    // The product is what others have turned the node by since the last step. It goes into the
    // start rotation, so the end computed from it shifts too.
    _startRotation *= engine::FromEuler(AnglesOf(*m_pTarget)) * glm::inverse(_previousPosition);
    const Quaternion end = _startRotation * _rotation;
    // A quaternion and its negative are the same rotation, and a negative dot product means that
    // the blend would take the long way. With w = cos 135°, about -0.71, a rotation of 270 degrees
    // therefore runs as 90 degrees the other way.
    const float endWeight = glm::dot(_startRotation, end) < 0 ? -t : t;
    // A weighted sum of two unit quaternions is shorter than one, so it is normalized before it
    // serves as a rotation.
    _previousPosition = glm::normalize(_startRotation * (1 - t) + end * endWeight);
    const Vector3 angles = engine::ToEuler(_previousPosition);
    m_pTarget->SetRotation(angles.x, angles.y, angles.z);
}

}  // namespace qz

/*
 * Places a rectangle from its anchors, pivot, anchored position and size delta, and keeps the
 * local position and rect_ in step with them. Setters store the authored values and call
 * FollowParent, which derives the rest and passes a changed rectangle on to the children.
 * SetLocalPosition goes the other way and derives the anchored position. Both directions measure
 * from AnchorArea, so they must keep using the same formula.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace qz::engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    type.Field("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    type.Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Field("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    type.Field("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    type.Field("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin);
    type.Field("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax);
    // Described again so that it is set after the anchors.
    type.Field("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    const Vector2 min = rect_.Min();
    const Vector2 max = rect_.Max();
    return {{{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    auto corners = LocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    FollowParent();
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    // The base setter stores z without touching the anchored position. It must run here because
    // the next call does nothing when x and y are unchanged.
    Transform::SetLocalPosition({Vector2(LocalPosition()), position.z});
    SetAnchoredPosition(position);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    const Rect area = AnchorArea();
    // The inverse of FollowParent's formula. With a parent spanning -100 to 100 and both anchors
    // at 0, the reference point is -100, so a position of -70 gives an anchored position of 30.
    anchoredPosition_ = Vector2(position) - (area.Min() + area.Size() * pivot_);
    Transform::SetLocalPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) throw ArgumentOutOfRangeException("axis");
    Vector2 delta = sizeDelta_;
    // With anchors 200 apart, a size of 150 needs a delta of -50.
    delta[axis] = size - AnchorArea().Size()[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom;
    const bool isFarEdge = edge == Edge::Top || edge == Edge::Right;
    anchorMin_[axis] = anchorMax_[axis] = isFarEdge;
    sizeDelta_[axis] = size;
    // For the right edge, inset 10, size 50 and pivot 0.5 give -10 - 25 = -35, so the rectangle
    // spans -60 to -10 from that edge.
    anchoredPosition_[axis] = isFarEdge ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    FollowParent();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta_ = max - min;
    // Offsets 10 and -10 give a size delta of -20 and, with pivot 0.5, an anchored position of 10
    // - 10 = 0.
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    FollowParent();
}

void RectTransform::CopyPlacement(Transform& other) {
    Transform::CopyPlacement(other);
    const RectTransform* source = other.AsRect();
    // A plain source has no anchored position, so it is derived from the local position just
    // copied.
    if (!source) return SetLocalPosition(LocalPosition());
    pivot_ = source->pivot_;
    sizeDelta_ = source->sizeDelta_;
    anchoredPosition_ = source->anchoredPosition_;
    SetAnchors(source->anchorMin_, source->anchorMax_);
}

void RectTransform::FollowParent() {
    const Rect area = AnchorArea();
    const Vector2 size = area.Size() + sizeDelta_;
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    Transform::SetLocalPosition({area.Min() + area.Size() * pivot_ + anchoredPosition_, LocalPosition().z});
    // Children depend on this rectangle and not on where it lies, so a mere move stops here. The
    // new value must be stored before they read it through AnchorArea.
    if (std::exchange(rect_, rect) == rect) return;
    // By index, and only while this one lives: the children's components may react in any way.
    for (int i = 0; i < ChildCount() && !IsDestroyed(); ++i) children_[i]->FollowParent();
    if (GetGameObject()) GetGameObject()->Notify(std::mem_fn(&Component::OnRectTransformDimensionsChange));
}

void RectTransform::Reparent(const Ref<Transform>& parent, bool keepWorldPlacement) {
    Transform::Reparent(parent, keepWorldPlacement);
    if (keepWorldPlacement) {
        // Keeps the size under the new parent: a width of 100 between anchors now 300 apart gives
        // a delta of -200. The next line does the same for the position.
        sizeDelta_ = rect_.Size() - AnchorArea().Size();
        SetLocalPosition(LocalPosition());
    }
    FollowParent();
}

void RectTransform::Change(Vector2& setting, Vector2 value) {
    if (std::exchange(setting, value) != value) FollowParent();
}

Rect RectTransform::AnchorArea() const {
    const RectTransform* parent = Parent() ? Parent()->AsRect() : nullptr;
    // With this empty area the anchors have no effect: the size is the size delta and the position
    // the anchored position.
    if (!parent) return {};
    const Vector2 min = parent->rect_.Min() + parent->rect_.Size() * anchorMin_;
    const Vector2 size = parent->rect_.Size() * (anchorMax_ - anchorMin_);
    return {min.x, min.y, size.x, size.y};
}

}  // namespace qz::engine

#pragma once

#include "engine/scene/Transform.h"

namespace qz::engine {

/// A transform with a rectangle, placed by anchors in its parent's rectangle. Every view of it (anchored position,
/// local position, size, offsets) is up to date straight after a change to any other, or to an ancestor.
class RectTransform final : public Transform {
    QZ_TYPE(RectTransform, Transform, "Engine.RectTransform")

public:
    enum class Edge { Left, Right, Top, Bottom };

    static void Describe(TypeBuilder<RectTransform>& type);

    RectTransform* AsRect() override { return this; }

    /// In its own space, whose origin is the pivot.
    const Rect& GetRect() const { return rect_; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    /// Fractions of the parent's rectangle, and of its own. Setting one keeps anchored position and size delta.
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    void SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
    void SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }

    /// From the point between the anchors that corresponds to the pivot, to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector3 AnchoredPosition3D() const { return {anchoredPosition_, LocalPosition().z}; }
    void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition_, position); }
    void SetAnchoredPosition3D(Vector3 position);
    void SetLocalPosition(Vector3 position) override;

    /// The size less the distance between the anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 delta) { Change(sizeDelta_, delta); }
    /// `axis` is 0 for the width and 1 for the height.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors it to that edge of the parent.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// From the lower left anchor to the lower left corner, and likewise at the upper right.
    Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vector2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (1.f - pivot_); }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    void CopyPlacement(Transform& other) override;

private:
    void FollowParent() override;
    void Reparent(const Ref<Transform>& parent, bool keepWorldPlacement) override;
    void Change(Vector2& setting, Vector2 value);
    /// The part of the parent's rectangle between the anchors; a parent without a rectangle is a point.
    Rect AnchorArea() const;

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100};
    Rect rect_;
};

}  // namespace qz::engine

#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace qz::engine {

/// Lines its children up. Each gets its minimum size; then all grow evenly towards their preferred sizes; what room is
/// still left goes to the flexible ones.
class LinearLayoutGroup : public LayoutGroup {
    QZ_TYPE(LinearLayoutGroup, LayoutGroup, "Engine.LinearLayoutGroup")

public:
    static void Describe(TypeBuilder<LinearLayoutGroup>& type);

    float Spacing() const { return spacing_; }
    void SetSpacing(float value) { Change(spacing_, value); }
    /// Whether the group sizes the children, or takes them at the size that they have.
    bool ChildControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { Change(childControlWidth_, value); }
    bool ChildControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value) { Change(childControlHeight_, value); }
    /// Whether every child counts as flexible.
    bool ChildForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { Change(childForceExpandWidth_, value); }
    bool ChildForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { Change(childForceExpandHeight_, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { Measure(1); }
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth_ : childControlHeight_; }
    LayoutSizes SizesOf(const RectTransform& child, int axis) const;
    void Measure(int axis);
    void Arrange(int axis);
    void ArrangeAcross(int axis);
    void PlaceInCell(RectTransform& child, int axis, float position, float size) const;

    int mainAxis_;
    float spacing_ = 0;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
};

/// From left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
    QZ_TYPE(HorizontalLayoutGroup, LinearLayoutGroup, "Engine.HorizontalLayoutGroup")

public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// From top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
    QZ_TYPE(VerticalLayoutGroup, LinearLayoutGroup, "Engine.VerticalLayoutGroup")

public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace qz::engine

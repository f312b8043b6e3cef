#pragma once

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace qz::engine {

/// Whole units kept free along the edges of a rectangle.
struct RectOffset {
    QZ_STRUCT(RectOffset, "Engine.RectOffset")
    static void Describe(TypeBuilder<RectOffset>& type);

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

/// Base of the components that place the active children of their object.
class LayoutGroup : public LayoutBehaviour, public ILayoutElement, public ILayoutGroup {
    QZ_TYPE(LayoutGroup, LayoutBehaviour, "Engine.LayoutGroup", ILayoutElement, ILayoutGroup)

public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset value) { Change(padding_, value); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value) { Change(childAlignment_, value); }

    /// Gathers RectChildren: an override calls it, or GatherRectChildren, first.
    void CalculateLayoutInputHorizontal() override { GatherRectChildren(false); }
    LayoutSizes GetLayoutSizes(int axis) override { return At(sizes_, axis); }

    void OnTransformChildrenChanged() override { SetDirty(); }

protected:
    LayoutGroup() = default;

    /// The active children that no layout element keeps out.
    const std::vector<Ref<RectTransform>>& RectChildren() const { return children_; }
    /// Gathers RectChildren and, with `withWidths`, what each of them asks for across (RectChildWidths) in the same
    /// visit: a second walk over many children would read each of them from memory again.
    void GatherRectChildren(bool withWidths);
    /// Of each of RectChildren, in order, once gathered with widths; empty otherwise.
    const std::vector<LayoutSizes>& RectChildWidths() const { return widths_; }
    float PaddingOnAxis(int axis) const;
    /// The distance from the left or top edge at which content of that size, without padding, is aligned.
    float GetStartOffset(int axis, float size) const;
    /// Reports what the group itself asks for.
    void SetLayoutInputForAxis(LayoutSizes sizes, int axis) { At(sizes_, axis) = sizes; }
    /// Puts a child at a distance from the group's left or top edge, anchoring it to the upper left corner.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<Ref<RectTransform>> children_;
    std::vector<LayoutSizes> widths_;
    std::array<LayoutSizes, 2> sizes_;
};

}  // namespace qz::engine

/*
 * Sizes and places children in a row or column, one axis at a time. Measuring adds the children's
 * sizes up along the main axis and takes the largest across it, then stores the totals with the
 * base class. Arranging along the main axis reads those totals back, so an axis has to be measured
 * before it is arranged. Both passes take each child's sizes from the same helper, which keeps the
 * totals and the shares in step.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace qz::engine {

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type) {
    type.Field("spacing", &LinearLayoutGroup::spacing_, &LinearLayoutGroup::SetSpacing);
    type.Field("childControlWidth", &LinearLayoutGroup::childControlWidth_, &LinearLayoutGroup::SetChildControlWidth);
    type.Field("childControlHeight", &LinearLayoutGroup::childControlHeight_,
               &LinearLayoutGroup::SetChildControlHeight);
    type.Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth_,
               &LinearLayoutGroup::SetChildForceExpandWidth);
    type.Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight_,
               &LinearLayoutGroup::SetChildForceExpandHeight);
}

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    Measure(0);
}

// A child that the group does not size reports its present size as both minimum and preferred, so
// growth leaves it alone. Forced expansion still makes it flexible: its cell widens while the
// child keeps its size.
LayoutSizes LinearLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    const float own = child.GetRect().Size()[axis];
    LayoutSizes sizes = ControlsSize(axis) ? LayoutUtility::GetSizes(child, axis) : LayoutSizes{own, own, 0};
    if (axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

void LinearLayoutGroup::Measure(int axis) {
    const auto join = [&](float total, float one) { return axis == mainAxis_ ? total + one : std::max(total, one); };
    LayoutSizes total{0, 0, 0};
    for (const Ref<RectTransform>& child : RectChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred),
                 join(total.flexible, sizes.flexible)};
    }
    // Three children have two gaps; the clamp keeps an empty group from getting a negative one.
    const int gaps = axis == mainAxis_ ? std::max(CountOf(RectChildren()) - 1, 0) : 0;
    const float fixed = PaddingOnAxis(axis) + spacing_ * gaps;
    SetLayoutInputForAxis({total.min + fixed, total.preferred + fixed, total.flexible}, axis);
}

void LinearLayoutGroup::Arrange(int axis) {
    if (axis != mainAxis_) return ArrangeAcross(axis);
    const LayoutSizes total = LayoutGroup::GetLayoutSizes(axis);
    const float room = GetRectTransform()->GetRect().Size()[axis];
    const float spare = std::max(room - total.preferred, 0.f);
    const float share = total.flexible > 0 ? spare / total.flexible : 0;
    // The totals include padding and spacing, so they compare with the whole rectangle. Two
    // children of 20 to 50 with spacing 10 total 50 to 110; in a room of 80 growth is 0.5, and 35
    // + 10 + 35 fills it.
    const float growth = InverseLerp(total.min, total.preferred, room);
    const float used = total.flexible > 0 || spare == 0 ? room : total.preferred;
    float position = GetStartOffset(axis, used - PaddingOnAxis(axis));
    for (const Ref<RectTransform>& child : RectChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float size = Lerp(sizes.min, sizes.preferred, growth) + sizes.flexible * share;
        PlaceInCell(*child, axis, position, size);
        position += size + spacing_;
    }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
    const float room = GetRectTransform()->GetRect().Size()[axis] - PaddingOnAxis(axis);
    for (const Ref<RectTransform>& child : RectChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        // In a room of 100, a child of 20 to 60 gets 60, or 100 when flexible.
        const float size = Clamp(room, sizes.min, sizes.flexible > 0 ? room : sizes.preferred);
        PlaceInCell(*child, axis, GetStartOffset(axis, size), size);
    }
}

void LinearLayoutGroup::PlaceInCell(RectTransform& child, int axis, float position, float size) const {
    const float own = ControlsSize(axis) ? size : child.GetRect().Size()[axis];
    SetChildAlongAxis(child, axis, position + (size - own) * AlignmentOnAxis(ChildAlignment(), axis), own);
}

}  // namespace qz::engine

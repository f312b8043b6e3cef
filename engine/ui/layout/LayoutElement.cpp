/*
 * Hands out the stored sizes of one axis as they are, negative ones included.
 * LayoutUtility::GetSizes skips those, so each size is overridden independently.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace qz::engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout_, &LayoutElement::SetIgnoreLayout);
    type.Field("minWidth", &LayoutElement::minWidth_, &LayoutElement::SetMinWidth);
    type.Field("minHeight", &LayoutElement::minHeight_, &LayoutElement::SetMinHeight);
    type.Field("preferredWidth", &LayoutElement::preferredWidth_, &LayoutElement::SetPreferredWidth);
    type.Field("preferredHeight", &LayoutElement::preferredHeight_, &LayoutElement::SetPreferredHeight);
    type.Field("flexibleWidth", &LayoutElement::flexibleWidth_, &LayoutElement::SetFlexibleWidth);
    type.Field("flexibleHeight", &LayoutElement::flexibleHeight_, &LayoutElement::SetFlexibleHeight);
    type.Field("layoutPriority", &LayoutElement::layoutPriority_, &LayoutElement::SetLayoutPriority);
}

// With minWidth_ at -1 and preferredWidth_ at 200, only the preferred width is overridden; the
// minimum is left to the other elements on the object. Any axis other than 0 yields the heights.
LayoutSizes LayoutElement::GetLayoutSizes(int axis) {
    if (axis == 0) return {minWidth_, preferredWidth_, flexibleWidth_};
    return {minHeight_, preferredHeight_, flexibleHeight_};
}

}  // namespace qz::engine

/*
 * Sets the rectangle's size on one axis to the minimum or preferred size that LayoutUtility works
 * out from the enabled layout elements on the same object.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

namespace qz::engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit_, &ContentSizeFitter::SetHorizontalFit);
    type.Field("verticalFit", &ContentSizeFitter::verticalFit_, &ContentSizeFitter::SetVerticalFit);
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    // Leaves the present size alone on this axis.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = *GetRectTransform();
    const LayoutSizes sizes = LayoutUtility::GetSizes(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace qz::engine

/*
 * Lets the base fitter size the rectangle along an axis first, then works the fitted size out
 * again, clamps it and writes it over the base's result. Both axes share Bound, which takes the
 * axis number, its fit mode and its two limits.
 */
#include "widgets/layout/ContentSizeFitterWithMax.h"

namespace qz {

using namespace engine;

void ContentSizeFitterWithMax::Describe(TypeBuilder<ContentSizeFitterWithMax>& type) {
    type.Field("m_MaxWidth", &ContentSizeFitterWithMax::m_MaxWidth, &ContentSizeFitterWithMax::SetMaxWidth);
    type.Field("m_MinWidth", &ContentSizeFitterWithMax::m_MinWidth, &ContentSizeFitterWithMax::SetMinWidth);
    type.Field("m_MaxHeight", &ContentSizeFitterWithMax::m_MaxHeight, &ContentSizeFitterWithMax::SetMaxHeight);
    type.Field("m_MinHeight", &ContentSizeFitterWithMax::m_MinHeight, &ContentSizeFitterWithMax::SetMinHeight);
}

const Ref<RectTransform>& ContentSizeFitterWithMax::rectTransform() {
    // Looked up on first use and then kept, so Bound can dereference the result.
    if (!m_Rect) m_Rect = GetRectTransform();
    return m_Rect;
}

void ContentSizeFitterWithMax::SetLayoutHorizontal() {
    ContentSizeFitter::SetLayoutHorizontal();
    Bound(0, HorizontalFit(), m_MinWidth, m_MaxWidth);
}

void ContentSizeFitterWithMax::SetLayoutVertical() {
    ContentSizeFitter::SetLayoutVertical();
    Bound(1, VerticalFit(), m_MinHeight, m_MaxHeight);
}

void ContentSizeFitterWithMax::Bound(int axis, FitMode mode, float min, float max) {
    // The defaults of -1 end here, leaving the base fitter's size untouched.
    if (!(max > 0 || min > 0) || mode == FitMode::Unconstrained) return;
    RectTransform& rect = *rectTransform();
    const LayoutSizes sizes = LayoutUtility::GetSizes(rect, axis);
    float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    // With limits 100 and 300, a size of 50 becomes 100, 400 becomes 300, and 200 is written
    // unchanged.
    if (min > 0 && size < min)
        size = min;
    else if (max > 0 && size > max)
        size = max;
    rect.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace qz

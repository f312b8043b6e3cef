/*
 * Gives layout groups their shared steps: choosing which children take part, aligning the content
 * within the padding and placing a child. The list gathered in the horizontal input pass serves
 * the later passes too.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace qz::engine {

void RectOffset::Describe(TypeBuilder<RectOffset>& type) {
    type.Field("left", &RectOffset::left);
    type.Field("right", &RectOffset::right);
    type.Field("top", &RectOffset::top);
    type.Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding_, &LayoutGroup::SetPadding);
    type.Field("childAlignment", &LayoutGroup::childAlignment_, &LayoutGroup::SetChildAlignment);
}

void LayoutGroup::GatherRectChildren(bool withWidths) {
    children_.clear();
    widths_.clear();
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        RectTransform* rect = child->AsRect();
        bool takesPart = rect && child->GetGameObject()->ActiveInHierarchy();
        // A disabled LayoutElement is not visited, so its ignore flag has no effect.
        ForEachEnabled<LayoutElement>(*child, [&](LayoutElement& element) { takesPart &= !element.IgnoreLayout(); });
        if (!takesPart) continue;
        children_.emplace_back(rect);
        if (withWidths) widths_.push_back(LayoutUtility::GetSizes(*rect, 0));
    }
}

float LayoutGroup::PaddingOnAxis(int axis) const {
    return static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
}

float LayoutGroup::GetStartOffset(int axis, float size) const {
    // With a width of 300, padding of 10 on both sides and content of 100, 180 is spare, and
    // centred content starts at 10 + 90 = 100. Content that is too large makes this negative.
    const float spare = GetRectTransform()->GetRect().Size()[axis] - PaddingOnAxis(axis) - size;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
           spare * AlignmentOnAxis(childAlignment_, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    const Vector2 upperLeft{0, 1};
    // Read before the anchors move. Once they coincide, the size delta is the whole size, so the
    // other axis keeps its extent.
    Vector2 sizeDelta = child.GetRect().Size();
    sizeDelta[axis] = size;
    if (child.AnchorMin() != upperLeft || child.AnchorMax() != upperLeft) child.SetAnchors(upperLeft, upperLeft);
    child.SetSizeDelta(sizeDelta);
    Vector2 place = child.AnchoredPosition();
    // Positions count down from the top but y points up: position 10, size 40 and pivot 0.5 give
    // -30.
    place[axis] = axis == 0 ? position + size * child.Pivot().x : -position - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(place);
}

}  // namespace qz::engine

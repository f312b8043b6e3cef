#include "widgets/layout/FlowLayoutGroup.h"

#include <algorithm>
#include <ranges>

namespace qz {

using namespace engine;

void FlowLayoutGroup::Describe(TypeBuilder<FlowLayoutGroup>& type) {
    type.Field("Spacing", &FlowLayoutGroup::Spacing);
    type.Field("ChildForceExpandWidth", &FlowLayoutGroup::ChildForceExpandWidth);
    type.Field("ChildForceExpandHeight", &FlowLayoutGroup::ChildForceExpandHeight);
}

void FlowLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const float minWidth = GetGreatestMinimumChildWidth() + static_cast<float>(Padding().Horizontal());
    SetLayoutInputForAxis({minWidth, -1, -1}, 0);
}

void FlowLayoutGroup::CalculateLayoutInputVertical() {
    _layoutHeight = SetLayout(GetRectTransform()->GetRect().width, 1, true);
}

void FlowLayoutGroup::SetLayoutHorizontal() {
    SetLayout(GetRectTransform()->GetRect().width, 0, false);
}

void FlowLayoutGroup::SetLayoutVertical() {
    SetLayout(GetRectTransform()->GetRect().width, 1, false);
}

float FlowLayoutGroup::GetGreatestMinimumChildWidth() const {
    float greatest = 0;
    for (const Ref<RectTransform>& child : RectChildren())
        greatest = std::max(greatest, LayoutUtility::GetMinWidth(*child));
    return greatest;
}

float FlowLayoutGroup::SetLayout(float width, int axis, bool layoutInput) {
    const RectOffset padding = Padding();
    const float groupHeight = GetRectTransform()->GetRect().height;
    const float workingWidth = width - static_cast<float>(padding.Horizontal());
    const bool lower = IsLowerAlign();
    float y = static_cast<float>(lower ? padding.bottom : padding.top);
    float rowWidth = 0;
    float rowHeight = 0;
    const auto visit = [&](const Ref<RectTransform>& child) {
        const float childWidth = std::min(LayoutUtility::GetPreferredWidth(*child), workingWidth);
        const float childHeight = LayoutUtility::GetPreferredHeight(*child);
        if (!_rowList.empty()) rowWidth += Spacing;
        // A child is never wrapped off an empty row: one wider than the group stands alone.
        if (childWidth + rowWidth > workingWidth && !_rowList.empty()) {
            if (!layoutInput) {
                LayoutRow(rowWidth - Spacing, rowHeight, workingWidth, static_cast<float>(padding.left),
                          CalculateRowVerticalOffset(groupHeight, y, rowHeight), axis);
            }
            _rowList.clear();
            y += rowHeight + Spacing;
            rowWidth = 0;
            rowHeight = 0;
        }
        _rowList.push_back(child);
        rowWidth += childWidth;
        rowHeight = std::max(rowHeight, childHeight);
    };
    if (lower) {
        for (const Ref<RectTransform>& child : RectChildren() | std::views::reverse) visit(child);
    } else {
        for (const Ref<RectTransform>& child : RectChildren()) visit(child);
    }
    if (!layoutInput) {
        LayoutRow(rowWidth, rowHeight, workingWidth, static_cast<float>(padding.left),
                  CalculateRowVerticalOffset(groupHeight, y, rowHeight), axis);
    }
    _rowList.clear();
    const float total = y + rowHeight + static_cast<float>(lower ? padding.top : padding.bottom);
    if (layoutInput && axis == 1) SetLayoutInputForAxis({total, total, -1}, 1);
    return total;
}

float FlowLayoutGroup::CalculateRowVerticalOffset(float groupHeight, float yOffset, float currentRowHeight) const {
    if (IsLowerAlign()) return groupHeight - yOffset - currentRowHeight;
    if (IsMiddleAlign()) return yOffset + groupHeight / 2 - _layoutHeight / 2;
    return yOffset;
}

void FlowLayoutGroup::LayoutRow(float rowWidth, float rowHeight, float maxWidth, float xOffset, float yOffset,
                                int axis) {
    const float extra = maxWidth - rowWidth;
    float share = 0;
    float x = xOffset;
    if (ChildForceExpandWidth) {
        const auto flexible = std::ranges::count_if(
            _rowList, [](const Ref<RectTransform>& child) { return LayoutUtility::GetFlexibleWidth(*child) > 0; });
        if (flexible > 0) share = extra / static_cast<float>(flexible);
    } else if (IsCenterAlign()) {
        x += extra / 2;
    } else if (IsRightAlign()) {
        x += extra;
    }
    const auto place = [&](const Ref<RectTransform>& child) {
        float childWidth = LayoutUtility::GetPreferredWidth(*child);
        if (LayoutUtility::GetFlexibleWidth(*child) > 0) childWidth += share;
        childWidth = std::min(childWidth, maxWidth);
        const float childHeight = ChildForceExpandHeight ? rowHeight : LayoutUtility::GetPreferredHeight(*child);
        float top = yOffset;
        if (IsLowerAlign())
            top += rowHeight - childHeight;
        else if (IsMiddleAlign())
            top += (rowHeight - childHeight) / 2;
        if (axis == 0)
            SetChildAlongAxis(*child, 0, x, childWidth);
        else
            SetChildAlongAxis(*child, 1, top, childHeight);
        x += childWidth + Spacing;
    };
    // A lower alignment built its rows from the last child, so the reverse restores child order.
    if (IsLowerAlign()) {
        for (const Ref<RectTransform>& child : _rowList | std::views::reverse) place(child);
    } else {
        for (const Ref<RectTransform>& child : _rowList) place(child);
    }
}

}  // namespace qz

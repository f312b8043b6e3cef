/*
 * Packs children into wrapping rows, using one routine, SetLayout, both to measure and to place.
 * The passes build on each other: the horizontal input gathers the children and their widths, the
 * horizontal placement sets those widths, the vertical input reads the heights and measures the
 * total, and the vertical placement sets the heights. The sizes are shared through childSizes_,
 * while _rowList and rowIndices_ hold just the row in progress and are emptied after each run.
 */
#include "widgets/layout/FlowLayoutGroup.h"

#include <algorithm>

namespace qz {

using namespace engine;

void FlowLayoutGroup::Describe(TypeBuilder<FlowLayoutGroup>& type) {
    type.Field("Spacing", &FlowLayoutGroup::Spacing);
    type.Field("ChildForceExpandWidth", &FlowLayoutGroup::ChildForceExpandWidth);
    type.Field("ChildForceExpandHeight", &FlowLayoutGroup::ChildForceExpandHeight);
}

void FlowLayoutGroup::CalculateLayoutInputHorizontal() {
    GatherRectChildren(true);
    const std::vector<LayoutSizes>& widths = RectChildWidths();
    childSizes_.resize(widths.size());
    // Only the width is renewed. A height may still be from an earlier rebuild during the
    // horizontal placement, which does no harm to the x positions and widths set there.
    for (std::size_t i = 0; i < widths.size(); ++i) childSizes_[i].width = widths[i];
    // Child minimums of 40 and 70 with 10 of padding on each side give 90, so the child with the
    // largest minimum still fits.
    const float minWidth = GetGreatestMinimumChildWidth() + static_cast<float>(Padding().Horizontal());
    SetLayoutInputForAxis({minWidth, -1, -1}, 0);
}

void FlowLayoutGroup::CalculateLayoutInputVertical() {
    // The children's heights may follow the widths that the horizontal placement gave them.
    const std::vector<Ref<RectTransform>>& children = RectChildren();
    childSizes_.resize(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) childSizes_[i].height = LayoutUtility::GetSizes(*children[i], 1);
    // Kept because middle alignment needs the height of all rows before the first one is placed.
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
    for (const ChildSizes& sizes : childSizes_) greatest = std::max(greatest, sizes.width.min);
    return greatest;
}

float FlowLayoutGroup::SetLayout(float width, int axis, bool layoutInput) {
    const RectOffset padding = Padding();
    const float groupHeight = GetRectTransform()->GetRect().height;
    const float workingWidth = width - static_cast<float>(padding.Horizontal());
    const bool lower = IsLowerAlign();
    // For lower alignments y is measured upwards from the bottom edge, otherwise downwards from
    // the top.
    float y = static_cast<float>(lower ? padding.bottom : padding.top);
    float rowWidth = 0;
    float rowHeight = 0;
    const std::vector<Ref<RectTransform>>& children = RectChildren();
    childSizes_.resize(children.size());
    const auto visit = [&](std::size_t index) {
        const ChildSizes& sizes = childSizes_[index];
        const float childWidth = std::min(sizes.width.preferred, workingWidth);
        const float childHeight = sizes.height.preferred;
        // The gap is counted before the wrap test, so a row closed by that test has to give it
        // back. With a working width of 100, spacing 10 and widths 40, 30 and 30, the row grows to
        // 40, then 80; the third child would make it 120, so the row is laid out as 90 - 10 = 80
        // and the child starts the next one.
        if (!_rowList.empty()) rowWidth += Spacing;
        // A child is never wrapped off an empty row: one wider than the group stands alone.
        if (childWidth + rowWidth > workingWidth && !_rowList.empty()) {
            if (!layoutInput) {
                LayoutRow(rowWidth - Spacing, rowHeight, workingWidth, static_cast<float>(padding.left),
                          CalculateRowVerticalOffset(groupHeight, y, rowHeight), axis);
            }
            _rowList.clear();
            rowIndices_.clear();
            y += rowHeight + Spacing;
            rowWidth = 0;
            rowHeight = 0;
        }
        _rowList.push_back(children[index]);
        // Pushed and cleared together with _rowList, since LayoutRow pairs the two by position.
        rowIndices_.push_back(index);
        rowWidth += childWidth;
        rowHeight = std::max(rowHeight, childHeight);
    };
    const std::size_t count = children.size();
    // Lower alignments start with the last child, so the last children fill the bottom row and any
    // short row ends up on top.
    for (std::size_t i = 0; i < count; ++i) visit(lower ? count - 1 - i : i);
    // A row is closed in the loop only when a further child overflows it, so the last one is still
    // open here. Without children it is empty and nothing is placed.
    if (!layoutInput) {
        LayoutRow(rowWidth, rowHeight, workingWidth, static_cast<float>(padding.left),
                  CalculateRowVerticalOffset(groupHeight, y, rowHeight), axis);
    }
    _rowList.clear();
    rowIndices_.clear();
    // The padding of the starting edge is already in y. Two rows 20 high with spacing 10 and
    // padding 5 give 35 + 20 + 5 = 60.
    const float total = y + rowHeight + static_cast<float>(lower ? padding.top : padding.bottom);
    if (layoutInput && axis == 1) SetLayoutInputForAxis({total, total, -1}, 1);
    return total;
}

float FlowLayoutGroup::CalculateRowVerticalOffset(float groupHeight, float yOffset, float currentRowHeight) const {
    // Turns the distance from the bottom into one from the top: in a group 200 high, a row 20 high
    // at offset 5 starts at 175.
    if (IsLowerAlign()) return groupHeight - yOffset - currentRowHeight;
    // Shifts the whole block by half the free height: 200 high with 60 of rows moves an offset of
    // 5 to 75.
    if (IsMiddleAlign()) return yOffset + groupHeight / 2 - _layoutHeight / 2;
    return yOffset;
}

void FlowLayoutGroup::LayoutRow(float rowWidth, float rowHeight, float maxWidth, float xOffset, float yOffset,
                                int axis) {
    const float extra = maxWidth - rowWidth;
    float share = 0;
    float x = xOffset;
    // Expansion takes the place of column alignment, so a row without flexible children then
    // starts at the left. With 120 free and two flexible children, each gets 60 more.
    if (ChildForceExpandWidth) {
        const auto flexible = std::ranges::count_if(
            rowIndices_, [&](std::size_t index) { return childSizes_[index].width.flexible > 0; });
        if (flexible > 0) share = extra / static_cast<float>(flexible);
    } else if (IsCenterAlign()) {
        x += extra / 2;
    } else if (IsRightAlign()) {
        x += extra;
    }
    const auto place = [&](std::size_t index) {
        RectTransform& child = *_rowList[index];
        const ChildSizes& sizes = childSizes_[rowIndices_[index]];
        float childWidth = sizes.width.preferred;
        if (sizes.width.flexible > 0) childWidth += share;
        childWidth = std::min(childWidth, maxWidth);
        const float childHeight = ChildForceExpandHeight ? rowHeight : sizes.height.preferred;
        float top = yOffset;
        if (IsLowerAlign())
            top += rowHeight - childHeight;
        else if (IsMiddleAlign())
            top += (rowHeight - childHeight) / 2;
        // Both axes are worked out on each run but only the requested one is written, as the
        // heights are read after the widths are set.
        if (axis == 0)
            SetChildAlongAxis(child, 0, x, childWidth);
        else
            SetChildAlongAxis(child, 1, top, childHeight);
        x += childWidth + Spacing;
    };
    // A lower alignment built its rows from the last child, so the reverse restores child order.
    const std::size_t count = _rowList.size();
    for (std::size_t i = 0; i < count; ++i) place(IsLowerAlign() ? count - 1 - i : i);
}

}  // namespace qz

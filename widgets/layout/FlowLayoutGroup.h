#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace qz {

/// Lays its children out like words in a paragraph: left to right in rows that wrap at the group's width, rows stacked
/// from the top, or from the bottom for the lower alignments. It reports the height of all rows, so that a size fitter
/// can size the group.
class FlowLayoutGroup : public engine::LayoutGroup {
    QZ_TYPE(FlowLayoutGroup, engine::LayoutGroup, "QZFrame.FlowLayoutGroup")

public:
    static void Describe(TypeBuilder<FlowLayoutGroup>& type);

    /// Between neighbours in a row and between rows.
    float Spacing = 0;
    /// Flexible children share the free width of their row.
    bool ChildForceExpandWidth = false;
    /// Every child takes its row's height.
    bool ChildForceExpandHeight = false;

    bool IsCenterAlign() const { return Column() == 1; }
    bool IsRightAlign() const { return Column() == 2; }
    bool IsMiddleAlign() const { return Row() == 1; }
    bool IsLowerAlign() const { return Row() == 2; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    /// Builds the rows and returns their total height with padding; with `layoutInput` it only measures, and on axis
    /// 1 reports that height.
    float SetLayout(float width, int axis, bool layoutInput);
    /// The largest min width among the children as last measured, 0 without any.
    float GetGreatestMinimumChildWidth() const;

protected:
    /// The distance of a row's top from the group's top.
    float CalculateRowVerticalOffset(float groupHeight, float yOffset, float currentRowHeight) const;
    void LayoutRow(float rowWidth, float rowHeight, float maxWidth, float xOffset, float yOffset, int axis);

    /// From the last vertical measuring pass.
    float _layoutHeight = 0;
    /// The children of the row being built.
    std::vector<Ref<engine::RectTransform>> _rowList;

private:
    /// What a child asks for across and down.
    struct ChildSizes {
        engine::LayoutSizes width;
        engine::LayoutSizes height;
    };

    /// Of each of RectChildren, in order: across as asked in the horizontal input pass, down as asked in the vertical
    /// one. Each child is asked once per axis and rebuild, not once per row-building.
    std::vector<ChildSizes> childSizes_;
    /// Where the children of `_rowList` lie in `childSizes_`.
    std::vector<std::size_t> rowIndices_;

    int Column() const { return static_cast<int>(ChildAlignment()) % 3; }
    int Row() const { return static_cast<int>(ChildAlignment()) / 3; }
};

}  // namespace qz

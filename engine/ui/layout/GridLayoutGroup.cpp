/*
 * Lays children out in equal cells, with the number of cells per line taken from the constraint or
 * from the room in the rectangle. The horizontal pass reports widths and sizes the children
 * across; the vertical pass reports the height and then positions the children on both axes. The
 * order matters, because a flexible grid derives its rows from the width that the horizontal pass
 * has settled.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

namespace qz::engine {

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::cellSize_, &GridLayoutGroup::SetCellSize);
    type.Field("spacing", &GridLayoutGroup::spacing_, &GridLayoutGroup::SetSpacing);
    type.Field("startCorner", &GridLayoutGroup::startCorner_, &GridLayoutGroup::SetStartCorner);
    type.Field("startAxis", &GridLayoutGroup::startAxis_, &GridLayoutGroup::SetStartAxis);
    type.Field("constraint", &GridLayoutGroup::constraint_, &GridLayoutGroup::SetConstraint);
    type.Field("constraintCount", &GridLayoutGroup::constraintCount_, &GridLayoutGroup::SetConstraintCount);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const bool isFlexible = constraint_ == GridConstraint::Flexible;
    const int fewest = isFlexible ? 1 : Capacity(0);
    // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children ask
    // for 4 columns.
    const int preferred = isFlexible ? CeilToInt(std::sqrt(RectChildren().size())) : fewest;
    SetLayoutInputForAxis({PaddingOnAxis(0) + Extent(0, fewest), PaddingOnAxis(0) + Extent(0, preferred)}, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int rows = constraint_ == GridConstraint::FixedRowCount ? constraintCount_ : LinesOf(Capacity(0));
    const float height = PaddingOnAxis(1) + Extent(1, rows);
    SetLayoutInputForAxis({height, height}, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (const Ref<RectTransform>& child : RectChildren()) child->SetSizeWithCurrentAnchors(0, cellSize_.x);
}

void GridLayoutGroup::SetLayoutVertical() {
    const int along = static_cast<int>(startAxis_);
    // At least 1, since it divides below, and no more than the children, so that alignment works
    // on the cells in use: 2 children where 5 would fit are centred as 2.
    const int perLine = Clamp(Capacity(along), 1, std::max(CountOf(RectChildren()), 1));
    const auto orient = [&](int inLine, int line) {
        return along == 0 ? Vector2Int(inLine, line) : Vector2Int(line, inLine);
    };
    const Vector2Int cells = orient(perLine, LinesOf(perLine));
    for (int index = 0; const Ref<RectTransform>& child : RectChildren()) {
        const Vector2Int cell = orient(index % perLine, index / perLine);
        for (const int axis : {0, 1}) {
            // Bit 0 of the corner means right and bit 1 means lower: LowerLeft is 2, which mirrors
            // axis 1 only.
            const bool isMirrored = static_cast<int>(startCorner_) >> axis & 1;
            const int place = isMirrored ? cells[axis] - 1 - cell[axis] : cell[axis];
            const float start = GetStartOffset(axis, Extent(axis, cells[axis]));
            SetChildAlongAxis(*child, axis, start + (cellSize_[axis] + spacing_[axis]) * place, cellSize_[axis]);
        }
        ++index;
    }
}

int GridLayoutGroup::LinesOf(int cellsPerLine) const {
    const int count = CountOf(RectChildren());
    // Rounds up: 7 children at 3 per line take 6 / 3 + 1 = 3 lines.
    return count == 0 ? 0 : (count - 1) / cellsPerLine + 1;
}

int GridLayoutGroup::Capacity(int axis) const {
    if (constraint_ != GridConstraint::Flexible) {
        const int fixedAxis = constraint_ == GridConstraint::FixedRowCount;
        return axis == fixedAxis ? constraintCount_ : LinesOf(constraintCount_);
    }
    constexpr float kRounding = 0.001f;
    const float pitch = cellSize_[axis] + spacing_[axis];
    // The last cell needs no gap after it, so one spacing is added: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps a rounding error from losing a
    // cell that just fits.
    const float room = GetRectTransform()->GetRect().Size()[axis] - PaddingOnAxis(axis) + spacing_[axis] + kRounding;
    return pitch > 0 ? std::max(FloorToInt(room / pitch), 1) : std::numeric_limits<int>::max();
}

float GridLayoutGroup::Extent(int axis, int cells) const {
    return cells == 0 ? 0 : (cellSize_[axis] + spacing_[axis]) * cells - spacing_[axis];
}

}  // namespace qz::engine

#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace qz::engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
QZ_ENUM(GridCorner, "Engine.GridCorner", UpperLeft, UpperRight, LowerLeft, LowerRight)
enum class GridAxis { Horizontal, Vertical };
QZ_ENUM(GridAxis, "Engine.GridAxis", Horizontal, Vertical)
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
QZ_ENUM(GridConstraint, "Engine.GridConstraint", Flexible, FixedColumnCount, FixedRowCount)

/// Gives every child one size and puts them in rows or columns: as many as fit, or a fixed number.
class GridLayoutGroup : public LayoutGroup {
    QZ_TYPE(GridLayoutGroup, LayoutGroup, "Engine.GridLayoutGroup")

public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value) { Change(cellSize_, value); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 value) { Change(spacing_, value); }
    GridCorner StartCorner() const { return startCorner_; }
    void SetStartCorner(GridCorner value) { Change(startCorner_, value); }
    /// The axis along which the first line runs.
    GridAxis StartAxis() const { return startAxis_; }
    void SetStartAxis(GridAxis value) { Change(startAxis_, value); }
    GridConstraint Constraint() const { return constraint_; }
    void SetConstraint(GridConstraint value) { Change(constraint_, value); }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int value) { Change(constraintCount_, std::max(value, 1)); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    /// Only sizes the children: where they go may depend on the height, which is not final yet.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    int LinesOf(int cellsPerLine) const;
    /// How many cells the constraint, or else the rectangle, allows along an axis.
    int Capacity(int axis) const;
    float Extent(int axis, int cells) const;

    Vector2 cellSize_{100};
    Vector2 spacing_;
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace qz::engine

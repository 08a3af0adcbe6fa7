#pragma once

#include "sdk/core/layout/layout_group.h"

namespace KolbrinSdk {

// Cells of one size, filled from a corner row by row or column by column.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  // Flexible takes as many cells as fit.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  static void Describe(Fields<GridLayoutGroup>& fields);

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vec2 cellSize{100};
  Vec2 spacing{0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

 private:
  LayoutSizes CalculateLayoutInput(int axis) const override;
  void ApplyLayout(int axis) override;
  void PlaceCells();
  // The columns (axis 0) or rows (axis 1) that the grid has room for.
  int CellCount(int axis) const;
  int LinesFor(int cellsPerLine) const;
  float SpanOf(int axis, int cells) const;
};

}  // namespace KolbrinSdk

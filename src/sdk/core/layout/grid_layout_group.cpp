/*
 * Measures and places a grid of equal cells. Measuring derives the size of each axis from the
 * number of children and the constraint. Arranging axis 0 only sets the children's anchors and
 * size, and axis 1 then places them on both axes. The width has to be settled first, because the
 * rows of a flexible grid depend on the columns that fit into it.
 */
#include "sdk/core/layout/grid_layout_group.h"

namespace KolbrinSdk {
namespace {

// Lets a cell that fits exactly count despite rounding.
constexpr float FIT_TOLERANCE = 0.001f;

}  // namespace

REGISTER_TYPE(GridLayoutGroup);

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
  fields.Base<LayoutGroup>()
      .Optional("startCorner", &GridLayoutGroup::startCorner)
      .Optional("startAxis", &GridLayoutGroup::startAxis)
      .Optional("cellSize", &GridLayoutGroup::cellSize)
      .Optional("spacing", &GridLayoutGroup::spacing)
      .Optional("constraint", &GridLayoutGroup::constraint)
      .Optional("constraintCount", &GridLayoutGroup::constraintCount);
}

// Division rounded up: 7 children at 3 per line give 6 / 3 + 1 = 3 lines. Subtracting first also
// keeps the sum from overflowing when cellsPerLine is the largest int, which CellCount can return.
int GridLayoutGroup::LinesFor(int cellsPerLine) const {
  return rectChildren().empty() ? 0 : (Count(rectChildren()) - 1) / cellsPerLine + 1;
}

// There is one gap fewer than there are cells: 3 cells of 100 with a spacing of 10 span 110 * 3 -
// 10 = 320.
float GridLayoutGroup::SpanOf(int axis, int cells) const {
  return (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis];
}

int GridLayoutGroup::CellCount(int axis) const {
  if (constraint != Constraint::Flexible) {
    const int fixedAxis = constraint == Constraint::FixedColumnCount ? 0 : 1;
    const int fixedCount = std::max(constraintCount, 1);
    return axis == fixedAxis ? fixedCount : LinesFor(fixedCount);
  }
  const float pitch = cellSize[axis] + spacing[axis];
  // Cells that take up no room fit in any number, and the division below needs a positive pitch.
  if (pitch <= 0) return std::numeric_limits<int>::max();
  // The last cell needs no gap after it, so one spacing is added to the room: 320 inside the
  // padding gives 330 / 110 = 3 cells. The minimum of 1 keeps LinesFor from dividing by zero.
  return std::max(
      1, TruncateToInt((SizeOn(axis) - CombinedPadding(axis) + spacing[axis] + FIT_TOLERANCE) / pitch));
}

LayoutSizes GridLayoutGroup::CalculateLayoutInput(int axis) const {
  const auto sizeFor = [&](int cells) { return CombinedPadding(axis) + SpanOf(axis, cells); };
  if (constraint == Constraint::Flexible && axis == 0) {
    // The least width is one column and the preferred one makes the grid roughly square: 10
    // children ask for 4 columns.
    return {sizeFor(1), sizeFor(static_cast<int>(std::ceil(std::sqrt(Count(rectChildren()))))), -1};
  }
  const float size = sizeFor(constraint == Constraint::Flexible ? LinesFor(CellCount(0)) : CellCount(axis));
  return {size, size, -1};
}

void GridLayoutGroup::ApplyLayout(int axis) {
  if (axis == 1) return PlaceCells();
  // The children need their width before their height is measured.
  for (const Ref<Node>& child : rectChildren()) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(cellSize);
  }
}

void GridLayoutGroup::PlaceCells() {
  if (rectChildren().empty()) return;
  const int main = startAxis == Axis::Horizontal ? 0 : 1;
  const int cross = 1 - main;
  const int perLine = CellCount(main);

  std::array<int, 2> used{};
  // Only the cells in use count for alignment and mirroring: 2 children in a line with room for 5
  // are aligned as a block of 2.
  used[main] = std::min(perLine, Count(rectChildren()));
  used[cross] = std::min(CellCount(cross), LinesFor(perLine));
  const std::array mirrored{startCorner == Corner::UpperRight || startCorner == Corner::LowerRight,
                            startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight};

  for (int i = 0; i < Count(rectChildren()); ++i) {
    for (const int axis : {0, 1}) {
      int cell = axis == main ? i % perLine : i / perLine;
      // Counts from the far edge instead: with 3 cells in use, cell 0 moves to 2 and cell 2 to 0.
      if (mirrored[axis]) cell = used[axis] - 1 - cell;
      const float offset = (cellSize[axis] + spacing[axis]) * static_cast<float>(cell);
      Layout::PlaceFromEdge(*rectChildren()[i], axis, GetStartOffset(axis, SpanOf(axis, used[axis])) + offset,
                            cellSize[axis]);
    }
  }
}

}  // namespace KolbrinSdk

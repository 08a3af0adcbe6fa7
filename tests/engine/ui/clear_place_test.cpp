#include "engine/ui/clear_place.h"

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using ClearPlaceTest = EngineTest;

// A 10x10 subject at the origin, beside a wall of obstacles, on a board 100 wide.
TEST_F(ClearPlaceTest, TheShortestShiftGoesPastTheNearestEdgeAndStaysWithinBounds) {
  const Rect subject{{0, 0}, {10, 10}};
  const Rect board{{-100, -100}, {100, 100}};
  struct Case {
    const char* Name;
    std::vector<Rect> Obstacles;
    Rect Bounds;
    std::optional<Vec2> Expected;
  };
  const Case cases[] = {
      {"nothing in the way", {}, board, Vec2(0)},
      {"one just the gap away", {{{12, 0}, {20, 10}}}, board, Vec2(0)},
      {"one that touches", {{{10, 0}, {20, 10}}}, board, Vec2(-2, 0)},
      {"one over its right half", {{{5, -20}, {30, 30}}}, board, Vec2(-7, 0)},
      {"a gap too narrow between two", {{{-30, -20}, {4, 30}}, {{14, -20}, {40, 30}}}, board, Vec2(0, -32)},
      {"a gap wide enough between two", {{{-30, -20}, {4, 30}}, {{18, -20}, {40, 30}}}, board, Vec2(6, 0)},
      {"the near side out of bounds", {{{5, -20}, {30, 30}}}, {{0, -100}, {100, 100}}, Vec2(0, -32)},
      {"boxed in", {{{-2, -2}, {12, 12}}}, {{5, 5}, {5, 5}}, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const std::optional<Vec2> shift = ClearShift(subject, test.Obstacles, test.Bounds, 2);
    ASSERT_EQ(shift.has_value(), test.Expected.has_value());
    if (shift) EXPECT_LT(glm::distance(*shift, *test.Expected), 0.001f);
  }
}

}  // namespace
}  // namespace Engine

/*
 * Checks the search for the shortest shift that takes rectangles clear of obstacles, and the
 * gathering of the rectangles that a node tree visibly draws. The shift tests work on plain
 * numbers, with a gap of 2 to keep from each obstacle and bounds that limit where the subject may
 * go. The drawing test shows a template, runs a frame and compares the pieces with the nodes'
 * screen rectangles.
 */
#include "engine/ui/clear_place.h"

#include "tests/support/interface_test.h"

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
  // With a gap of 2, an obstacle from x = 5 lets the subject's right edge reach 3, a shift of -7.
  // Between two obstacles a subject 10 wide needs 14: 4 to 14 is too narrow, 4 to 18 just fits.
  // Where -32 on y is expected, +32 is equally short, so the choice between ties is pinned too.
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
    // Stops the test on a mismatch, so Expected holds a value wherever it is read below.
    ASSERT_EQ(shift.has_value(), test.Expected.has_value());
    if (shift) EXPECT_LT(glm::distance(*shift, *test.Expected), 0.001f);
  }
}

// Subjects that move together: the small one keeps off what the large one may cover.
TEST_F(ClearPlaceTest, SubjectsThatMoveTogetherKeepEachOffItsOwnObstacles) {
  const Rect small{{0, 0}, {10, 10}};
  const Rect large{{-10, -10}, {20, 20}};
  const Rect board{{-100, -100}, {100, 100}};
  const std::vector<Rect> nearSmall{{{12, 0}, {20, 10}}};
  const std::vector<Rect> onSmall{{{5, -20}, {30, 30}}};
  const std::vector<Rect> overLarge{{{-30, 15}, {40, 40}}};
  struct Case {
    const char* Name;
    std::vector<ClearOf> Keeps;
    std::optional<Vec2> Expected;
  };
  // In the third case the small one's right edge must come down to x = 3 and the large one's upper
  // edge to y = 13, so the shared shift is (-7, -7).
  const Case cases[] = {
      {"the large one alone", {{large, nearSmall}}, Vec2(-10, 0)},
      {"the small one off the same, the large one off nothing", {{large, {}}, {small, nearSmall}}, Vec2(0)},
      {"each off its own", {{small, onSmall}, {large, overLarge}}, Vec2(-7, -7)},
      {"the bounds hold the first's middle", {{large, {}}, {small, onSmall}}, Vec2(-7, 0)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const std::optional<Vec2> shift = ClearShift(test.Keeps, board, 2);
    ASSERT_EQ(shift.has_value(), test.Expected.has_value());
    if (shift) EXPECT_LT(glm::distance(*shift, *test.Expected), 0.001f) << shift->x << " " << shift->y;
  }
  // These bounds are a single point, which forces the large one's middle from (5, 5) to the
  // origin. That leaves the small one's right edge at 5, where 3 is required.
  const Rect narrow{{0, 0}, {0, 0}};
  EXPECT_FALSE(ClearShift(std::vector<ClearOf>{{large, {}}, {small, onSmall}}, narrow, 2));
}

using DrawnPiecesTest = InterfaceTest;

// A piece is what an outermost graphic that shows something holds; a clear touch surface, an empty label
// and anything faded out show nothing, and a piece within another adds nothing.
TEST_F(DrawnPiecesTest, EachOutermostGraphicThatShowsSomethingIsOnePieceWithAllThatItHolds) {
  // Tip reaches below Card, so their shared piece is larger than Card itself. Twin covers the same
  // rectangle as Name and so adds no piece.
  const Ref<Node> root = Show(R"({"name": "Root", "children": [
      {"name": "Card", "at": [-200, 0], "size": [100, 60], "Image": {}, "children": [
        {"name": "Tip", "at": [0, -60], "size": [40, 40], "Image": {}}]},
      {"name": "Surface", "at": [200, 0], "size": [100, 100], "Image": {"color": "clear"}, "children": [
        {"name": "Name", "size": [80, 30], "Label": {"text": "Forge"}},
        {"name": "Empty", "at": [0, 200], "size": [80, 30], "Label": {"text": ""}}]},
      {"name": "Faded", "at": [0, 300], "size": [50, 50], "CanvasGroup": {"alpha": 0}, "Image": {}},
      {"name": "Hidden", "active": false, "at": [0, -300], "size": [50, 50], "Image": {}},
      {"name": "Twin", "at": [200, 0], "size": [80, 30], "Image": {}}]})");
  Step();
  const auto rectOf = [&](const char* path) { return ScreenRectOf(*root->FindDeep(path)); };
  const Rect card = rectOf("Card");
  const Rect tip = rectOf("Card/Tip");
  const Rect cardAndTip{glm::min(card.Min, tip.Min), glm::max(card.Max, tip.Max)};
  const std::vector<Rect> pieces = DrawnPieces(*root);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], cardAndTip);
  EXPECT_EQ(pieces[1], rectOf("Surface/Name"));
}

}  // namespace
}  // namespace Engine

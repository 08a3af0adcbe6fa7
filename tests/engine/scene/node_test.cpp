/*
 * Checks the arithmetic of nodes: rotations, placement under a parent, rectangles with anchors,
 * and the order of siblings. The nodes are changed through their setters and read back at once,
 * with no frame between, so results must be current without a step.
 */
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using NodeTest = EngineTest;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST_F(NodeTest, EulerAnglesTurnAboutZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::FORWARD, IsNear(Axis::RIGHT));
  EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::FORWARD, IsNear(-Axis::UP));
  // Z first turns right into up, X turns up into forward, and Y turns forward into right again.
  // The reverse order would end at left.
  EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::RIGHT, IsNear(Axis::RIGHT));
  // The last case has a pitch of 90, where yaw and roll turn about the same axis. The result must
  // then put the whole turn into yaw and leave roll at 0.
  for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 0, 359), Vec3(90, 45, 0)}) {
    EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles));
  }
  // Here the direction and the up axis coincide, so up cannot settle the roll.
  EXPECT_THAT(LookRotation(Axis::UP) * Axis::FORWARD, IsNear(Axis::UP));
}

TEST_F(NodeTest, ANewParentKeepsEitherTheWorldPlacementOrTheLocalValues) {
  const Ref<Node> parent = Build(R"({"at": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
  const Ref<Node> stays = Build(R"({"at": [0, 0, 1]})");
  const Ref<Node> follows = Build(R"({"at": [0, 0, 1]})");
  stays->SetParent(parent);
  follows->SetParent(parent, Keep::LocalValues);
  EXPECT_THAT(stays->Position(), IsNear(Vec3(0, 0, 1)));
  EXPECT_THAT(stays->WorldScale(), IsNear(Vec3(1)));
  EXPECT_THAT(stays->Forward(), IsNear(Axis::FORWARD));
  // The local 0, 0, 1 turns to the right and doubles, which adds 2 to the parent's x of 10.
  EXPECT_THAT(follows->Position(), IsNear(Vec3(12, 0, 0)));

  parent->SetLocalPosition(Vec3(0));
  EXPECT_THAT(follows->Position(), IsNear(Vec3(2, 0, 0)));
  parent->SetLocalScale(0);
  // With a scale of zero no local position can reach this place. The result must be zero rather
  // than a division by it.
  follows->SetPosition({1, 2, 3});
  EXPECT_THAT(follows->LocalPosition(), IsNear(Vec3(0)));
  // The new parent is its own child, which would close a loop.
  EXPECT_THROW(parent->SetParent(stays), std::logic_error);
}

TEST_F(NodeTest, RectsFollowTheirParents) {
  const Ref<Node> panel = Build(R"({"size": [400, 200], "children": [
      {"name": "Bar", "anchor": "fill-top", "size": [0, 50], "margin": [10, 0, 30, 0], "at": [0, -5]},
      {"name": "Badge", "anchor": "bottom-right", "size": [20, 20], "at": [-4, 4]}]})");
  const Ref<Node> bar = panel->Find("Bar");
  // The panel spans -200 to 200 and -100 to 100. Margins of 10 left and 30 right give -190 to 170;
  // the top at 100 - 5 = 95 less the height of 50 gives 45. Corner 0 is bottom left and corner 2
  // top right.
  EXPECT_THAT(bar->WorldCorners()[0], IsNear(Vec3(-190, 45, 0)));
  EXPECT_THAT(bar->WorldCorners()[2], IsNear(Vec3(170, 95, 0)));

  panel->SetSize({600, 100});
  panel->SetPivot({0, 0});
  // The width follows the panel, 600 - 10 - 30. With the pivot at its corner the panel now starts
  // at 0, so the badge ends at 600 - 4 = 596.
  EXPECT_EQ(bar->Size(), Vec2(560, 50));
  EXPECT_THAT(panel->Find("Badge")->WorldCorners()[3], IsNear(Vec3(596, 4, 0)));
}

TEST_F(NodeTest, SiblingsKeepTheOrderTheyAreGiven) {
  const Ref<Node> row =
      Build(R"({"children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]})");
  // The index counts after the node is taken out: B C A D. Then come D B C A and D C A B.
  row->Find("A")->SetSiblingIndex(2);
  row->Find("D")->SetAsFirstSibling();
  row->Find("B")->SetAsLastSibling();
  std::string order;
  for (const Ref<Node>& child : row->Children()) order += child->Name();
  EXPECT_EQ(order, "DCAB");
}

}  // namespace
}  // namespace Engine

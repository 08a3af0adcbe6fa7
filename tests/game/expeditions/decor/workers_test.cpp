/*
 * Follows the island's decorative workers frame by frame: haulers from the pool, a porter between
 * two stacks, a climber on a rope and figures that potter about a prop. Short walks are checked at
 * moments worked out from the leg time. Endless movements are instead sampled over many seconds,
 * and the least and greatest values are held against bounds.
 */
#include "engine/render/ribbons.h"
#include "game/expeditions/decor/workers/pottering_workers.h"
#include "game/expeditions/decor/workers/rope_worker.h"
#include "game/expeditions/decor/workers/worker.h"
#include "game/expeditions/sites/expedition_site_building.h"
#include "tests/game/expeditions/decor/decor_test.h"

namespace Zund {
namespace {

class IslandWorkers : public DecorTest {
 protected:
  // From the origin to (0, 0, 4), in two seconds a leg.
  Ref<Node> SendWorker() {
    const Ref<Worker> worker = MainCanvas::Instance->Pool3D->Take<Worker>("Worker", nullptr);
    // The walk is described first, as DoAnimation starts it.
    worker->Target = {0, 0, 4};
    worker->TravelDuration = 2;
    worker->DoAnimation();
    return worker->GetNode();
  }

  // The least and the most that `measure` gives over some seconds.
  Vec2 RangeOf(double seconds, const std::function<float()>& measure) {
    // Starting from a first measurement, not from 0, keeps a value that never occurred out of the
    // range. `measure` runs twice a frame, so it must not change what it reads.
    Vec2 range(measure());
    for (int frame = 0; frame < seconds * 30; ++frame) {
      Step();
      range = {std::min(range.x, measure()), std::max(range.y, measure())};
    }
    return range;
  }

  static int Shown(const Ref<Node>& stack) {
    return static_cast<int>(
        std::ranges::count_if(stack->Children(), [](auto box) { return box->IsActiveSelf(); }));
  }
};

TEST_F(IslandWorkers, AHaulerCarriesOutReturnsEmptyHandedInTheOtherLaneAndGoesBackToThePool) {
  const Ref<Node> worker = SendWorker();
  RunFor(1);
  EXPECT_THAT(worker->Position(), IsNear(Vec3(0, 0, 2), 0.1f));
  EXPECT_TRUE(worker->FindDeep("Arms")->IsActiveSelf());
  EXPECT_FALSE(worker->FindDeep("Trail")->IsActiveSelf());

  // Three seconds in, the worker is halfway along its second leg: at z 2 again, but 0.2 to the
  // side.
  RunFor(2);
  EXPECT_THAT(worker->Position(), IsNear(Vec3(-0.2f, 0, 2), 0.15f));
  EXPECT_FALSE(worker->FindDeep("Arms")->IsActiveSelf());

  // 4.2 seconds are just past both legs. A tween left running could go on moving a worker that the
  // pool has handed out again.
  RunFor(1.2);
  EXPECT_FALSE(worker->IsActiveSelf());
  EXPECT_EQ(worker->Parent(), MainCanvas::Instance->Pool3D->GetNode());
  EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(IslandWorkers, AVideoBonusRestartsTheWalkAtDoubleSpeedWithATrailUntilItRunsOut) {
  const Ref<Node> worker = SendWorker();
  RunFor(3);
  // The worker is on its way back by now. The bonus puts it at the origin with legs of 1 second,
  // so half a second later it is at z 2.
  StackAds(1);
  RunFor(0.5);
  EXPECT_THAT(worker->Position(), IsNear(Vec3(0, 0, 2), 0.15f));
  EXPECT_TRUE(worker->FindDeep("Trail")->IsActiveSelf());

  // The end of the bonus starts the walk over as well: 0.5 of 2 seconds is a quarter of the way, z
  // 1.
  StackAds(0);
  RunFor(0.5);
  EXPECT_THAT(worker->Position(), IsNear(Vec3(0, 0, 1), 0.15f));
  EXPECT_FALSE(worker->FindDeep("Trail")->IsActiveSelf());
}

TEST_F(IslandWorkers, ThePorterLosesNoBoxAndTurnsRoundOnlyAtAFullStack) {
  const Ref<Node> depot = Instantiate("world/decor/Depot");
  const Ref<Node> a = depot->Find("StackA"), b = depot->Find("StackB");
  // Which stack begins with more is left open, so the counts are sorted. The sixth box is with the
  // porter.
  EXPECT_EQ(std::minmax({Shown(a), Shown(b)}), std::pair(2, 3));

  const Vec2 inStackA = RangeOf(60, [&] {
    // Checked at every sample, so a box lost or doubled for a single frame of a handover would
    // show.
    EXPECT_EQ(Shown(a) + Shown(b) + depot->FindDeep("BoxCarrier/Box")->IsActiveSelf(), 6);
    return Shown(a);
  });
  EXPECT_EQ(inStackA.x, 0);
  // The box that fills a stack is picked up again at once.
  EXPECT_EQ(inStackA.y, 5);
}

TEST_F(IslandWorkers, TheClimberHangsItsRopeFromTheNearestHookAndKeepsToIt) {
  const Ref<ExpeditionSiteBuilding> building = Instantiate("Meadow_1")->Get<ExpeditionSiteBuilding>();
  // From the prop at x 4 the first hook is about 6.7 away and the second 5, so taking the first in
  // the list would fail.
  building->RopeAttachPoints = {{-2, 3, 0}, {0, 3, 0}};
  const Ref<Node> prop = Instantiate("RopeWorker");
  // The prop is placed before Initialize, which picks the hook by distance.
  prop->SetPosition({4, 0, 0});
  prop->Get<RopeWorker>()->Initialize(building);

  const std::vector<Vec3>& rope = prop->GetInChildren<LineRenderer>()->Points;
  ASSERT_EQ(rope.size(), 13);
  EXPECT_THAT(rope.front(), IsNear(Vec3(0, 3, 0), 0.001f));
  // The straight middle would be (2, 1.5, 0). The rope passes 0.5 from it, so it hangs in a curve.
  EXPECT_THAT(rope[6], IsNear(Vec3(1.6f, 1.2f, 0), 0.001f));
  EXPECT_THAT(rope.back(), IsNear(Vec3(4, 0, 0), 0.001f));

  const Vec2 heights = RangeOf(40, [&] { return prop->Find("Climber")->Position().y; });
  EXPECT_GT(heights.y - heights.x, 1);
  EXPECT_LE(heights.y, 3.001f);
  EXPECT_GT(prop->Find("Climber")->Up().x, 0);
}

TEST_F(IslandWorkers, PotteringFiguresMoveWithinTheirBoundsRestWhileOffAndResume) {
  struct Case {
    const char* Template;
    const char* Figure;
    std::function<float(const Ref<Node>&)> Measure;
    Vec2 Bounds;
  };
  const auto x = [](const Ref<Node>& node) { return node->LocalPosition().x; };
  // A unit vector's y cannot exceed 1, so for the hammer only the lower bound is a real limit.
  const Case cases[] = {
      {"ExcavationPit", "BoxWorker", [](auto node) { return node->LocalPosition().y; }, {0.034f, 0.4f}},
      {"ScaffoldWorkers", "Hammer", [](auto node) { return node->Forward().y; }, {-0.2f, 1}},
      {"ScaffoldWorkers", "Hammerer", x, {-0.6f, 0.3f}},
      {"CoffeeStand", "Diner2", x, {-0.6f, -0.25f}},
      {"CoffeeStand", "WheelchairWorker", x, {2.5f, 3.6f}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Figure);
    const Ref<Node> prop = Instantiate(test.Template);
    const auto measure = [&] { return test.Measure(prop->FindDeep(test.Figure)); };
    // Lets the movement start, so that switching off interrupts it.
    RunFor(0.2);
    prop->SetActive(false);
    const Vec2 off = RangeOf(6, measure);
    // Exact equality: a figure that is off may not move at all.
    EXPECT_EQ(off.x, off.y);

    prop->SetActive(true);
    const Vec2 on = RangeOf(90, measure);
    // A third of the bounds counts as movement. For Diner2, whose bounds span 0.35, that is about
    // 0.12.
    EXPECT_GT(on.y - on.x, (test.Bounds.y - test.Bounds.x) / 3);
    EXPECT_GE(on.x, test.Bounds.x - 0.001f);
    EXPECT_LE(on.y, test.Bounds.y + 0.001f);
    prop->Destroy();
  }
}

}  // namespace
}  // namespace Zund

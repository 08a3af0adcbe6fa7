/*
 * Watches a bird, a leaping fish and a snapping plant over simulated time, and checks their places
 * and animation states. The bird tests share a helper that leaves the flock a single bird and a
 * single spot to stand on. Where a test waits for a movement to end it first lets the movement
 * begin, since a condition that already holds would pass at once.
 */
#include "engine/animation/animator.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/decor/wildlife/bird_deco.h"
#include "tests/game/expeditions/decor/decor_test.h"

namespace Zund {
namespace {

class IslandWildlife : public DecorTest {
 protected:
  // One bird at the origin, on ground of that size.
  Ref<BirdDeco> LoneBird(Vec2 ground) {
    Build(fmt::format(R"({{"NavigationSurface": {{"size": [{}, {}]}}}})", ground.x, ground.y));
    // SpawnBounds has neither width nor depth, so x 0 and z 0 are the only choice.
    const Ref<Node> flock = Build(R"({"BirdsDecoController": {"BirdsAmount": 1, "SpawnBounds": [0, 4, 0]}})");
    Step(2);
    return flock->GetInChildren<BirdDeco>();
  }

  void TapAt(Vec3 point) {
    // The event carries a screen point, so the place in the world is first projected through the
    // camera. The pause afterwards gives a startled bird time to take off.
    ExpeditionCameraController::OnExpeditionSceneClicked.Raise(
        Vec2(MainCanvas::Instance->UICamera->WorldToScreen(point)));
    RunFor(0.3);
  }
};

TEST_F(IslandWildlife, ABirdFleesANearTapOnlyAndLandsLevel) {
  const Ref<BirdDeco> bird = LoneBird({100, 100});
  const Ref<Node> node = bird->GetNode();
  EXPECT_THAT(node->Position(), IsNear(BirdDeco::ABOVE_GROUND, 0.001f));
  // At 3.5 units a tap is too far off to startle the bird and at 2.5 it is near enough, so the
  // limit lies between them.
  TapAt({-3.5f, 0.4f, 0});
  EXPECT_FALSE(bird->IsFlying());

  TapAt({-2.5f, 0.4f, 0});
  ASSERT_TRUE(bird->IsFlying());
  EXPECT_EQ(node->Get<Animator>()->CurrentState(), "rising");
  RunUntil([&] { return node->Position().y > 2; });
  RunUntil([&] { return !bird->IsFlying(); });

  // The tap was on the negative side of x, so a flight away from it ends on the positive side.
  EXPECT_GT(node->Position().x, 9);
  EXPECT_NEAR(node->Position().y, 0.4f, 0.001f);
  EXPECT_THAT(node->Up(), IsNear(Axis::UP, 0.001f));
  EXPECT_THAT(node->Get<Animator>()->CurrentState(), testing::AnyOf("idle", "eating"));
}

TEST_F(IslandWildlife, ABirdWithNoRoomAheadOrBehindFleesSideways) {
  // The ground is only 2 units wide along x and a flight covers more than 9, which leaves z.
  // Either direction will do, hence the absolute value below.
  const Ref<BirdDeco> bird = LoneBird({2, 100});
  bird->Escape({-1, 0, 0});
  RunFor(0.3);
  RunUntil([&] { return !bird->IsFlying(); });
  EXPECT_GT(std::abs(bird->GetNode()->Position().z), 9);
}

TEST_F(IslandWildlife, ARestedBirdMovesOnByItselfEvenToTheSpotItStandsOn) {
  const Ref<BirdDeco> bird = LoneBird({100, 100});
  RunFor(9);
  EXPECT_NE(bird->Get<Animator>()->CurrentState(), "rising");
  // The only spot within the spawn bounds is the one it stands on, so this flight has no length.
  // It must still end, and leave the bird where it was.
  RunUntil([&] { return bird->Get<Animator>()->CurrentState() == "rising"; }, 12);
  RunFor(0.5);
  EXPECT_FALSE(bird->IsFlying());
  EXPECT_THAT(bird->GetNode()->Position(), IsNear(BirdDeco::ABOVE_GROUND, 0.001f));
}

TEST_F(IslandWildlife, AFishLeapsToItsHeightSplashesOnTheSurfaceAndHidesUntilTheNextLeap) {
  // The last case has a landing effect but no launch effect, and then neither splash is made.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"SplashLaunch", "SplashLand", 2}, {"SplashLaunch", "", 1}, {"", "SplashLand", 0}};
  for (const auto& [launch, land, splashes] : cases) {
    // Equal ends fix the leap: from the surface at 5 it rises 2 to a peak of 7, every 3 seconds.
    const Ref<Node> pond = Build(fmt::format(R"({{"at": [0, 5, 0], "FishDeco": {{"HeightRange": [2, 2],
      "LoopTimeRange": [3, 3], "JumpDuration": 0.4, "LaunchVfx": "{}", "LandVfx": "{}"}}}})",
                                             launch, land));
    float highest = 0;
    // At 30 steps a second, 14 steps are 0.47 seconds, just past the jump of 0.4, so the fish is
    // already hidden.
    for (int frame = 0; frame < 14; ++frame) {
      Step();
      highest = std::max(highest, pond->Child(0)->Position().y);
    }
    EXPECT_NEAR(highest, 7, 0.1f);
    EXPECT_FALSE(pond->Child(0)->IsActiveSelf());
    ASSERT_EQ(pond->ChildCount(), 1 + splashes);
    for (int i = 1; i <= splashes; ++i) EXPECT_FLOAT_EQ(pond->Child(i)->Position().y, 5);

    // Together with the 0.47 seconds above this makes 3.17, just past the loop time.
    RunFor(2.7);
    EXPECT_TRUE(pond->Child(0)->IsActiveSelf());
  }
}

TEST_F(IslandWildlife, ThePlantSnapsAgainAndAgain) {
  const Ref<Animator> plant = Instantiate("SnappingPlant")->Get<Animator>();
  Step(2);
  const std::string resting = plant->CurrentState();
  // A single snap could belong to the plant's start; the second shows that it repeats.
  for (int snap = 0; snap < 2; ++snap) {
    RunUntil([&] { return plant->CurrentState() != resting; }, 16);
    RunUntil([&] { return plant->CurrentState() == resting; }, 5);
  }
}

}  // namespace
}  // namespace Zund

/*
 * Plays scripted races and reads back which virtual camera the player's team rig has live, then
 * drives a 3D camera controller on its own. The team camera tests begin a race, let game time
 * pass, change the team or call the camera, and compare the live camera's name, noise or picture.
 * The controller tests build the camera from JSON and measure how far it has moved from its
 * starting point at {4, 2, 0}. Since everything runs on game time, the waits are chosen to land
 * inside or just past a given phase.
 */
#include "engine/render/camera.h"
#include "engine/render/rig/camera_rig.h"
#include "game/runners/character/runner.h"
#include "game/runs/cameras/camera_3d_cinematics.h"
#include "game/runs/cameras/camera_3d_controller.h"
#include "game/runs/cameras/team_camera.h"
#include "tests/support/run_view_test.h"

namespace Zund {
namespace {

using Tools::RosterNames;

class TeamCameraTest : public RunViewTest {
 protected:
  // The long race time keeps the clock from ending a race while a test waits on the camera.
  void BeginQuietRace(int runners) { Begin({.Team = RosterNames(0, runners), .Seconds = 1000}); }
  static TeamCamera& Player() { return *PlayerTeamCamera::Instance; }
  // Null when no camera is live, as after ClearAll, so a test must have a race running before it
  // dereferences the result.
  static Ref<VirtualCamera> Live() { return Player().Get<CameraRig>()->Live(); }
};

TEST_F(TeamCameraTest, EveryRunGoesFromItsIntroThroughItsFramingsToTheOutro) {
  // The second pass shows that nothing is left of the first: the intro must be live again with its
  // path back near the start, although the last race ended on the outro.
  for (int run = 0; run < 2; ++run) {
    BeginQuietRace(4);
    EXPECT_FALSE(EnemyTeamCamera::Instance->IsActiveSelf());
    EXPECT_EQ(Live()->NodeName(), "Intro");
    EXPECT_LT(Live()->PathPosition, 0.2);
    Game.Wait(2);
    EXPECT_EQ(Live()->NodeName(), "Team4");
    Controller().KillLastRunner(TeamType::PLAYER);
    EXPECT_EQ(Live()->NodeName(), "Team3");
    Controller().ForcePlayerWinsGame();
    RunUntil([] { return Live()->NodeName() == "Outro"; });
    EXPECT_TRUE(View().IsLastObjectVisible(TeamType::PLAYER));
    // A call for the backwards camera must not displace the outro once it is live.
    Player().EnableBackwardsCamera();
    EXPECT_EQ(Live()->NodeName(), "Outro");
  }
  Controller().ClearAll();
  EXPECT_FALSE(Live());
}

TEST_F(TeamCameraTest, OverlappingShakesEndInTheCamerasOwnNoise) {
  BeginQuietRace(1);
  // This shake would last into the wait below, so the noise read after the intro also shows a
  // camera that the refused shake has not touched.
  Player().Shake(1, 2, 0);
  EXPECT_EQ(Live()->Noise, NoiseProfile{}) << "the intro is never shaken";
  Game.Wait(2);
  const NoiseProfile own = Live()->Noise;
  // The shakes overlap: the first runs from 0 to 0.2 s, the second from 0.1 to 0.3 s. At 0.2 s the
  // noise must still differ, and at 0.4 s it must be the camera's own. A second shake that took
  // the already shaken noise for the one to restore would leave the camera shaking.
  for (int shake = 0; shake < 2; ++shake) {
    Player().Shake(0.2f, 2, 0);
    Game.Wait(0.1);
    EXPECT_NE(Live()->Noise, own);
  }
  Game.Wait(0.2);
  EXPECT_EQ(Live()->Noise, own);
}

TEST_F(TeamCameraTest, ZoomAndEffectCamerasTakeOverAndHandBack) {
  BeginQuietRace(3);
  Game.Wait(2);
  Player().SetZoom(true);
  EXPECT_EQ(Live()->NodeName(), "Zoom3");
  // Zoom is still on here, so this shows that the backwards camera outranks it.
  Player().EnableBackwardsCamera();
  EXPECT_EQ(Live()->NodeName(), "Backwards");
  Player().DisableBackwardsCamera();

  // The runner falls while zoom stays requested. When the fast camera hands back, the framing must
  // fit the two who are left, hence Zoom2 and not the Zoom3 seen earlier.
  Controller().KillLastRunner(TeamType::PLAYER);
  Player().EnableFastCamera();
  Game.Wait(1);
  EXPECT_EQ(Live()->Follow, View().GetLastRunner(TeamType::PLAYER)->GetNode());
  EXPECT_EQ(Player().Camera()->FieldOfView, Live()->FieldOfView);
  EXPECT_TRUE(Player().Get<CameraRig>()->IsEnabled());
  Player().DisableFastCamera();
  EXPECT_EQ(Live()->NodeName(), "Zoom2");
}

TEST_F(TeamCameraTest, ZoomAndEffectCamerasKeepTheirRunnerInThePicture) {
  // Viewport coordinates run from 0 to 1 across the picture, and a positive z means in front of
  // the camera. The point tested lies half a unit above the runner's node, so it is on the body
  // and not at the feet.
  const auto isShown = [](const Ref<Runner>& runner) {
    const Vec3 at = Player().Camera()->WorldToViewport(runner->GetNode()->Position() + Axis::UP * 0.5f);
    return at.z > 0 && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
  };
  const std::tuple<const char*, Action, bool> shots[] = {
      {"zoom", [] { Player().SetZoom(true); }, true},
      {"backwards", [] { Player().EnableBackwardsCamera(); }, false},
      {"fast", [] { Player().EnableFastCamera(); }, false}};
  // The smallest and the largest team used here give the shortest and the longest line to frame.
  for (const int runners : {1, 5}) {
    BeginQuietRace(runners);
    Game.Wait(2);
    for (const auto& [name, takeOver, showsFront] : shots) {
      takeOver();
      Game.Wait(2.5);
      EXPECT_TRUE(isShown(showsFront ? View().GetFrontRunner(TeamType::PLAYER)
                                     : View().GetLastRunner(TeamType::PLAYER)))
          << name << " with " << runners;
      Player().DisableBackwardsCamera();
    }
  }
}

class Camera3DControllerTest : public GameTest {
 protected:
  void SetUp() override {
    // One step is taken before the camera is created. The noise intensities of 0 then keep it
    // still at rest, which is what lets the tests compare distances with exactly 0.
    Game.Step();
    Filming =
        Template::Parse(R"({ "at": [4, 2, 0], "rotation": [0, -90, 0], "Camera": { "textureSize": [8, 8] },
      "Camera3DController": { "HorizontalNoiseIntensity": 0, "VerticalNoiseIntensity": 0 } })")
            ->Instantiate()
            ->Get<Camera3DController>();
    Filming->GetNode()->KeepAcrossScenes();
  }
  // The new node becomes a child of the camera's node.
  Ref<Node> Make(std::string_view json) { return Template::Parse(json)->Instantiate(Filming->GetNode()); }
  float DistanceTo(Vec3 point) const { return glm::distance(Filming->GetNode()->Position(), point); }

  Ref<Camera3DController> Filming;
};

TEST_F(Camera3DControllerTest, FollowsATrapsCinematicThereAndBackAndShakesForAWhile) {
  const Ref<Node> trap = Make(R"({ "SimpleCamera3dObstacleCinematic": { "ChanceToAppear": 2,
    "TargetPosition": [1, 1, 5], "TimeToReachTarget": 0.5, "TimeToStayPut": 1, "TimeToLeaveTarget": 0.5 } })");
  // The cinematic takes 0.5 s to arrive, stays 1 s and takes 0.5 s to leave. A wait of 1 s
  // therefore looks in the middle of the stay, and the 1.2 s waited later passes the end at 2 s.
  const auto meetTrap = [&](TeamType team) {
    RunController::OnTrapResolved.Raise(trap, true, team);
    Game.Wait(1);
    return DistanceTo({1, 1, 5}) < 0.01f;
  };
  EXPECT_FALSE(meetTrap(TeamType::PLAYER)) << "it is off until initialised";
  EXPECT_TRUE(Filming->Initialize());
  EXPECT_FALSE(meetTrap(TeamType::ENEMY));
  EXPECT_TRUE(meetTrap(TeamType::PLAYER));
  Game.Wait(1.2);
  EXPECT_EQ(DistanceTo({4, 2, 0}), 0);

  EXPECT_TRUE(meetTrap(TeamType::PLAYER));
  // The reset comes 1 s into the 2 s cinematic. Being exactly home 0.6 s later shows that it was
  // cut off, since by itself it would still be on its way back at 1.6 s.
  Filming->OnResetRun();
  Filming->Shake();
  Game.Wait(0.2);
  EXPECT_GT(DistanceTo({4, 2, 0}), 0);
  Game.Wait(0.4);
  EXPECT_EQ(DistanceTo({4, 2, 0}), 0);

  Filming->DoRunCompletedAnimation(true);
  Game.Wait(1);
  EXPECT_LT(DistanceTo({4, 2, -5}), 0.2);
}

TEST_F(Camera3DControllerTest, TheRunCompleteCinematicFallsBackLookingAtThePathUntilStopped) {
  Filming->Initialize();
  const auto cinematic =
      Make(R"({ "RunCompleteCamera3dCinematic": { "fartherstZPointToFollowAlongPath": 4 } })")
          ->Get<Camera3dCinematic>();
  CameraShot shot;
  const auto record = [&](Vec3 position, Quat rotation) { shot = {position, rotation}; };
  // At 10 units a second, one second reaches at most z -10, and the run-up costs a little of that.
  // The extra second after ForceStop must add nothing. The yaw of 315 is the direction from x 4 to
  // a point on x 0 that lies 4 further along z.
  cinematic->Begin(*Filming, record, {}, {.TargetSpeed = 10, .LooksAtPath = true});
  Game.Wait(1);
  cinematic->ForceStop();
  Game.Wait(1);
  EXPECT_NEAR(shot.Position.z, -9.25, 0.5);
  EXPECT_NEAR(ToEuler(shot.Rotation).y, 315, 0.1);
}

}  // namespace
}  // namespace Zund

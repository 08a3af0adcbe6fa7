/*
 * Drives the island camera in a running game by touches, pinches, wheel turns and direct calls,
 * and checks where it comes to rest. The limits come from the island's own preferences, so the
 * expectations follow them if they change. Many tests end with a drag of zero length: it changes
 * nothing when the controller's own idea of its place agrees with the camera, and moves the camera
 * when the two have drifted apart or a limit is broken.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/expeditions/camera/camera_center.h"
#include "platform/storage/durable_file.h"
#include "tests/game/expeditions/island_test.h"

namespace Zund {
namespace {

// Open shore beside the first site.
constexpr Vec2 SEA{60, 400};
// Open ground between the first sites, clear of their overlays as the camera zooms.
constexpr const char* GROUND = "300 330";

class ExpeditionCamera : public IslandTest {
 protected:
  static ExpeditionCameraController& Controller() { return *ExpeditionCameraController::Instance; }
  static Node& Eye() { return *MainCanvas::Instance->UICamera->GetNode(); }
  static const ExpeditionCameraController::Limits& Limits() { return Island().CameraPreferences; }

  // Moves a finger by `step` reference pixels in each of some frames, and lifts it.
  void Swipe(Vec2 step, int frames, bool restFirst) {
    Vec2 point = SEA;
    Input::FeedTouchDown(0, point);
    Game.Step();
    for (int frame = 0; frame < frames; ++frame) {
      // Scaling the step by the canvas makes it the same distance in reference pixels on a screen
      // of another size. The point is advanced before it is fed, so the finger is lifted where it
      // last was.
      Input::FeedTouchMove(0, point += step * Canvas::ScaleFactor());
      Game.Step();
    }
    // A frame without movement before the finger lifts leaves no speed for a glide.
    if (restFirst) Game.Step();
    Input::FeedTouchUp(0, point);
    Game.Step();
  }
};

TEST_F(ExpeditionCamera, ATouchWithinTheDeadZoneIsATapAndOneBeyondItPans) {
  const auto taps = CountOf(ExpeditionCameraController::OnExpeditionSceneClicked);
  const Vec3 start = Eye().Position();
  // 15 reference pixels stay within the dead zone and the 25 below go beyond it, so its edge lies
  // between.
  Swipe({15, 0}, 1, true);
  Play("wait 0.2");
  EXPECT_EQ(*taps, 1);
  EXPECT_EQ(Eye().Position(), start);

  Swipe({-25, 0}, 1, true);
  // The press on About checks that a tap on the interface does not count as one on the scene.
  Play("wait 0.2\ntap About");
  EXPECT_EQ(*taps, 1);
  // The finger moved left, so the camera moves right, as if the ground were pulled along, and
  // keeps its height.
  EXPECT_GT(glm::dot(Eye().Position() - start, Eye().Right()), 0.3f);
  EXPECT_FLOAT_EQ(Eye().Position().y, start.y);
}

TEST_F(ExpeditionCamera, ASwipeGlidesOnForAThirdOfASecond) {
  Swipe({0, -25}, 3, false);
  const Vec3 released = Eye().Position();
  // The glide must be over within this wait: the second wait may not move the camera at all.
  Play("wait 0.4");
  const Vec3 rest = Eye().Position();
  EXPECT_GT(glm::distance(released, rest), 2);
  Play("wait 0.4");
  EXPECT_EQ(Eye().Position(), rest);
}

TEST_F(ExpeditionCamera, PinchesEndOnTheHeightLimitsAndThePanRangeWidensBelow) {
  const auto reach = [] {
    // A drag far longer than the island leaves the camera at its limit, whatever that is.
    Controller().Drag({-10000, 0});
    return Eye().PointToLocal(Limits().Origin).x;
  };
  // More pinches than needed, so that the camera ends on the limit and not short of it.
  for (int i = 0; i < 3; ++i) Play(fmt::format("pinch 3 {}", GROUND));
  EXPECT_NEAR(Controller().DistanceFromPlane(), Limits().MinDistanceFromPlane, 0.01f);
  EXPECT_NEAR(reach(), Limits().MaxMovementDelta.x, 0.01f);

  for (int i = 0; i < 6; ++i) Play(fmt::format("pinch 0.2 {}", GROUND));
  EXPECT_NEAR(Controller().DistanceFromPlane(), Limits().MaxDistanceFromPlane, 0.01f);
  // No drag precedes this check: zooming out by itself must draw the camera back into the narrower
  // range that holds at the top.
  EXPECT_NEAR(Eye().PointToLocal(Limits().Origin).x, Limits().MinMovementDelta.x, 0.01f);
}

// A mouse's wheel zooms the island wherever the pointer is over it, also over a site's building, which takes
// taps itself, but not over a bar.
TEST_F(ExpeditionCamera, TheWheelZoomsOverOpenGroundAndOverASiteButNotOverABar) {
  // Halfway leaves room to zoom both ways.
  Controller().SetZoomLevel(0.5f);
  Controller().Drag({0, 0});
  Play("wait 0.2");
  const Ref<Node> building = Overlay(1).GetNode()->FindDeep("Building");
  const std::optional<Vec2> onSite = Tools::ScreenView().TouchPointOf(building);
  ASSERT_TRUE(onSite.has_value());
  // Makes sure that the building is on top at this point, or the test would prove nothing about
  // sites.
  ASSERT_EQ(EventSystem::InterfaceHits(*onSite).front(), building);
  std::optional<Vec2> onGround;
  // Overlays may cover the middle of the screen, so this looks down its centre line for a point
  // where the controller's own node is hit first.
  for (float y = Screen::Size().y * 0.3f; y < Screen::Size().y * 0.7f && !onGround; y += 20) {
    const Vec2 point(Screen::Size().x / 2, y);
    if (EventSystem::InterfaceHits(point).front() == Controller().GetNode()) onGround = point;
  }
  ASSERT_TRUE(onGround.has_value());
  const Vec2 onBar = Tools::ScreenView().CentreOf(Tools::ScreenView().Find("TopBar"));
  const auto turn = [this](Vec2 at, float notches) {
    const float before = Controller().DistanceFromPlane();
    Input::FeedWheel(at, notches);
    // Zooming takes time, so the height is compared only after a second.
    Play("wait 1");
    return Controller().DistanceFromPlane() - before;
  };
  for (const Vec2 at : {*onGround, *onSite}) {
    SCOPED_TRACE(fmt::format("at {} {}", at.x, at.y));
    // Turning one way lowers the camera and the other way raises it. The two turns follow each
    // other, so the second point starts from about the same height.
    EXPECT_LT(turn(at, 2), -0.1f);
    EXPECT_GT(turn(at, -2), 0.1f);
  }
  EXPECT_EQ(turn(onBar, 2), 0);
}

TEST_F(ExpeditionCamera, AJumpToAnotherSiteOrHeightIsKeptByTheNextMovement) {
  Controller().CenterOn(Building(3).GetNode(), false, 0, 0);
  // A jump that moved only the camera would be undone here, as the movement would go on from the
  // old place.
  Controller().Drag({0, 0});
  Play("wait 0.1");
  EXPECT_TRUE(IsCentred(3));

  Controller().SetZoomLevel(1);
  const Vec3 zoomed = Eye().Position();
  Controller().Drag({0, 0});
  EXPECT_LT(glm::distance(Eye().Position(), zoomed), 0.001f);
}

TEST_F(ExpeditionCamera, APanEndsAnOrdinaryCentringSilentlyButNotATutorials) {
  const auto arrivals = CountOf(ExpeditionCameraController::OnCamaraCentered);
  Controller().CenterOn(Building(3).GetNode(), true, 2, 0);
  // The swipe falls within the centring, and the wait after it outlasts what would have been left
  // of it.
  Swipe({30, 0}, 2, true);
  Play("wait 3");
  EXPECT_EQ(*arrivals, 0);

  const Ref<CameraCenterSiteFollower> follower = Overlay(3).GetNode()->Add<CameraCenterSiteFollower>();
  follower->TutorialId = "Unfinished";
  follower->Stage = "Look";
  follower->Site = Site(3).Generator;
  follower->AddCameraCenter(Site(3).Generator, Building(3).GetNode());
  // The follower waits for the stage Look, so this other stage of the same tutorial must leave it
  // idle.
  CameraCenter::OnCenterCamera.Raise("Unfinished", "Another stage");
  CameraCenter::OnCenterCamera.Raise("Unfinished", "Look");
  // The same swipe that ended the ordinary centring must not stop this one.
  Swipe({30, 0}, 2, true);
  Play("wait 3");
  EXPECT_EQ(*arrivals, 1);
  EXPECT_TRUE(IsCentred(3));

  // Once reset, the follower no longer answers its own stage, and the count stays at 1.
  follower->ResetFollower();
  CameraCenter::OnCenterCamera.Raise("Unfinished", "Look");
  Play("wait 1");
  EXPECT_EQ(*arrivals, 1);
}

TEST_F(ExpeditionCamera, ItOpensOnTheFirstSiteAndLaterWhereItWasLeft) {
  Play("until tappable Site_1/Building 0");
  Controller().CenterOn(Building(2).GetNode(), false, 0, 1);
  const Vec3 left = Eye().Position();
  Play("relaunch\nuntil visible ExpeditionDialog/Overlays");
  EXPECT_LT(glm::distance(Eye().Position(), left), 0.001f);

  // On going to another island the saved place must not be used: its first site has to be in view.
  Play("island go 2\nuntil tappable Site_1/Run 0");
}

TEST_F(ExpeditionCamera, ASavedPlaceBeyondTheLimitsOpensWithinThem) {
  Controller().CenterOn(Building(2).GetNode(), false, 0, 1);
  const std::filesystem::path file = Game.Options.DataFolder / "preferences.json";
  // The unusable values below make the game log that they are dropped, which would otherwise count
  // as an unexpected message.
  Play("excuse preferences.json' is dropped");
  // Two kinds of bad value: 1e39 is too large for a float and "NaN" is text, so both are dropped,
  // while 1e30 or -400 can be read but must be brought within the limits.
  const std::pair<const char*, const char*> saved[] = {
      {"IdleCameraPosX", "1e39"}, {"IdleCameraPosX", "1e30"}, {"IdleCameraPosX", "-400"},
      {"IdleCameraPosY", "1e30"}, {"IdleCameraPosY", "-3"},   {"IdleCameraPosZ", "\"NaN\""},
      {"IdleCameraPosZ", "250"},  {"IdleCameraPosZ", "-1e38"}};
  for (const auto& [key, number] : saved) {
    // The game is closed before its file is edited, so that it cannot write its own values over
    // the edit.
    Game.Quit();
    Value preferences = Value::Parse(*Platform::ReadWholeFile(file));
    preferences.AsObject()[key] = Value::Parse(number);
    Platform::WriteFileDurably(file, preferences.ToJson());
    Game.Launch();
    Play("until visible ExpeditionDialog/Overlays");
    const Vec3 opened = Eye().Position();
    EXPECT_GE(opened.y, Limits().MinDistanceFromPlane - 0.01f) << key << " " << number;
    EXPECT_LE(opened.y, Limits().MaxDistanceFromPlane + 0.01f) << key << " " << number;
    // If the opening place were outside the limits, this movement would pull it back and show a
    // distance.
    Controller().Drag({0, 0});
    EXPECT_LT(glm::distance(Eye().Position(), opened), 0.01f) << key << " " << number;
  }
  EXPECT_TRUE(Game.Logged.Contains("is dropped: IdleCameraPosX: expected a finite number, found 1E+39"));
  EXPECT_TRUE(Game.Logged.Contains("is dropped: IdleCameraPosZ: expected a finite number, found \"NaN\""));
  Game.Quit();
  // Read after a last run and exit, to show that no text or infinite value has been written back.
  const Value written = Value::Parse(*Platform::ReadWholeFile(file));
  for (const char* key : {"IdleCameraPosX", "IdleCameraPosY", "IdleCameraPosZ"})
    EXPECT_TRUE(written[key].IsNumber()) << written.ToJson();
}

}  // namespace
}  // namespace Zund

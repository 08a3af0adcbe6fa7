#include <random>

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/chest/floating_chest.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/runs/hud/run_dialog.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "sdk/progression/tutorials/ui_totorial_loader.h"
#include "tests/support/game_test.h"
#include "tools/driver/eager_player.h"
#include "tools/driver/layout_check.h"
#include "tools/driver/sandbox.h"
#include "tools/driver/screen_shapes.h"

namespace Zund {
namespace {

using Paths = std::vector<std::string>;

constexpr int MOST_TAPS = 1500;

// What a player taps who does only what is asked.
const Paths PROMPTS = {"Onward",
                       "SpeechBox/Continue",
                       "GuideBubble/Next",
                       Tools::TUTORIAL_HAND,
                       "ChestAnimation/Tap",
                       "NewRunnerAnimation/Tap",
                       "GameOverDialog/Claim"};

enum class Interruption { None, Quit, KillAfterSave };

class FirstLaunchTest : public GameTest {
 protected:
  FirstLaunchTest() {
    Game.Launch();
    Watch();
  }

  // `chores` are what the task asks for, where a restart has dropped the stage that would point at it.
  void PlayUntilCompleted(const std::string& tutorialId, const Paths& chores = {}) {
    Paths targets = PROMPTS;
    targets.insert(targets.end(), chores.begin(), chores.end());
    for (int tap = 0; tap < MOST_TAPS; ++tap) {
      if (_isDue) Interrupt();
      if (TutorialsManager::Instance && TutorialsManager::Instance->IsCompleted(tutorialId)) return;
      if (IsRestless) TapAtRandom();
      Tools::TapFirstOf(Game, targets);
      Game.WaitUntil([this] { return _isDue; }, Tools::SECONDS_BETWEEN_TAPS);
    }
    throw Tools::ScriptError(fmt::format("Stuck before {}, after {}", tutorialId, _latest));
  }

  void PlayAllTutorials() {
    PlayUntilCompleted("Claim1", {"Site_1/Collect", "Site_1/LevelUp"});
    PlayUntilCompleted("RunWon", {"Site_3/Run", "RunSetupDialog/RunButton"});
    PlayUntilCompleted("EndTutorial");
    Play(R"(until visible Task2/Content
            tasks drop 9
            tasks complete
            tap until EndCard 30 ChestAnimation/Tap NewRunnerAnimation/Tap TaskPanel/Claim
            tap until ExpeditionIntroDialog 60 EndExpeditionDialog/Confirm ChestAnimation/Tap NewRunnerAnimation/Tap EndCard)");
    PlayUntilCompleted("UnlockRunning2", {"Site_1/Run", "ExpeditionIntroDialog/Card"});
    PlayUntilCompleted("AdChest",
                       {"OfType/Wren_Tallow", "SitePopupDialog/Close", "Site_1/Collect", "Site_1/LevelUp",
                        "Site_1/Run", "RunSetupDialog/RunButton", "Site_1/Vacant"});
    EXPECT_TRUE(TutorialsManager::Instance->IsCompleted());
    EXPECT_THAT(UITotorialLoader::Instance->UIDisabledKeys, testing::IsEmpty());
    ExpectEveryResumedStageInterrupted();
  }

  Interruption AtEachMoment = Interruption::None;
  bool IsRestless = false;

 private:
  void TapAtRandom() {
    for (int tap = 0; tap < 4; ++tap) Play(fmt::format("tap {} {}", _chance() % 540, _chance() % 960));
    // The back key leaves a race, as its back button does, and so often that none would ever be won.
    if (!RunDialog::Instance || !RunDialog::Instance->IsActiveInHierarchy()) Play("back");
  }

  void Watch() {
    LaunchOwner().Listen(
        TutorialsEvents::OnStageStarted,
        [this](const std::string&, const TutorialStageModel& stage) { Reached(stage.Name); });
    LaunchOwner().Listen(TutorialsEvents::OnTutorialCompleted,
                         [this](const std::string& id) { Reached("the end of " + id); });
  }

  void Reached(const std::string& moment) {
    _latest = moment;
    if (AtEachMoment != Interruption::None && !_isDue) _isDue = _interrupted.insert(moment).second;
  }

  void Interrupt() {
    if (AtEachMoment == Interruption::KillAfterSave) {
      PlayerManager::Instance->SaveLocalFile();
      Play("wait 1\nkill");
    } else {
      Play("relaunch");
    }
    _isDue = false;
    Watch();
  }

  void ExpectEveryResumedStageInterrupted() {
    for (const auto& tutorial : TutorialsManager::Instance->Tutorials) {
      if (tutorial->WasSkipped()) continue;
      bool isResumed = false;
      for (auto stage = tutorial->Stages.rbegin(); stage != tutorial->Stages.rend(); ++stage) {
        isResumed |= stage->IsMilestone;
        EXPECT_TRUE(!isResumed || _interrupted.contains(stage->Name)) << stage->Name;
      }
    }
  }

  std::set<std::string> _interrupted;
  std::string _latest;
  bool _isDue = false;
  std::minstd_rand _chance;
};

TEST_F(FirstLaunchTest, TheTutorialsAreFinishedAfterAQuitAtEveryStage) {
  AtEachMoment = Interruption::Quit;
  PlayAllTutorials();
}

TEST_F(FirstLaunchTest, TheTutorialsAreFinishedFromASaveAtEveryStage) {
  AtEachMoment = Interruption::KillAfterSave;
  PlayAllTutorials();
}

TEST_F(FirstLaunchTest, APlayerWhoTapsEverywhereIsNeverStranded) {
  IsRestless = true;
  PlayUntilCompleted("EndTutorial",
                     {"Close", "RunSetupDialog/RunButton", "GameOverDialog/Back", "Site_3/Run"});
}

// The first run's tutorial has ended by the time its race is on. A player who leaves the race by closing the
// game is led back to it, where the site would otherwise wait to be paid for with nothing pointing at it, and
// on through the tutorials that come after its win.
TEST_F(FirstLaunchTest, APlayerWhoLeavesTheFirstRunIsLedBackToIt) {
  PlayUntilCompleted("UnlockRunning1");
  Play(R"(until visible RunDialog
          relaunch
          until visible RunForLookout/Wrist 30)");
  EXPECT_FALSE(TutorialsManager::Instance->IsCompleted("UnlockRunning1"));
  PlayUntilCompleted("EndTutorial");
  EXPECT_FALSE(TutorialsManager::Instance->GetTutorial("RunWon")->WasSkipped());
}

using ParcelTutorialTest = GameTest;

// The player claims a task while the camera moves to where the first parcel will float, before the parcel's
// step points at it: nothing is drawn over the island, so the Claim is taken at once, as a site's coin is,
// where it was held and shook as the step came up, and the parcel's steps go on.
TEST_F(ParcelTutorialTest, AClaimTappedWhileTheCameraLooksUpIsTakenAndTheParcelStillComes) {
  Play(R"(include common/first_tutorial.play
          include common/second_island.play
          tap until SpeechBox/Continue 120 Site_1/LevelUp Site_1/Collect
          tasks complete
          tap through SpeechBox/Continue
          until visible TutorialPanels/LookUp 5)");
  const Ref<Node> claim =
      MainCanvas::Instance->GetNode()->FindDeep("Task0")->FindDeep("Content")->FindDeep("Claim");
  const auto scrolls = [] {
    return PlayerManager::Instance->GetCurrencyBalance("soft", GameModeManager::CurrentGameMode());
  };
  const int before = scrolls();
  const Vec2 point = LocalToScreen(*claim);
  Play(fmt::format("tap {} {}\nwait 3", point.x, Screen::Size().y - point.y));
  EXPECT_GT(scrolls(), before);
  Play(R"(until visible CatchParcel/Wrist 10
          tap hand
          reward pass
          until gone TutorialPanels 10)");
  EXPECT_TRUE(TutorialsManager::Instance->IsCompleted("AdChest"));
}

// The player keeps tapping the Clover Apiary's level-up, and the fifth level brings Hester in to tell of the
// parcels: the taps that go on as she comes and for a moment after her words are up do not read her on
// unread.
TEST_F(ParcelTutorialTest, LevelUpsTappedOnAndOnDoNotReadOnTheStoryThatALevelBrings) {
  Play(R"(include common/first_tutorial.play
          include common/second_island.play
          island points 1e9)");
  const Ref<Node> levelUp = MainCanvas::Instance->GetNode()->FindDeep("Site_1")->FindDeep("LevelUp");
  const Vec2 point = LocalToScreen(*levelUp);
  const std::string tap = fmt::format("tap {} {}\nwait 0.4", point.x, Screen::Size().y - point.y);
  const auto speaking = [] {
    const Ref<Node> box = MainCanvas::Instance->GetNode()->FindDeep("SpeechBox");
    return box && box->IsActiveInHierarchy();
  };
  for (int taps = 0; taps < 30 && !speaking(); ++taps) Play(tap);
  ASSERT_TRUE(speaking());
  // The finger goes on for a second more.
  for (int taps = 0; taps < 3; ++taps) Play(tap);
  Play(
      "expect text SpeechBox/Text Mind the sky. My parcels come by balloon, and they don't stop. Tap one to "
      "catch it.");
  Play("wait 0.5\n" + tap + "\nuntil visible CatchParcel/Wrist 10");
}

// The first parcel comes to stand wherever chance puts it between the bars, and steps aside from the sites'
// overlays. Set down at places all over that band, at both ends of the screens' range, it is pointed at by
// the step's hand with the fingertip on the balloon or on the parcel that hangs from it, where a tap opens
// it, and the hand leaves every site's words and pictures readable, as the layout check holds them.
TEST_F(ParcelTutorialTest, TheFirstParcelsHandPointsAtItClearOfTheSitesWhereverItStands) {
  const Tools::TemporaryFolder folder;
  const std::string progress = (folder.Path() / "before_the_parcel.json").string();
  Play(R"(include common/first_tutorial.play
          include common/second_island.play)");
  Play("state " + progress);
  for (const Tools::ScreenShape& shape : {Tools::USUAL_SCREEN, Tools::TALL_SCREEN}) {
    for (const Vec2 place :
         {Vec2(0.2f, 0.2f), Vec2(0.5f, 0.2f), Vec2(0.8f, 0.2f), Vec2(0.2f, 0.5f), Vec2(0.5f, 0.5f),
          Vec2(0.8f, 0.5f), Vec2(0.2f, 0.8f), Vec2(0.5f, 0.8f), Vec2(0.8f, 0.8f)}) {
      SCOPED_TRACE(fmt::format("{}, the parcel set down at {} {} of the band", shape.Name, place.x, place.y));
      Game.Options.ScreenSize = shape.Size;
      Game.Options.Notch = shape.Notch;
      Play(fmt::format("progress {}\nkill\nuntil visible ExpeditionDialog/Overlays", progress));
      // Where the view was left last time, the first site may be out of sight.
      ExpeditionCameraController::Instance->CenterOn(ExpeditionScene::Instance->Anchor(1), false, 0, 0);
      // The clock has moved on since the progress was saved, which may bring up what the crew made meanwhile.
      Play(R"(tap until SpeechBox/Continue 120 WelcomeBackDialog/Ok Site_1/LevelUp Site_1/Collect
              tap through SpeechBox/Continue)");
      RunUntil([] { return TutorialsManager::Instance->StageRunning() == "CatchParcel"; }, 10);
      // Before the step lifts it, between the task strip and the bottom bar.
      const ExpeditionDialog& island = *ExpeditionDialog::Instance;
      const Camera& camera = *island.ExpeditionCamera;
      const Ref<Node> chest = island.Chest()->GetNode();
      const float scale = Canvas::ScaleFactor();
      const Vec2 low(0, 120 * scale);
      const Vec2 high = Screen::Size() - Vec2(0, 400 * scale);
      const Vec2 point = low + (high - low) * place;
      chest->SetPosition(camera.ScreenToWorld(Vec3(point, camera.WorldToScreen(chest->Position()).z)));
      Play("until visible CatchParcel/Wrist 5\nwait 0.5");

      const Ref<Node> stage = MainCanvas::Instance->GetNode()->FindDeep("CatchParcel");
      const Ref<Node> picture = stage->FindDeep("Chest");
      const Vec2 tip = LocalToScreen(*stage->FindDeep("Hand"));
      const Rect shown = ScreenRectOf(*picture);
      // The balloon and the parcel below it fill the middle of the picture, two thirds of its height, and
      // the finger that the hand draws reaches a little past its fingertip.
      const Vec2 fromMiddle = glm::abs(tip - shown.Center()) / (shown.Size() / 2.0f);
      EXPECT_LT(fromMiddle.x, 0.5f) << "across";
      EXPECT_LT(fromMiddle.y, 0.8f) << "up or down";
      EXPECT_EQ(EventSystem::ClickTarget(EventSystem::TopHit(tip)), picture);
      // At every moment of its tap.
      std::set<std::string> faults;
      for (int moment = 0; moment < 10; ++moment) {
        Play("wait 0.1");
        for (const std::string& fault : Tools::TutorialNoteFaults()) {
          if (fault.find("CatchParcel/Hands") != std::string::npos) faults.insert(fault);
        }
      }
      EXPECT_THAT(faults, testing::IsEmpty());
    }
  }
}

using LostTutorialsTest = GameTest;

TEST_F(LostTutorialsTest, APlayerWhoIsPastTheirIslandsKeepsTheWholeGame) {
  Play(R"(progress progress/midgame.json
          until visible ExpeditionDialog/Site_1
          until gone LoadingScreen/Background
          expect visible Task2/Content
          expect enabled BottomBar/Runners)");
  EXPECT_TRUE(TutorialsManager::Instance->GetTutorial("AdChest")->WasSkipped());
}

}  // namespace
}  // namespace Zund

/*
 * Drives the two cheat consoles, the one of the SDK and the one of the game, through the running
 * game and checks what their buttons do to it. Most steps are play scripts that tap, type and wait
 * as a player would; the results are then read from the managers. Commands that load, reset or
 * skip the first session quit the app, so those tests relaunch it before they look at what lasted.
 * The fixtures differ in how far the game is: ConsolesTest arrives at the map first, while the
 * other two start from a plain GameTest.
 */
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/liveops/cheats/zund_cheats_dialog.h"
#include "game/liveops/cheats/zund_cheats_manager.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/run_helper.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/title/title_manager.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "sdk/core/scenes/scene_events.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/liveops/cheats/cheats_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

// Makes the dialog straight from its template. The tests use this for the first opening and
// OpenConsole to open the console again later.
void OpenGameConsole() {
  ZundCheatsManager::Instance->InstantiateCheatsDialog(ZundCheatsManager::Instance->CheatsTemplate.Get());
}

class ConsolesTest : public GameTest {
 protected:
  void SetUp() override { Play("include common/arrive.play"); }
  static int Balance(const char* currency) {
    return PlayerManager::Instance->GetCurrencyBalance(currency, "MainGame");
  }
};

TEST_F(ConsolesTest, OnlyALongUpwardSwipeOfThreeFingersIsTheGesture) {
  // The threshold passed below is 100 pixels, so a rise of 200 counts and 50 does not. A fall of
  // 200 and a swipe of two fingers are long enough but still refused.
  for (const auto& [fingers, rise, expected] : {std::tuple(3, 200, true), std::tuple(2, 200, false),
                                                std::tuple(3, 50, false), std::tuple(3, -200, false)}) {
    bool detected = false;
    const auto frame = [&](void (*feed)(int, Vec2), float y) {
      for (int finger = 0; finger < fingers; ++finger) feed(finger, {20 + 10 * finger, y});
      // Asks in both frames after each change of the fingers, because the gesture may be reported
      // in just one of them.
      for (int i = 0; i < 2; ++i) {
        Game.Step();
        detected |= CheatsManager::Instance->GestureDestected(100);
      }
    };
    frame(Input::FeedTouchDown, 450);
    frame(Input::FeedTouchMove, 450 + rise);
    frame(Input::FeedTouchUp, 450 + rise);
    EXPECT_EQ(detected, expected) << fingers << " fingers, " << rise << " pixels";
  }
  // Recognizing the gesture opens nothing by itself.
  EXPECT_FALSE(CheatsManager::Instance->IsOpen() || ZundCheatsManager::Instance->IsOpen());
}

TEST_F(ConsolesTest, TheSdkConsoleGrantsChangesSpeedAndShowsItsLog) {
  const int hard = Balance("hard");
  // Logged before the console is opened, to show that earlier lines are kept for it.
  CheatsManager::Instance->HandleLog("low on wick", "", LogType::Warning);
  CheatsManager::Instance->OpenConsole();
  Play(R"(tap GiveResources
          tap CurrencyAmount
          type 12
          tap GiveResources
          tap ItemAmount
          type 2
          tap GiveItems
          tap ApplyTimeScale)");
  // The first tap on GiveResources came before an amount was typed and grants nothing, so 12 is
  // the whole gain.
  EXPECT_EQ(Balance("hard"), hard + 12);
  EXPECT_EQ(PlayerManager::Instance->GetItemBalance("token_Wren_Tallow", "MainGame"), 2);
  EXPECT_EQ(Time::Scale(), 0.25f);
  Play("tap ResetTimeScale");
  EXPECT_EQ(Time::Scale(), 1);
  Play(R"(tap ToggleLog
          until text LogPanel/Lines "[Warning]: low on wick"
          tap ToggleLog
          tap CheatsDialog/Close
          expect gone CheatsDialog)");

  CheatsManager::Instance->HandleLog("snuffed", "at Lamp::Light", LogType::Exception);
  CheatsManager::Instance->HandleLog("dark", "unused", LogType::Error);
  // The exception is labelled as a plain log line and is the one that prints its stack; the stack
  // given with the error is left out. The warning from before the console was opened and closed is
  // still there.
  EXPECT_EQ(CheatsManager::Instance->Log(),
            "\n <color=yellow>[Warning]</color>: low on wick"
            "\n <color=#00ffff>[Log]</color>: snuffed\nat Lamp::Light"
            "\n <color=red>[Error]</color>: dark");
}

TEST_F(ConsolesTest, TheGameConsoleCompletesTasksAndSavesAndLoadsProgress) {
  OpenGameConsole();
  // CompleteChallenge has to be disabled here because no challenge is under way. The version is
  // read from the title data, so the test holds for any value.
  Play(fmt::format("expect text Version TD {}\nexpect disabled CompleteChallenge",
                   TitleManager::Instance->GetFromTitleData(TitleManager::LocalTitleDataVersionKey)));
  // The order matters: the game is saved before the 5000 are granted, so the save must not contain
  // them. The commands for a race are hidden while there is none.
  Play(R"(expect gone RunCommands
          tap CompleteAllTasks
          tap SaveName
          type ready
          tap SaveGame
          tap CurrencyAmount
          type 5000
          tap GetCurrencies)");
  EXPECT_FALSE(ExpeditionsManager::Instance->HasMoreTasksInThisExpedition());
  // The balance at the moment of saving, worked out backwards from the present one.
  const int saved = Balance("soft") - 5000;
  Play("tap OpenLoadPopup\nexpect text SavedGame/Caption ready\ntap LoadGame");
  // Loading replaces the stored progress and quits, so the balance is compared after the relaunch,
  // when the managers have read it anew.
  EXPECT_TRUE(Application::Current().IsQuitRequested());
  Play("relaunch\nuntil visible ExpeditionDialog");
  EXPECT_EQ(Balance("soft"), saved);
}

TEST_F(ConsolesTest, AGameSavedUnderAnUnfitNameIsNamedByTheClock) {
  OpenGameConsole();
  // A name with a path in it could lead out of the folder of saves, so it is not used at all.
  Play("tap SaveName\ntype ../away\ntap SaveGame\ntap OpenLoadPopup");
  const auto& saved =
      ZundCheatsManager::Instance->GetNode()->FindDeep("SavedGame")->Get<Dropdown>()->Options();
  ASSERT_EQ(saved.size(), 1u);
  // The name from the clock has a year of four digits, then month and day, a space, and the time,
  // with dots in place of colons, which not every file system allows in a name.
  EXPECT_THAT(saved[0], testing::MatchesRegex(R"([0-9]{4}(\.[0-9]{2}){2} [0-9]{2}(\.[0-9]{2}){2})"));
  EXPECT_TRUE(Game.Logged.Contains(fmt::format("/Savefiles/{}.json'", saved[0])));
}

TEST_F(ConsolesTest, TheGameConsoleEndsARaceOnlyOnceItIsOn) {
  Play(
      "tap Site_1/Runner\ntap OfType/Wren_Tallow\ntap SitePopupDialog/Close\ntap Site_2/Run\nuntil visible "
      "RunSetupDialog");
  OpenGameConsole();
  // No race runs behind the setup dialog yet, so PlayerLosesRun must do nothing, and the race can
  // still be started from there. Pin keeps the log on screen after the console is closed.
  Play(R"(tap PlayerLosesRun
          tap Pin
          tap ZundCheatsDialog/Close
          expect visible PinnedLog
          tap Pool/RunRunnerGridItem
          tap RunSetupDialog/RunButton
          until visible RunDialog
          wait 3)");
  ZundCheatsManager::Instance->OpenConsole();
  // The same button as before now ends the race, as it is on.
  Play("tap PlayerLosesRun\ntap ZundCheatsDialog/Close\nuntil visible GameOverDialog/Retry");
}

TEST_F(ConsolesTest, TheGameConsoleGrantsWhatIsTypedAndResetsThePlayer) {
  // These three ask for the instance at each call, so they still work after the relaunch has
  // replaced the managers.
  const auto points = [] { return ResourceManager::Instance->GetResourceAmount("points"); };
  const auto keys = [] { return PlayerManager::Instance->GetItemBalance("scouting_door_key", "MainGame"); };
  const auto tokens = [] { return PlayerManager::Instance->GetItemBalance("token_Wren_Tallow", "MainGame"); };
  const auto before = std::tuple(points(), keys(), tokens());
  OpenGameConsole();
  // The 7 typed once serves both the points and the scouting keys, while the tokens have an amount
  // of their own. The console counts tasks from 1 and the task panel from 0, so Task1 here is
  // Task0 there.
  Play(R"(tap IdleCommands/Amount
          type 7
          tap GetResources
          tap GetScoutingKey
          tap TokenAmount
          type 3
          tap GetTokens
          tap IdleCommands/Task1)");
  // Taking the three grants off again has to give the former amounts exactly.
  EXPECT_EQ(std::tuple(points() - 7, keys() - 7, tokens() - 3), before);
  Play("tap ZundCheatsDialog/Close\nuntil visible Task0/Claim");

  ZundCheatsManager::Instance->OpenConsole();
  Play("tap ResetUser");
  // The reset does not quit at once, so the test waits for the request before it relaunches.
  RunUntil([] { return Application::Current().IsQuitRequested(); });
  Play("relaunch\nuntil visible ExpeditionDialog");
  EXPECT_EQ(keys(), std::get<1>(before));
}

TEST_F(ConsolesTest, TheGameConsolePausesARaceAndFellsItsRunners) {
  Play("race start Meadow 3 60 rivals\nwait 4");
  const RunController& race = *RunController::Instance;
  const int rivals = race.CountAlive(TeamType::ENEMY);
  OpenGameConsole();
  Play("tap ZundCheatsDialog/Pause");
  const double meters = race.CurrentTeamMeters();
  Play("wait 1");
  // Compared for equality, since a paused race may not creep on even by a fraction of a meter.
  EXPECT_EQ(race.CurrentTeamMeters(), meters);
  // The second tap on Pause lets the race go on. First and last are then different runners, so
  // each side loses two.
  Play(R"(tap ZundCheatsDialog/Pause
          tap KillFirstRunnerPlayer
          tap KillLastRunnerPlayer
          tap KillFirstRunnerEnemy
          tap KillLastRunnerEnemy
          wait 1)");
  EXPECT_GT(race.CurrentTeamMeters(), meters);
  EXPECT_EQ(race.CountAlive(TeamType::PLAYER), 1);
  EXPECT_EQ(race.CountAlive(TeamType::ENEMY), rivals - 2);
}

TEST_F(ConsolesTest, TheGameConsoleChangesARaceBeforeItStarts) {
  Play("race setup Meadow 3 60 rivals");
  OpenGameConsole();
  Play("tap ToggleTraps\ntap ToggleMonster\ntap ToggleEnemyTeam");
  const RunModel& run = *RunController::Instance->CurrentRun();
  // The traps and the monster were off and the rivals on, so one tap on each switches the first
  // two on and the last off.
  EXPECT_EQ(std::tuple(run.HasTraps, run.HasMonster, run.HasEnemyTeam), std::tuple(true, true, false));

  // The two switches are only remembered, and set again at each opening.
  Play("tap InvincibleRunners\ntap InfiniteRun\ntap InfiniteRun\ntap ZundCheatsDialog/Close");
  ZundCheatsDialog& console = *ZundCheatsManager::Instance->Dialog();
  EXPECT_TRUE(console.InvincibleRunners);
  EXPECT_FALSE(console.InfiniteRun);
  // Set behind the back of its switch: the next opening has to take the position of the switch
  // from this field.
  console.InfiniteRun = true;
  ZundCheatsManager::Instance->OpenConsole();
  const auto isOn = [](const char* name) {
    return ZundCheatsManager::Instance->GetNode()->FindDeep(name)->Get<Toggle>()->IsOn();
  };
  EXPECT_TRUE(isOn("InvincibleRunners") && isOn("InfiniteRun"));
}

TEST_F(ConsolesTest, TheGameConsoleForcesEachResult) {
  OpenGameConsole();
  Play("tap ZundCheatsDialog/Close");
  std::optional<RunState> result;
  // The listener writes to a local of this test, which outlives the races below.
  LaunchOwner().Listen(RunController::OnRunFinished, [&](RunState state) { result = state; });
  for (const auto& [command, expected] :
       {std::pair("PlayerWinsRun", RunState::PLAYER_WON), std::pair("EnemyWinsRun", RunState::ENEMY_WON),
        std::pair("EnemyLosesRun", RunState::ENEMY_LOST)}) {
    // Emptied for each race, or the result of the one before would end the wait at once.
    result.reset();
    Play("race start Meadow 2 600 rivals\nwait 2");
    ZundCheatsManager::Instance->OpenConsole();
    Play(fmt::format("tap {}\ntap ZundCheatsDialog/Close", command));
    RunUntil([&] { return result.has_value(); });
    EXPECT_EQ(result, expected) << command;
    // Lets the race come to its end on screen before the next one is started.
    Play("until visible GameOverDialog");
  }
}

using MidgameConsole = GameTest;

TEST_F(MidgameConsole, CompletingAChallengePaysTheLastOneRunAndNothingBeforeAny) {
  Play("include common/midgame.play");
  PlayerManager& player = *PlayerManager::Instance;
  const auto challenge = ExpeditionsManager::Instance->GetCurrentChallenge();
  ASSERT_TRUE(challenge);
  // One star is earned both for this challenge and as the last result, so the first tap is refused
  // for the lack of a run and not for the lack of stars.
  for (const std::string& counter :
       {challenge->StarsCounter(), std::string(ChallengeModel::LAST_EARNED_STARS_COUNTER)})
    player.SetCounter(counter, 1, "MainGame");
  const int soft = player.GetCurrencyBalance("soft", "MainGame");
  OpenGameConsole();
  Play("expect enabled CompleteChallenge\ntap CompleteChallenge");
  EXPECT_EQ(player.GetCurrencyBalance("soft", "MainGame"), soft);

  // With the run set to the challenge the same tap pays, and for one star that is Reward1 alone.
  RunHelper::SetRun(challenge, {});
  Play("tap CompleteChallenge");
  EXPECT_EQ(player.GetCurrencyBalance("soft", "MainGame"), soft + challenge->Reward1);
}

TEST_F(MidgameConsole, EitherConsoleWarpsTimeAndTheGamesGrantsAnArtifact) {
  Play("include common/midgame.play");
  // Counts the points in hand and those that wait at the sites, because a warp fills the sites
  // without collecting anything.
  const auto wealth = [] {
    double sum = ResourceManager::Instance->GetResourceAmount("points");
    for (const auto& [site, state] : IdleUserManager::Instance->GetAllGeneratorsFromUser())
      sum += state->Generated;
    return sum;
  };
  const double atFirst = wealth();
  CheatsManager::Instance->OpenConsole();
  Play("tap CheatsDialog/Seconds\ntype 36000\ntap ApplyTimewarp\ntap CheatsDialog/Close");
  const double tenHours = wealth() - atFirst;
  OpenGameConsole();
  Play("tap Days\ntype 1\ntap Hours\ntype 6\ntap ApplyTimewarp");
  // The SDK's console warps 36000 s, which is 10 hours, and the game's adds a day and 6 hours,
  // which is 30. Together they are 40 hours, four times the first gain; the tolerance covers what
  // is produced while the script taps.
  EXPECT_NEAR((wealth() - atFirst) / tenHours, 4, 0.1);

  // Reads the name from the list as it stands, so the test does not depend on which artifact comes
  // first.
  const std::string artifact =
      ZundCheatsManager::Instance->GetNode()->FindDeep("Artifact")->Get<Dropdown>()->SelectedText();
  const int owned = PlayerManager::Instance->GetItemBalance(artifact, "MainGame");
  Play("tap GetArtifact");
  EXPECT_EQ(PlayerManager::Instance->GetItemBalance(artifact, "MainGame"), owned + 1);
}

using NewPlayersConsole = GameTest;

TEST_F(NewPlayersConsole, SkipsOneTutorialOrAll) {
  // The manager does not exist in the first frames, so it is checked before it is asked.
  RunUntil([] { return TutorialsManager::Instance && TutorialsManager::Instance->IsAnyTutorialRunning(); });
  const TutorialsManager& tutorials = *TutorialsManager::Instance;
  CheatsManager::Instance->OpenConsole();
  const auto press = [](const char* name) {
    CheatsManager::Instance->GetNode()->FindDeep(name)->Get<Button>()->Click();
  };
  press("SkipTutorial");
  // One skip completes the first tutorial of the list and leaves others open; IsCompleted without
  // a name speaks for the whole list.
  EXPECT_TRUE(tutorials.IsCompleted(tutorials.Tutorials.front()->TutorialId));
  EXPECT_FALSE(tutorials.IsCompleted());
  press("SkipAllTutorials");
  EXPECT_TRUE(tutorials.IsCompleted());
}

TEST_F(NewPlayersConsole, ASkipReloadsTheSceneOnlyWhenAsked) {
  RunUntil([] { return TutorialsManager::Instance && TutorialsManager::Instance->IsAnyTutorialRunning(); });
  std::vector<std::string> loads;
  LaunchOwner().Listen(SceneEvents::OnStartLoadingScene, [&](std::string name) { loads.push_back(name); });
  CheatsManager::Instance->OpenConsole();
  const auto find = [](const char* name) { return CheatsManager::Instance->GetNode()->FindDeep(name); };
  find("SkipTutorial")->Get<Button>()->Click();
  // With the Reload switch left alone the skip must not start a load.
  EXPECT_THAT(loads, testing::IsEmpty());

  find("Reload")->Get<Toggle>()->SetOn(true);
  find("SkipAllTutorials")->Get<Button>()->Click();
  Play(
      "wait 0.2\nuntil scene Idle\nuntil gone LoadingScreen/Background\nuntil visible "
      "ExpeditionDialog/Site_1");
  // Exactly one load, although several tutorials were completed by that one press.
  EXPECT_THAT(loads, testing::ElementsAre("Idle"));
  EXPECT_TRUE(TutorialsManager::Instance->IsCompleted());
}

TEST_F(NewPlayersConsole, SkippingTheFirstSessionQuitsAndLasts) {
  RunUntil([] { return TutorialsManager::Instance && TutorialsManager::Instance->IsAnyTutorialRunning(); });
  OpenGameConsole();
  ZundCheatsManager::Instance->GetNode()->FindDeep("SkipFTUE")->Get<Button>()->Click();
  // The quit is requested within the click itself, with no frame in between. That the tutorials
  // still count as completed after the relaunch shows that the skip was stored.
  EXPECT_TRUE(Application::Current().IsQuitRequested());
  Play("relaunch\nuntil visible ExpeditionDialog/Site_1");
  EXPECT_TRUE(TutorialsManager::Instance->IsCompleted());
}

}  // namespace
}  // namespace Zund

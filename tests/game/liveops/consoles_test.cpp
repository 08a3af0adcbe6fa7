#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/liveops/cheats/zund_cheats_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/liveops/cheats/cheats_manager.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

class ConsolesTest : public GameTest {
 protected:
  void SetUp() override { Play("include common/arrive.play"); }
  static void OpenGameConsole() {
    ZundCheatsManager::Instance->InstantiateCheatsDialog(ZundCheatsManager::Instance->CheatsTemplate.Get());
  }
  static int Balance(const char* currency) {
    return PlayerManager::Instance->GetCurrencyBalance(currency, "MainGame");
  }
};

TEST_F(ConsolesTest, OnlyALongUpwardSwipeOfThreeFingersIsTheGesture) {
  for (const auto& [fingers, rise, expected] : {std::tuple(3, 200, true), std::tuple(2, 200, false),
                                                std::tuple(3, 50, false), std::tuple(3, -200, false)}) {
    bool detected = false;
    const auto frame = [&](void (*feed)(int, Vec2), float y) {
      for (int finger = 0; finger < fingers; ++finger) feed(finger, {20 + 10 * finger, y});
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
  EXPECT_FALSE(CheatsManager::Instance->IsOpen() || ZundCheatsManager::Instance->IsOpen());
}

TEST_F(ConsolesTest, TheSdkConsoleGrantsChangesSpeedAndShowsItsLog) {
  const int hard = Balance("hard");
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
  EXPECT_EQ(Balance("hard"), hard + 12);
  EXPECT_EQ(PlayerManager::Instance->GetItemBalance("token_Wren_Tallow", "MainGame"), 2);
  EXPECT_EQ(Time::Scale(), 0.25f);
  Play(R"(tap ResetTimeScale
          tap ToggleLog
          until text LogPanel/Lines "[Warning]: low on wick"
          tap ToggleLog
          tap CheatsDialog/Close
          expect gone CheatsDialog)");
}

TEST_F(ConsolesTest, TheGameConsoleCompletesTasksAndSavesAndLoadsProgress) {
  OpenGameConsole();
  Play(R"(expect gone RunCommands
          tap CompleteAllTasks
          tap SaveName
          type ready
          tap SaveGame
          tap CurrencyAmount
          type 5000
          tap GetCurrencies)");
  EXPECT_FALSE(ExpeditionsManager::Instance->HasMoreTasksInThisExpedition());
  const int saved = Balance("soft") - 5000;
  Play("tap OpenLoadPopup\nexpect text SavedGame/Caption ready\ntap LoadGame");
  EXPECT_TRUE(Application::Current().IsQuitRequested());
  Play("relaunch\nuntil visible ExpeditionDialog");
  EXPECT_EQ(Balance("soft"), saved);
}

TEST_F(ConsolesTest, TheGameConsoleEndsARaceOnlyOnceItIsOn) {
  Play(
      "tap Site_1/Runner\ntap OfType/Wren_Tallow\ntap SitePopupDialog/Close\ntap Site_2/Run\nuntil visible "
      "RunSetupDialog");
  OpenGameConsole();
  Play(R"(tap PlayerLosesRun
          tap Pin
          tap ZundCheatsDialog/Close
          expect visible PinnedLog
          tap Pool/RunRunnerGridItem
          tap RunSetupDialog/RunButton
          until visible RunDialog
          wait 3)");
  ZundCheatsManager::Instance->OpenConsole();
  Play("tap PlayerLosesRun\ntap ZundCheatsDialog/Close\nuntil visible GameOverDialog/Retry");
}

}  // namespace
}  // namespace Zund

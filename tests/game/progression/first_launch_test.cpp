#include "game/expeditions/rules/expeditions_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "sdk/progression/tutorials/ui_totorial_loader.h"
#include "tests/support/game_test.h"
#include "tools/driver/eager_player.h"

namespace Zund {
namespace {

constexpr int MOST_TAPS = 3000;

// What a player taps who does only what is asked.
const std::vector<std::string> PROMPTS = {"Onward",
                                          "SpeechBox/Continue",
                                          "GuideBubble/Next",
                                          Tools::TUTORIAL_HAND,
                                          "ChestAnimation/Tap",
                                          "NewRunnerAnimation/Tap",
                                          "GameOverDialog/Claim"};

enum class Interruption { Quit, KillAfterSave, Kill };

// Interrupts the game once during every stage, and once just after it.
class FirstLaunchTest : public GameTest, public testing::WithParamInterface<Interruption> {
 protected:
  FirstLaunchTest() { Watch(); }

  void Watch() {
    LaunchOwner().Listen(TutorialsEvents::OnStageStarted,
                         [this](const std::string&, const TutorialStageModel& stage) {
                           if (_seen.insert(stage.Name).second) _isDue = true;
                         });
  }

  // `chores` are what is left to the player where no tutorial points.
  void PlayUntilCompleted(const std::string& tutorialId, const std::vector<std::string>& chores) {
    for (int tap = 0; tap < MOST_TAPS; ++tap) {
      const Ref<TutorialsManager> tutorials = TutorialsManager::Instance;
      if (tutorials && tutorials->IsCompleted(tutorialId)) return;
      std::vector<std::string> targets = PROMPTS;
      targets.insert(targets.end(), chores.begin(), chores.end());
      Tools::TapFirstOf(Game, targets);
      if (std::exchange(_isDue, false)) Interrupt();
    }
    FAIL() << "Stuck before " << tutorialId << ", at '" << TutorialsManager::Instance->StageRunning() << "'";
  }

  void Interrupt() {
    if (GetParam() != Interruption::Quit) PlayerManager::Instance->SaveLocalFile();
    Play(GetParam() == Interruption::Quit ? "relaunch" : "kill");
    Watch();
  }

  std::set<std::string> _seen;
  bool _isDue = false;
};

TEST_P(FirstLaunchTest, TheTutorialsAreFinishedThoughInterruptedAtEveryStage) {
  PlayUntilCompleted("EndTutorial",
                     {"Site_3/Run", "RunSetupDialog/RunButton", "Site_1/Collect", "Site_1/LevelUp"});
}

INSTANTIATE_TEST_SUITE_P(, FirstLaunchTest, testing::Values(Interruption::Quit, Interruption::KillAfterSave),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace Zund

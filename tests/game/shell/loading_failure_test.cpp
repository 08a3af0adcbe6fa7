/*
 * Runs the real start of the game with one failure planted in it, and checks the notice that the
 * player gets. One case adds a loading step that throws late and is then finished by hand; the
 * other breaks the file of the scene that comes after loading.
 */
#include "sdk/core/loading/dependency_manager.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

class StumblingStep final : public LoadableSingleton<StumblingStep> {
 public:
  void StartLoading() override {
    // The throw comes from a timer after StartLoading has returned, so a catch around that call
    // alone would not see it.
    AfterReal(0.1, [] { throw std::runtime_error("no wick"); });
  }
};

using LoadingFailure = GameTest;

TEST_F(LoadingFailure, AStepThatThrowsLaterGivesTheNoticeUntilItFinishesAfterAll) {
  // The step can join only once the manager exists and has its own list, and before loading is
  // over.
  RunUntil([] { return DependencyManager::Instance && !DependencyManager::Instance->ThingsToLoad.empty(); });
  const Ref<StumblingStep> step = Node::Create("Stumbling")->Add<StumblingStep>();
  DependencyManager::Instance->ThingsToLoad.push_back(step);
  RunUntil([&] { return step->IsLoading; });
  Game.Wait(1);
  ExpectError("no wick");
  Play(
      "expect visible Waiting/Bar\nuntil visible Failure/Window\nexpect text Body/Step Stumbling\nexpect "
      "gone Waiting/Bar");

  step->FinishedLoading(true);
  Play("expect gone Failure/Window\nuntil scene Idle\nuntil gone LoadingScreen/Background");
}

TEST_F(LoadingFailure, ASceneThatCannotBeLoadedGivesTheNotice) {
  WriteContent("scenes/Idle.json", "{ broken");
  // Every step has to be done first, so that the failure belongs to the scene and the notice names
  // Idle as the step.
  RunUntil(
      [] { return DependencyManager::Instance && DependencyManager::Instance->PercentageLoaded() == 1; });
  Game.Wait(0.5);
  ExpectError("Cannot load the scene");
  Play("expect text Body/Step Idle\nexpect gone Waiting/Bar\ntap Body/Quit");
}

}  // namespace
}  // namespace Zund

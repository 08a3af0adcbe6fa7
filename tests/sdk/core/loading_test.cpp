#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "sdk/core/errors/error_report_manager.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/loading_screen/loading_screen.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "sdk/core/scenes/scene_events.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "tests/support/backend_test.h"
#include "tests/support/engine_test.h"

namespace KolbrinSdk {
namespace {

using testing::ElementsAre;

class ManualStep final : public ILoadable {
 public:
  void StartLoading() override { Call(WhenStarted); }
  Action WhenStarted;
};

class LoaderTest : public EngineTest {
 protected:
  LoaderTest() {
    Loader->StartLoadingAutomatically = false;
    LaunchOwner().Listen(DependencyManager::OnSomethingFinished,
                         [this](std::string id) { Heard.push_back(id); });
    LaunchOwner().Listen(DependencyManager::OnSomethingFailed,
                         [this](std::string id) { Heard.push_back('!' + id); });
    LaunchOwner().Listen(DependencyManager::OnEverythingLoaded, [this] { Heard.push_back("end"); });
  }

  Ref<ManualStep> Listed(const std::string& id, bool finishesAtOnce = false) {
    const Ref<ManualStep> step = Make<ManualStep>(id);
    if (finishesAtOnce) step->WhenStarted = [step] { step->FinishedLoading(true); };
    Loader->ThingsToLoad.push_back(step);
    return step;
  }

  Ref<DependencyManager> Loader = Make<DependencyManager>();
  std::vector<std::string> Heard;
};

TEST_F(LoaderTest, StartsTheFirstReadyStepAndCountsTriggersOnce) {
  Listed("A", true)->Dependencies = {"Extra"};
  const auto parent = Listed("B");
  const auto listed = Listed("C", true);
  const auto extra = Make<ManualStep>("Extra");
  parent->Triggers = {extra, listed};

  Loader->StartLoading();
  EXPECT_FALSE(listed->IsLoading);
  parent->FinishedLoading(true);
  parent->FinishedLoading(true);
  EXPECT_EQ(Loader->PercentageLoaded(), 0.5f);
  extra->FinishedLoading(true);

  EXPECT_THAT(Heard, ElementsAre("B", "C", "Extra", "A", "end"));
}

TEST_F(LoaderTest, KeepsToItsLimit) {
  Loader->ThingsToLoadAtTheSameTime = 2;
  const std::array steps{Listed("A"), Listed("B"), Listed("C")};
  Loader->StartLoading();
  EXPECT_TRUE(steps[1]->IsLoading);
  EXPECT_FALSE(steps[2]->IsLoading);
  steps[1]->FinishedLoading(true);
  EXPECT_TRUE(steps[2]->IsLoading);
}

TEST_F(LoaderTest, AStepThatThrowsFailsAndHoldsItsSlot) {
  Listed("A")->WhenStarted = [] { throw std::runtime_error("no wick"); };
  Listed("B", true);
  Loader->StartLoading();
  Step(3);
  EXPECT_THAT(Heard, ElementsAre("!A"));
  ExpectError("no wick");
}

using LoadingScreenTest = BackendTest;

TEST_F(LoadingScreenTest, TheBarClimbsUntilAHideEmptiesItAndOnlyTheFirstHideIsReported) {
  Boot();
  const auto loader = Make<DependencyManager>();
  loader->StartLoadingAutomatically = false;
  const auto first = Make<ManualStep>("First");
  loader->ThingsToLoad = {first, Make<ManualStep>("Second")};
  const auto root =
      Build(R"({"SdkManager": {}, "LoadingScreenManager": {"Background": "@Back", "Progress": "@Bar"},
      "children": [{"name": "Back"},
                   {"name": "Bar", "use": "kit/Bar", "ProgressBar": {"BarFill": "@", "Label": "@Text"}}]})");
  const auto label = root->FindDeep("Bar/Text")->Get<Label>();
  LoadingScreenManager& screen = *LoadingScreenManager::Instance;

  loader->StartLoading();
  first->FinishedLoading(true);
  Step();
  // Before any scene switch only the loader counts, at its weight.
  EXPECT_EQ(label->GetText(), "35.00%");
  for (int i = 0; i < 2; ++i) {
    screen.ToggleBackground(false);
    EXPECT_EQ(label->GetText(), "0.00%");
    EXPECT_FALSE(root->Find("Back")->IsActiveSelf());
    screen.ToggleBackground(true);
    Step();
    EXPECT_EQ(label->GetText(), "35.00%");
  }
  EXPECT_EQ(Analytics->Named("TimeUntilLoadingHidden").size(), 1u);
}

class SceneSwitchTest : public EngineTest {
 protected:
  SceneSwitchTest() {
    WriteContent("scenes/One.json", R"({"children": []})");
    WriteContent("scenes/Two.json", R"({"children": []})");
    Make<ErrorReportManager>()->GetNode()->KeepAcrossScenes();
    LaunchOwner().Listen(SceneEvents::OnSceneLoaded, [this](std::string name) { Arrivals.push_back(name); });
  }

  std::vector<std::string> Arrivals;
};

TEST_F(SceneSwitchTest, WaitsForAssetsAndTheirRetries) {
  KolbrinSceneManager::LoadAddressable<SpriteAtlas>("Nowhere", 5);
  KolbrinSceneManager::LoadScene("One", true);
  RunUntil([&] { return !Arrivals.empty(); });
  EXPECT_EQ(Logged.TakeErrors("Failed to load addressable: Nowhere"), 6);
  EXPECT_EQ(KolbrinSceneManager::PercentageLoaded(), 1);
}

TEST_F(SceneSwitchTest, LoadsThatOutlastASwitchNeitherRepeatItNorHangTheNext) {
  KolbrinSceneManager::LoadScene("One");
  KolbrinSceneManager::LoadAddressable<SpriteAtlas>("UI");
  KolbrinSceneManager::LoadAddressable<SpriteAtlas>("UI");
  KolbrinSceneManager::LoadAddressable<SpriteAtlas>("Nowhere", 10);
  Step(20);
  KolbrinSceneManager::AddAddressableToRelease("UI");
  GameModeManager::ChangeGameMode("Two");
  Step(10);

  EXPECT_THAT(Arrivals, ElementsAre("One", "Two"));
  EXPECT_EQ(KolbrinSceneManager::LastScene(), "One");
  EXPECT_EQ(GameModeManager::CurrentGameMode(), "LimitedTimeEvent");
  EXPECT_FALSE(Assets::IsLoaded<SpriteAtlas>("UI"));
  ExpectError("Nowhere");
}

TEST_F(SceneSwitchTest, AnAddedSceneJoinsTheOpenOne) {
  WriteContent("scenes/One.json", R"({"children": [{"name": "First"}]})");
  WriteContent("scenes/Two.json", R"({"children": [{"name": "Second"}]})");
  KolbrinSceneManager::LoadScene("One");
  RunUntil([&] { return Arrivals.size() == 1; });
  KolbrinSceneManager::LoadScene("Two", SceneMode::Additive, false);
  RunUntil([&] { return Arrivals.size() == 2; });
  EXPECT_EQ(KolbrinSceneManager::GetActiveScene(), "One");
  std::vector<std::string> open;
  for (const Ref<Node>& top : Scenes::TopNodes()) open.push_back(top->Name());
  EXPECT_THAT(open, testing::IsSupersetOf({"First", "Second"}));
}

}  // namespace
}  // namespace KolbrinSdk

/*
 * Builds the stats templates of the run's HUD and checks that their components have the references
 * they work with, then that a speed modifier keeps its three arguments in order.
 */
#include "game/runs/hud/gameplay_stats.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/runs/race/run_visualization.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

using GameplayStats = GameTest;

TEST_F(GameplayStats, TheTemplatesFitTogetherIntoAConsoleAndALog) {
  Game.Step();
  const auto make = [](const char* name) {
    // The doubled braces come out of fmt as single ones, so the first call parses { "use":
    // "runs/hud/GameplayStatsConsole" }.
    return Template::Parse(fmt::format(R"({{ "use": "runs/hud/{}" }})", name))->Instantiate();
  };
  const Ref<Node> consoleNode = make("GameplayStatsConsole");
  // Instance is read after the template is built, and it must be the component on that very node.
  const Ref<GameplayStatsConsole> console = GameplayStatsConsole::Instance;
  ASSERT_EQ(console, consoleNode->Get<GameplayStatsConsole>());
  EXPECT_TRUE(console->Arrow && console->ScrollView);
  EXPECT_NE(console->MinimizedSprite.Get(), console->MaximizedSprite.Get());
  for (const Asset<Template>& kind : {console->MainSectionTemplate, console->SectionTemplate}) {
    const Ref<Node> section = kind.Get()->Instantiate(console->ContentContainer);
    EXPECT_TRUE(section->Get<GameplayStatsSectionUI>());
    // A section starts folded, and switching its toggle on shows the figures.
    EXPECT_FALSE(section->FindDeep("Figures")->IsActiveSelf());
    section->FindDeep("Unfold")->Get<Toggle>()->SetOn(true);
    EXPECT_TRUE(section->FindDeep("Figures")->IsActiveSelf());
  }

  const auto log = make("GameplayStatsPinnedLog")->Get<GameplayStatsPinnedLog>();
  EXPECT_TRUE(log->content && log->scrollToggle && log->scrollView);
}

TEST(SpeedModifier, TakesPriorityThenValueThenItsEffectOnBuffs) {
  const RunVisualization::SpeedModifier slow(2, 0.5f, true);
  EXPECT_EQ(std::tuple(slow.Priority, slow.Value, slow.AffectsBuffsDuration), std::tuple(2, 0.5f, true));
}

}  // namespace
}  // namespace Zund

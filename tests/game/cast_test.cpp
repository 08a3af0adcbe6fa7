// The shipped cast answers to the states and triggers that the game's components use.

#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/ui/sprite.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using CastTest = EngineTest;

// Only the figure, without the components that would drive it.
constexpr const char* FIGURE =
    R"({{ "Model": {{ "model": "cast/{}" }}, "Animator": {{ "animation": "cast/{}" }} }})";

TEST_F(CastTest, TriggersLeadToTheirStatesAndOnToRest) {
  // During is the state expected one step after the trigger, After the one two seconds later.
  // Where both are the same, as with dying, leaving and openup, the figure must stay in that state
  // and not return to rest. Idle chooses the rest of a runner: idle when true, running when false.
  struct Case {
    const char *Model, *Animation, *Trigger, *During, *After;
    bool Idle = false;
  };
  const Case cases[] = {
      {"runners/Wren_Tallow", "runner", "Jump", "jumping", "running"},
      {"runners/Bram_Cobble", "runner", "Slide", "sliding", "running"},
      {"runners/Marta_Crumb", "runner", "Die", "dying", "dying"},
      {"runners/Wren_Tallow", "runner", "Gesture0", "waving", "idle", true},
      {"runners/Wren_Tallow", "runner", "Gesture1", "cheering", "idle", true},
      {"runners/Wren_Tallow", "runner_reveal", "JumpOut", "leaving", "leaving"},
      {"creatures/bramblehog", "bramblehog", "Hit", "leaping", "running"},
      {"creatures/bramblehog", "bramblehog", "End", "skidding", "sulking"},
      {"creatures/snapper", "snapper", "Gesture", "snapping", "idle"},
      {"chests/chest", "chest", "Open", "openup", "openup"},
  };
  for (const Case& test : cases) {
    const Ref<Animator> animator = Build(fmt::format(FIGURE, test.Model, test.Animation))->Get<Animator>();
    // The flag is set a second ahead of the trigger, so that the figure has settled into its rest
    // and the trigger starts from there.
    animator->SetBool("Idle", test.Idle);
    RunFor(1);
    animator->SetTrigger(test.Trigger);
    // A single step is all the trigger gets, so a transition that first waits for the current clip
    // to end would fail.
    Step();
    EXPECT_EQ(animator->CurrentState(), test.During) << test.Trigger;
    RunFor(2);
    EXPECT_EQ(animator->CurrentState(), test.After) << test.Trigger;
  }
}

TEST_F(CastTest, EveryRunnerHasAPortraitAndARevealFigure) {
  const std::vector<std::string> runners = Content::List("templates/cast/runners");
  // With an empty list the loop would check nothing and the test would pass, for example after the
  // folder was moved.
  ASSERT_FALSE(runners.empty());
  for (const std::string& path : runners) {
    // The file name ties the three together: Wren_Tallow needs the sprite Runners/Wren_Tallow_icon
    // and the template Wren_Tallow_reveal.json.
    const std::string name = Content::Stem(path);
    EXPECT_TRUE(Sprite::Exists(fmt::format("Runners/{}_icon", name))) << name;
    EXPECT_TRUE(Content::Exists(fmt::format("templates/cast/reveals/{}_reveal.json", name))) << name;
  }
}

}  // namespace
}  // namespace Engine

/*
 * Stages races through the fixture and checks that the view, the sounds and the scenery follow
 * what the controller decides. A test usually describes a race to Begin, moves the game on by
 * waiting, polling or a touch script, and then reads the view, the controller or the voices.
 * Listeners count events, to catch one that comes twice or not at all. Several tests begin more
 * than one race in a launch, because pooled objects must carry nothing over from the race before.
 */
#include "tests/support/run_view_test.h"
#include "engine/audio/audio_source.h"
#include "engine/render/enabled_list.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/runners/character/runner.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runs/skills/run_skill_model.h"
#include "game/runs/view/monster.h"
#include "game/runs/view/path/run_trap.h"
#include "game/runs/view/run_stage.h"
#include "game/runs/view/scenery/run_environment_object.h"
#include "sdk/services/audio/audio_element.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

using RunStage::ZOf;
using Tools::RosterNames;

constexpr TeamType PLAYER = TeamType::PLAYER;
constexpr TeamType ENEMY = TeamType::ENEMY;

// The runners of a team that the view still shows on their feet.
std::set<std::string> Standing(TeamType team) {
  std::set<std::string> names;
  for (const auto& record : RunController::Instance->TeamOf(team)) {
    const Ref<Runner> runner = RunController::Instance->GetVisualizationRunner(record->Name(), team);
    // A runner marked for death already counts as fallen, before its Dead flag is set, so that the
    // names left here match the deaths announced so far.
    if (!runner->Dead && !runner->MarkedForDeath) names.insert(runner->Name);
  }
  return names;
}

bool IsPlaying(const std::string& sound) {
  return std::ranges::any_of(AudioManager::Instance->GetAudioElements(sound),
                             [](const auto& voice) { return voice->Source->IsPlaying(); });
}

// Remainders and bits of the seed pick the line-up. Seed 5 gives teams of 1 (1 + 5 % 5), theme
// index 2, traps (bit 1) and rivals (bit 4), but no monster (bit 2).
TEST_F(RunViewTest, SeededRacesEndOnceAndTheViewAgreesOnWhoIsAlive) {
  constexpr int RACES = 48;
  const std::array themes{"Meadow", "Canyon", "Tundra"};
  std::map<TeamType, std::set<std::string>> fallen;
  std::set<std::string> skillsSeen;
  std::set<RunState> resultsSeen;
  int finishes = 0;
  // Registered once for all the races, so finishes runs on and must stand at seed + 1 after each.
  LaunchOwner().Listen(RunController::OnRunFinished, [&](RunState state) {
    ++finishes;
    resultsSeen.insert(state);
  });
  LaunchOwner().Listen(RunController::OnSkillExecuted,
                       [&](const std::string& skill) { skillsSeen.insert(skill); });
  LaunchOwner().Listen(RunController::OnRunnerDead, [&](const std::string& name, TeamType team) {
    EXPECT_TRUE(fallen[team].insert(name).second) << name << " died twice";
    EXPECT_FALSE(Controller().GetRunRunner(name, team)->IsAlive());
  });

  for (int seed = 0; seed < RACES; ++seed) {
    SCOPED_TRACE(fmt::format("race {}", seed));
    // Must come before Begin, whose arguments draw random numbers in the order they are written.
    // An extra draw in between would shift the later ones.
    Random::Seed(seed);
    fallen.clear();
    const int size = 1 + seed % 5;
    Begin({.Theme = themes[seed % 3],
           .Team = RosterNames(seed * 7, size),
           .Rivals = RosterNames(seed * 5 + 1, seed & 4 ? size : 0),
           .TrapInterval = seed & 1 ? std::array{3, 5, 11}[Random::Int(0, 3)] : 0,
           .Monster = (seed & 2) != 0,
           .Seconds = 14,
           .DodgeChance = Random::Float(0.1f, 0.9f),
           .Harm = Random::Float(0.1f, 1.1f),
           .SecondsBetweenAttacks = Random::Float(0.8f, 3)});
    // The sum alone could hide a mix-up. In a team of 3 with one death, two runners must stand,
    // and neither may be the one announced dead. Without rivals the enemy passes with 0 + 0 == 0.
    const auto agree = [&](TeamType team) {
      return Standing(team).size() + fallen[team].size() == Controller().TeamOf(team).size() &&
             std::ranges::none_of(Standing(team),
                                  [&](const auto& name) { return fallen[team].contains(name); });
    };
    // Stops at the first disagreement, so that the assertion below sees it before the two sides
    // can fall into step again.
    RunUntil([&] { return finishes > seed || !agree(PLAYER) || !agree(ENEMY); }, 60);
    ASSERT_TRUE(agree(PLAYER) && agree(ENEMY));
    // Long enough for the second of two outros.
    Game.Wait(seed & 4 ? 9 : 1);
    ASSERT_EQ(finishes, seed + 1);
  }

  // The sweep as a whole must reach these four results and use the Skill1 of each runner, so a
  // change to the seeds, the ranges or the number of races can fail here.
  EXPECT_THAT(resultsSeen, testing::UnorderedElementsAre(RunState::PLAYER_WON, RunState::PLAYER_LOST,
                                                         RunState::ENEMY_WON, RunState::ENEMY_LOST));
  for (const auto& runner : RunnersManager::Instance->Runners) {
    EXPECT_THAT(skillsSeen, testing::Contains(runner->Skill1->Name));
  }
}

TEST_F(RunViewTest, EachStageOfARunHasItsOwnMusicAndNoOther) {
  const std::string camp = "trig_idlestate_loop", setup = "trig_setup_loop_v3", race = "trig_race_loop_v3";
  // Returns the names of the tracks still playing 3.5 seconds after the script. Two at once would
  // give "trig_setup_loop_v3 and trig_race_loop_v3", so one comparison checks both the right track
  // and the silence of the others.
  const auto after = [&](const char* script) {
    Play(script);
    Game.Wait(3.5);
    std::vector music{camp, setup, race};
    std::erase_if(music, std::not_fn(IsPlaying));
    return Text::Join(music, " and ");
  };
  // Each script starts on the screen where the last one ended, so the order matters.
  EXPECT_EQ(after("tap Site_2/Run"), setup);
  EXPECT_EQ(after("tap RunSetupDialog/Back"), camp);
  EXPECT_EQ(after("tap Site_2/Run\ntap Pool/RunRunnerGridItem\ntap RunSetupDialog/RunButton"), race);
  EXPECT_EQ(after("tap RunDialog/Back"), setup);
  EXPECT_EQ(after("tap RunSetupDialog/RunButton\nuntil visible GameOverDialog/Claim 60"), race);
  EXPECT_EQ(after("tap GameOverDialog/Claim"), camp);
}

TEST_F(RunViewTest, RunnersSkillsTheMonsterAndALossAreHeard) {
  const std::string voice = RunnersManager::Instance->Runners[0]->Gender + "_";
  std::set<std::string> unheard{
      voice + "jump", voice + "slide", voice + "sidestep", voice + "impact",
      "monsterleap",  "monstergrowl",  "monsterroar",      "elemental_affinity_match"};
  Begin({.Team = RosterNames(0, 1), .TrapInterval = 5, .Monster = true, .Seconds = 1000, .Harm = 0});
  // Each poll crosses off the sounds playing at that moment, so they may come in any order and
  // need not overlap. The wait ends on the poll that removes the last one.
  Game.WaitUntil([&] { return std::erase_if(unheard, IsPlaying) && unheard.empty(); }, 90);
  EXPECT_THAT(unheard, testing::IsEmpty());

  Controller().ForcePlayerLosesGame();
  RunUntil([] { return IsPlaying("fail_screen_wipe"); }, 1);
}

TEST_F(RunViewTest, NoSkillIconOrNumberOfAnAbandonedRaceShowsInTheNext) {
  Begin({.Team = RosterNames(0, 1)});
  // Gives the first race something to leave behind. The script waits for the icon before going
  // back, as otherwise its absence from the next race would prove nothing.
  Controller().ExecuteRunnerSkill(Controller().Team[0]->Name());
  Controller().Damage(1, Controller().Team, PLAYER);
  Play(R"(until visible SkillIndicator
          tap RunDialog/Back
          until gone RunDialog
          wait 1
          tap RunSetupDialog/RunButton
          until visible RunDialog
          expect gone SkillIndicator
          expect gone FloatingText
          expect gone BuffGridItem)");
}

TEST_F(RunViewTest, EveryTrapIsReportedOnceHoweverFarApartTheyLie) {
  int reports = 0;
  LaunchOwner().Listen(RunController::OnTrapResolved, [&] { ++reports; });
  // With one kind only, the pool must hand the same object out again and again.
  for (RunTheme& theme : View().RunThemes) {
    theme.TrapNames = {{theme.TrapNames.front().Name, {}}};
    theme.Limits.x = -15;
  }
  // The interval, and the traps that 135 units of path then hold.
  for (const auto [interval, traps] : {std::pair{3, 15}, {5, 27}, {11, 3}, {4, 0}}) {
    Begin({.Team = RosterNames(0, 1), .TrapInterval = interval, .Seconds = 1000, .Harm = 0});
    Game.Wait(6);
    // Drops the traps reported in the first 6 seconds. The 27 seconds that follow cover the 135
    // units at 5 units a second.
    reports = 0;
    Game.Wait(27);
    if (interval == 11) {
      EXPECT_GE(reports, traps);
    } else {
      // A trap close to either end of the counted stretch may fall in or out, hence the tolerance
      // of 1.
      EXPECT_NEAR(reports, traps, 1) << "interval " << interval;
    }
  }
}

TEST_F(RunViewTest, DestroyTrapsBreaksTheNextOnesAndCarriesTheRestOver) {
  Begin({.Team = RosterNames(0, 1), .TrapInterval = 5, .Seconds = 1000, .Harm = 0});
  Game.Wait(8);
  const RunPath& path = View().ViewOf(PLAYER).Path();
  View().DestroyTraps(1, PLAYER);
  for (const auto& trap : path.Traps()) EXPECT_EQ(trap->IsBroken, trap == path.NextTrap(0));

  // Six more after the one already broken make seven in a row below, so that one must not use up
  // any of the six. Those not on the path yet have to be broken when they come.
  View().DestroyTraps(6, PLAYER);
  std::vector<bool> passed;
  for (int i = 0; i < 9; ++i) {
    const Ref<RunTrap> trap = path.NextTrap(0);
    RunUntil([&] { return ZOf(*trap) <= 0; });
    passed.push_back(trap->IsBroken);
  }
  EXPECT_THAT(passed, testing::ElementsAre(true, true, true, true, true, true, true, false, false));
}

TEST_F(RunViewTest, ADeathStillScheduledAtTheEndDoesNotReachTheNextRace) {
  const Tools::StagedRace race{.Team = RosterNames(0, 1), .TrapInterval = 3, .Seconds = 1000, .Harm = 0};
  Begin(race);
  const Ref<Runner> runner = View().GetFrontRunner(PLAYER);
  Controller().KillFirstRunner(PLAYER);
  ASSERT_TRUE(runner->DeathSchedulled);

  // The pool may hold other copies of the runner.
  for (int tries = 0; tries < 4; ++tries) {
    Begin(race);
    if (View().GetFrontRunner(PLAYER) == runner) break;
  }
  // With another copy of the runner in front, the wait below would prove nothing about the old
  // death.
  ASSERT_EQ(View().GetFrontRunner(PLAYER), runner);
  Game.Wait(10);
  EXPECT_FALSE(runner->Dead);
}

TEST_F(RunViewTest, TheMonsterClosesInAndAFrozenOneMovesUpOnlyOnceItThaws) {
  Begin({.Team = RosterNames(0, 3), .Monster = true, .Seconds = 1000, .Harm = 0, .SecondsBetweenAttacks = 4});
  const Ref<Monster> monster = View().ViewOf(PLAYER).GetMonster();
  EXPECT_NEAR(ZOf(*monster), -4.9, 0.01);
  RunUntil([] { return Controller().TeamMonsterTimer() > 0.97; });
  EXPECT_NEAR(ZOf(*monster), -2.9, 0.15);

  Game.Wait(1);
  Controller().FreezeMonster(3, PLAYER);
  View().SkillExecuted("Decoy", Controller().Team[0]->Name(), PLAYER, {});
  // Two runners fall during the freeze, which makes room to move up. The monster must still be at
  // -4.9 after 2 of the 3 frozen seconds, and only later reach -0.9, which is 2 units nearer than
  // with three runners.
  Controller().KillLastRunner(PLAYER);
  Controller().KillLastRunner(PLAYER);
  Game.Wait(2);
  EXPECT_TRUE(monster->IsFrozen());
  EXPECT_NEAR(ZOf(*monster), -4.9, 0.01);

  RunUntil([] { return Controller().TeamMonsterTimer() > 0.97; });
  EXPECT_FALSE(monster->IsFrozen());
  EXPECT_NEAR(ZOf(*monster), -0.9, 0.15);
}

TEST_F(RunViewTest, OnlyTheMonsterAndAnInvincibleFrontRunnerBreakTrapsByContact) {
  const RunPath& path = View().ViewOf(PLAYER).Path();
  // Picks a trap that is still ahead and holds on to it until it has come below z, since NextTrap
  // would by then name another. The first wait is there because the path may have no such trap
  // yet.
  const auto isBrokenAt = [&](float z) {
    RunUntil([&] { return bool(path.NextTrap(3)); });
    const Ref<RunTrap> trap = path.NextTrap(3);
    RunUntil([&] { return ZOf(*trap) < z; });
    return trap->IsBroken;
  };
  Tools::StagedRace race{.Team = RosterNames(0, 1), .TrapInterval = 3, .Seconds = 1000, .Harm = 0};
  Begin(race);
  EXPECT_FALSE(isBrokenAt(-5));
  View().SkillExecuted("Invisibility", race.Team[0], PLAYER, {});
  EXPECT_TRUE(isBrokenAt(0));
  View().PartyBuffDeactivated(Buff("Invisibility", {}, PLAYER, {}, 0, 0, false), PLAYER);
  EXPECT_FALSE(isBrokenAt(0));

  race.Monster = true;
  Begin(race);
  // Whole just ahead of the runner, broken by -3. The first race left a trap whole even at -5, so
  // the difference is the monster.
  EXPECT_FALSE(isBrokenAt(0.2f));
  EXPECT_TRUE(isBrokenAt(-3));
}

TEST_F(RunViewTest, TheWinnersLeaveThroughThePortalAndALosersPathHasNone) {
  Begin({.Team = RosterNames(0, 2), .Rivals = RosterNames(2, 2), .Seconds = 1000});
  Controller().ForcePlayerWinsGame();
  // The last runner turns inactive on leaving, and at that moment the portal must be where the
  // runners are, near 0.
  RunUntil([] { return !View().GetLastRunner(PLAYER)->IsActiveSelf(); });
  EXPECT_NEAR(ZOf(*View().ViewOf(PLAYER).Path().Exit()), 0, 0.2);
  EXPECT_FALSE(View().ViewOf(ENEMY).Path().Exit());
}

TEST_F(RunViewTest, SceneryIsMirroredForTheEnemyAndLeavesOutTheTorchForest) {
  for (RunTheme& theme : View().RunThemes) {
    // The banners stand only in TorchForest, so if one were placed, the name check below would
    // fail.
    theme.Configurations = {{.Name = "Lamps", .AssetNames = {"TrailLamp"}, .PositionOffsetFromPath = {-3, 0}},
                            {.Name = "TorchForest", .AssetNames = {"TrailBanner"}}};
  }
  Begin({.Team = RosterNames(0, 1), .Rivals = RosterNames(1, 1), .Seconds = 1000});
  Game.Wait(20);
  int lamps = 0;
  for (const auto& renderer : EnabledList<Renderer>::All()) {
    if (!renderer->Get<RunEnvironmentObject>()) continue;
    const Node& node = *renderer->GetNode();
    // The height tells whose lamp it is. The player's stands at x -3 and faces +z; for the enemy
    // both signs turn, giving x 3 and -z.
    const float side = node.Position().y == RunStage::ENEMY_TEAM_Y_OFFSET ? -1 : 1;
    ASSERT_EQ(node.Name(), "TrailLamp");
    ASSERT_EQ(node.Position().x, -3 * side);
    ASSERT_NEAR(node.Forward().z, side, 0.001);
    ++lamps;
  }
  const RunTheme& theme = View().RunThemes[0];
  // One lamp per unit of path on each of the two sides, give or take one per side.
  EXPECT_NEAR(lamps, 2 * (theme.FrontLimit() - theme.BackLimit()), 2);
}

TEST_F(RunViewTest, ASlotHoldsOneObjectAndRecolouringTouchesOnlyItsOwn) {
  Begin({.Team = RosterNames(0, 1)});
  Visualization3DEnvironmentController scenery(PLAYER);
  const RunObjectGroup fences{.AssetNames = {"MeadowFence"}};
  const RunObjectGroup lamps{.AssetNames = {"TrailLamp"}, .NeedsSlot = true};
  const auto far = scenery.PlaceRunObject(fences, 0, 0);
  const auto near = scenery.PlaceRunObject(fences, 20, 0);
  // Three lamps are asked for at z 18. The first takes the slot of the fence at 20, the nearer
  // one, the second that of the fence at 0, and the third finds no free slot and stands at (0, 0,
  // 18) itself.
  for (const Vec3 place : {near->Slots[0].GetPosition(), far->Slots[0].GetPosition(), Vec3(0, 0, 18)}) {
    EXPECT_LT(glm::distance(scenery.PlaceRunObject(lamps, 18, 0)->GetNode()->Position(), place), 0.001);
  }

  // Both fences come from one asset, so writing to a material they share would turn the far one's
  // hue to 30 too.
  near->ApplyColorConfiguration(30, 0, 1, 1);
  EXPECT_EQ(near->Get<Renderer>()->SharedMaterial()->GetFloat("_Hue"), 30);
  EXPECT_EQ(far->Get<Renderer>()->SharedMaterial()->GetFloat("_Hue"), 0);
}

TEST_F(RunViewTest, TheFirstRunPromptsAtTheSecondAttackAndResumesAtTheNextSkill) {
  int prompts = 0;
  LaunchOwner().Listen(Visualization3DController::OnSkillTutorial, [&] {
    ++prompts;
    Controller().PauseScene();
  });
  Begin({.Team = RosterNames(0, 1), .Monster = true, .Seconds = 1000, .Harm = 0, .SecondsBetweenAttacks = 1});
  Controller().MonsterDisabled = true;
  View().StartFirstRunSequence();
  Game.Wait(2.5);
  EXPECT_FALSE(View().ViewOf(PLAYER).GetMonster()->IsActiveSelf());
  RunUntil([] { return View().IsPauseCameraSchedulled(); });
  EXPECT_EQ(prompts, 0);
  RunUntil([&] { return prompts == 1; });

  // The first pass ends the pause made by the prompt, the second a pause made by the test, after a
  // new call to ResumeAtNextSkill. The 3 seconds in between, at an attack each second, give
  // another prompt time to appear, and none may.
  for (int prompt = 0; prompt < 2; ++prompt) {
    ASSERT_EQ(Time::Scale(), 0);
    Controller().ExecuteRunnerSkill(Controller().Team[0]->Name());
    EXPECT_EQ(Time::Scale(), 1);
    Game.Wait(3);
    Controller().PauseScene();
    View().ResumeAtNextSkill();
  }
  EXPECT_EQ(prompts, 1);
}

TEST_F(RunViewTest, AnUnknownThemeIsReportedAndRunInTheExpeditionsOwn) {
  // The bad name must be reported without stopping the race, which still runs its 2 seconds and
  // ends in a win.
  Begin({.Theme = "Moon", .Team = RosterNames(0, 1), .TrapInterval = 3, .Seconds = 2});
  RunUntil([] { return Controller().State() == RunState::PLAYER_WON; });
  ExpectError("no run theme 'Moon'");
}

}  // namespace
}  // namespace Zund

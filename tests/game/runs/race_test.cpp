/*
 * Runs races against a test view and checks their state, health, skills and reports. The course,
 * rivals and skills are set before StartRace, and game time then moves on through Wait, Step or
 * RunUntil. The view lists what it is asked to show in Requests and holds callbacks in Peaks; a
 * blow lands, or a death is announced, when a test lets its peak come. The state changes as soon
 * as the race is decided, while the win is counted only after FinishRace.
 */
#include "tests/support/race_test.h"

#include "game/runs/skills/run_skill_model.h"
#include "sdk/services/analytics/analytics_manager.h"
#include "tests/support/backend_test.h"

namespace Zund {
namespace {

using testing::ElementsAre;

TEST_F(RaceTest, TheTeamRunsAtItsSummedSpeedAndWinsOnce) {
  Course->TargetMeters = 100;
  StartRace({WREN, PIP});
  Race().StartRun({});
  Game.Wait(4.7);
  EXPECT_EQ(Race().State(), RunState::RUNNING);
  EXPECT_NEAR(Race().CurrentTeamMeters(), 96, 3);

  // At a speed of 20, five seconds would be worth another 100 metres, far past the line. The state
  // stays RUNNING through the pause, and half a second after it covers the few metres left.
  Race().PauseScene();
  Game.Wait(5);
  EXPECT_EQ(Race().State(), RunState::RUNNING);
  Race().ResumeScene();
  Game.Wait(0.5);
  EXPECT_EQ(Race().State(), RunState::PLAYER_WON);
  EXPECT_EQ(Wins, 0) << "not before the outro has ended";
  FinishRace();
  EXPECT_EQ(Wins, 1);
}

TEST_F(RaceTest, TheResultAndEachLeavingAreReported) {
  const auto analytics = std::make_shared<RecordedAnalytics>();
  AnalyticsManager::Instance->AnalyticsServices.push_back(analytics);
  Course->Expedition = 2;
  Course->Id = 7;
  StartRace({PIP, WREN});
  Race().ForceEnemyLosesGame();
  FinishRace();
  Race().ExitRun({});
  OpenSetup();
  // This run is left from the setup, before a race has started, so its report carries no result
  // but LEFT and no runners.
  Race().ExitRun({});

  std::vector<std::string> reports;
  for (const Value& report : analytics->Named("MissionRun")) reports.push_back(ToJson(report));
  const std::string run = R"({"RegionId":1,"UnlockingSite":"Expedition1_2","ExpeditionId":2,"MissionId":7,)";
  const std::string team = R"(,"Runner1":"Pip_Barley","Runner2":"Wren_Tallow"})";
  EXPECT_THAT(reports, ElementsAre(run + R"("Result":"WON")" + team, run + R"("Result":"LEFT")" + team,
                                   run + R"("Result":"LEFT"})"));
}

TEST_F(RaceTest, TiesGoToTheEnemyAtTheFinishAndToThePlayerInAWipeOut) {
  Course->TargetMeters = 20;
  AddRival(BRAM);
  StartRace({WREN});
  Game.Wait(3);
  EXPECT_EQ(Race().State(), RunState::ENEMY_WON);

  StartRace({WREN});
  // The player's runner falls first, yet the race ends as ENEMY_LOST, so being the first to fall
  // does not cost the player a wipe-out.
  Race().KillLastRunner(TeamType::PLAYER);
  Race().KillLastRunner(TeamType::ENEMY);
  FinishRace();
  EXPECT_EQ(Race().State(), RunState::ENEMY_LOST);
  Play("expect visible GameOverDialog/Claim\nexpect gone GameOverDialog/Retry");
}

// The stones and the last runner's fall in one step lose the race; a blow that lands once she has won misses.
TEST_F(RaceTest, AFallAtTheLineLosesAndABlowAfterTheWinMisses) {
  Course->TargetMeters = 20;
  Course->HasMonster = true;
  std::vector<std::string> dead;
  View->Listen(RunController::OnRunnerDead, [&](const std::string& name) { dead.push_back(name); });

  StartRace({WREN});
  // Stopping just short of the line lets the fall and the crossing meet in the next step: the
  // distance does reach 20, but the fall decides.
  RunUntil([this] { return Race().CurrentTeamMeters() > 19.9; });
  ASSERT_EQ(Race().State(), RunState::RUNNING);
  Race().KillLastRunner(TeamType::PLAYER);
  Game.Wait(0.1);
  EXPECT_GE(Race().CurrentTeamMeters(), 20);
  EXPECT_EQ(Race().State(), RunState::PLAYER_LOST);
  FinishRace();
  Play("expect text GameOverDialog/Title Not this time\nexpect visible Fallen");
  EXPECT_THAT(dead, ElementsAre(WREN));

  dead.clear();
  StartRace({WREN});
  RunUntil([this] { return Race().State() != RunState::RUNNING; }, 5);
  EXPECT_EQ(Race().State(), RunState::PLAYER_WON);
  // The blows still pending are landed after the win. Without one, the check of her health would
  // prove nothing.
  ASSERT_FALSE(View->Peaks.empty()) << "the monster leapt before the line";
  while (!View->Peaks.empty()) View->Peak();
  EXPECT_EQ(Race().Team[0]->Hp, 100);
  FinishRace();
  Play("expect text GameOverDialog/Title Victory!\nexpect gone Fallen");
  EXPECT_THAT(dead, ElementsAre());

  // A fall at a trap that the view has yet to show when she reaches the stones is never shown.
  StartRace({WREN});
  View->MeetTrap();
  View->Peak();
  // The first trap took her from 100 to 40. This one would be fatal, but its peak is left waiting,
  // so she wins with 40.
  View->MeetTrap();
  EXPECT_EQ(View->Requests.back(), "front dies");
  RunUntil([this] { return Race().State() != RunState::RUNNING; }, 5);
  EXPECT_EQ(Race().State(), RunState::PLAYER_WON);
  EXPECT_EQ(Race().Team[0]->Hp, 40);
  FinishRace();
  Play("expect text GameOverDialog/Title Victory!\nexpect gone Fallen\nexpect text TeamLife Team Life: 40");
  EXPECT_THAT(dead, ElementsAre());
}

TEST_F(RaceTest, TrapsWearDownTheFrontRunnerAndThenTheNext) {
  StartRace({WREN, PIP});
  // The broken trap is dodged and the others take 60 each: Wren goes from 100 to 40 and then dies,
  // and the last one hits Pip, now in front, down to 40.
  for (const bool isBroken : {true, false, false, false}) {
    View->MeetTrap(TeamType::PLAYER, isBroken);
    View->Peak();
  }
  EXPECT_THAT(View->Requests,
              ElementsAre("dodge", "trap", "front hit", "trap", "front dies", "trap", "front hit"));
  EXPECT_EQ(Race().Team[1]->Hp, 40);
  EXPECT_EQ(Race().GetTeamSpeedInRun(Race().Team, {}), 20) << "the fallen still count";
}

TEST_F(RaceTest, ATeamAsFastAsTheTrapsAreHardDodgesForItsRivalsToo) {
  Course->TrapDifficulty = 20;
  AddRival(BRAM);
  StartRace({WREN, PIP});
  // The pair's summed speed of 20 equals the difficulty, and that is enough to dodge. Each team
  // meets ten traps, and a total of 200 means that both front runners keep their 100.
  for (int i = 0; i < 20; ++i) View->MeetTrap(i % 2 ? TeamType::ENEMY : TeamType::PLAYER);
  EXPECT_EQ(Race().Team[0]->Hp + Race().EnemyTeam[0]->Hp, 200);
}

TEST_F(RaceTest, ARunnerLeavesTheRaceOnlyByADeathThatTheViewHasShown) {
  StartRace({WREN, PIP});
  std::vector<std::string> dead;
  View->Listen(RunController::OnRunnerDead, [&](const std::string& name) { dead.push_back(name); });
  View->MeetTrap();
  // This takes all her health while the trap's peak is pending. That peak belongs to a hit and not
  // to a death, so it announces nobody.
  Race().Damage(1000, {Race().Team[0]}, TeamType::PLAYER);
  View->Peak();
  EXPECT_THAT(dead, ElementsAre());

  // A broken trap is normally dodged, but her health is already gone, so a death is requested
  // instead.
  View->MeetTrap(TeamType::PLAYER, true);
  View->Peak();
  EXPECT_EQ(View->Requests.back(), "front dies");
  EXPECT_THAT(dead, ElementsAre(WREN));
}

TEST_F(RaceTest, TheMonsterStrikesTheLastRunnerAtTheTeamsPace) {
  Course->HasMonster = true;
  StartRace({WREN, PIP});
  // A faster team is struck less often: this pair meets no attack by 1.7 seconds and two by 4.3,
  // while Wren alone, in the next test, has met two by 2.2.
  Game.Wait(1.7);
  EXPECT_THAT(View->Requests, ElementsAre());
  Game.Wait(2.6);
  View->Peak();
  View->Peak();
  EXPECT_THAT(View->Requests, ElementsAre("attack", "attack", "last hit", "last dies"));
  EXPECT_EQ(Race().Team[0]->Hp, 100);
}

TEST_F(RaceTest, ABlowThatLandsOnATeamThatIsOutOrOnALeftRunDoesNothing) {
  Course->HasMonster = true;
  StartRace({WREN});
  Game.Wait(2.2);
  Race().KillFirstRunner(TeamType::PLAYER);
  // Calling the newest callback directly shows the death ahead of the two attacks, so the next
  // Peak lands on a team with nobody left.
  View->Peaks.back()();
  View->Peak();
  EXPECT_THAT(View->Requests, ElementsAre("attack", "attack", "front dies"));

  Race().ReloadRun();
  View->Peak();
  EXPECT_THAT(View->Requests, ElementsAre());
}

TEST_F(RaceTest, SkillsFireByPriorityUpToTheirUses) {
  // Wren's 1.5 with a change of -0.5 comes to 1 second, the same as Pip's. Both fall due together,
  // and the lower Priority number goes first. Pip's two uses are then spent, which leaves the
  // third round to Wren.
  GiveSkill(WREN, R"({"$type": "LogThrow", "CooldownBase": 1.5, "CooldownChange": -0.5, "Priority": 3})");
  GiveSkill(PIP, R"({"$type": "LogThrow", "CooldownBase": 1, "Priority": 1, "MaxUses": 2})");
  std::vector<std::string> fired;
  View->Listen(RunController::OnSkillExecuted,
               [&](const std::string&, const std::string& name) { fired.push_back(name); });
  StartRace({WREN, PIP});
  Game.Wait(3.5);
  EXPECT_THAT(fired, ElementsAre(PIP, WREN, PIP, WREN, WREN));

  Race().ExecuteRunnerSkill(BRAM);
  ExpectError("No RunRunnerModel found for runner 'Bram_Cobble'!");
}

TEST_F(RaceTest, EachSkillHasItsEffect) {
  RunController& race = Race();
  const auto speed = [&] { return race.GetTeamSpeedInRun(race.Team, race.TeamBuffs); };
  const auto enemySpeed = [&] { return race.GetTeamSpeedInRun(race.EnemyTeam, race.EnemyBuffs); };
  // From the 50 set below, two unprotected hits would leave 30. A result of 50 means that both
  // were stopped, 40 that one was, and 55 that 25 was healed as well.
  const auto hpAfterTwoHits = [&] {
    for (int hit = 0; hit < 2; ++hit) {
      race.Damage(10, {race.Team[0]}, TeamType::PLAYER);
      Game.Step();
    }
    return race.Team[0]->Hp;
  };
  const auto monsterAfterASecond = [&] {
    Game.Wait(1);
    return race.TeamMonsterTimer();
  };
  const struct {
    const char* Skill;
    std::function<double()> Measure;
    double Expected;
  } cases[] = {
      {R"("SpeedBoost", "PowerBase": 0.5, "Targets": ["PARTY"], "TargetTeam": true)", speed, 25},
      {R"("SecondWind", "PowerBase": 0.5, "Targets": ["PARTY"], "TargetTeam": true)", speed, 30},
      {R"("WildBrisel", "PowerBase": 0.2, "Targets": ["FIRST"])", enemySpeed, 8},
      {R"("Spotter", "Targets": ["SELF"], "TargetTeam": true)", hpAfterTwoHits, 50},
      {R"("Invisibility", "Targets": ["PARTY"], "TargetTeam": true)", hpAfterTwoHits, 50},
      {R"("DivineShield", "Targets": ["SELF"], "TargetTeam": true)", hpAfterTwoHits, 40},
      {R"("Healing", "PowerBase": 0.5, "Targets": ["SELF"], "TargetTeam": true)", hpAfterTwoHits, 55},
      {R"("RockThrow", "PowerBase": 0.5, "Targets": ["FIRST"])", [&] { return race.EnemyTeam[0]->Hp; }, 75},
      {R"("Distraction", "PowerBase": -0.5, "Targets": ["PARTY"], "TargetTeam": true)", monsterAfterASecond,
       0.25},
      {R"("Decoy", "TargetTeam": true)", monsterAfterASecond, -1},
      {R"("TimeJump", "PowerBase": 500, "TargetTeam": true)", [&] { return race.CurrentTeamMeters(); }, 1000},
      {R"("CheerOn", "PowerBase": 4, "Targets": ["ONE_BACK"], "TargetTeam": true)",
       [&] { return Time::Game() - race.Team[1]->SkillCooldownStartTime; }, 4},
      {R"("NoTraps", "PowerBase": 2.9, "TargetTeam": true)",
       [&] { return Contains(View->Requests, "break 2"); }, 1},
  };
  Course->HasMonster = true;
  AddRival(BRAM);
  for (const auto& test : cases) {
    // The fragment starts with the type's name and goes on with its own fields, so it must follow
    // "$type" directly. The cooldown of 99 keeps the skill from firing by itself during the
    // measurement.
    GiveSkill(WREN, fmt::format(R"({{"$type": {}, "CooldownBase": 99, "DurationBase": 3}})", test.Skill));
    StartRace({WREN, PIP});
    race.Team[0]->Hp = 50;
    race.ExecuteRunnerSkill(WREN);
    EXPECT_NEAR(test.Measure(), test.Expected, 0.1) << test.Skill;
  }
}

TEST_F(RaceTest, ABuffSharedByThreeLastsItsWholeDuration) {
  GiveSkill(
      WREN,
      R"({"$type": "Spotter", "CooldownBase": 99, "DurationBase": 3, "Targets": ["SELF", "EVERYONE_BUT_SELF"], "TargetTeam": true})");
  StartRace({WREN, PIP, BRAM});
  Race().ExecuteRunnerSkill(WREN);
  EXPECT_EQ(Race().Team[0]->LastSkillResult->ToString(),
            "\n\t[LastSkillResult] (Spotter)\n\t\tBuff: INVULNERABILITY, deactivation type: TIMER"
            "\n\t\tPower: 0, Duration: -1\n\t\tTargets (PLAYER team): Wren_Tallow, Pip_Barley, Bram_Cobble");
  // Three runners share the 3 seconds. If each holder used up the same timer, it would run out
  // after 1 second, so the buff is checked at 2.8 and again at 3.2.
  Game.Wait(2.8);
  EXPECT_EQ(Count(Race().Team[2]->Buffs), 1);
  Game.Wait(0.4);
  EXPECT_EQ(Count(Race().Team[2]->Buffs), 0);
}

TEST_F(RaceTest, TheDangerBoundsAreLoadedAtStartUp) {
  const auto dangers = Race().RunDangers;
  ASSERT_TRUE(dangers);
  EXPECT_LT(dangers->MinOverallDanger, dangers->MaxOverallDanger);
}

TEST(RunSkillTargets, AreLivingRunnersChosenFromTheSendersPlace) {
  RunTeam team;
  for (const auto& [name, hp] : {std::pair{"a", 0}, {"b", 50}, {"c", 10}, {"d", 20}}) {
    team.push_back(std::make_shared<RunRunnerModel>());
    team.back()->RunnerModel = std::make_shared<RunnerModel>();
    team.back()->RunnerModel->RunnerName = name;
    team.back()->Hp = hp;
  }
  using enum RunSkillModel::Target;
  // With a fallen, "c" gets d behind, itself, b ahead and then c again as THIRD: places count the
  // fallen, and a runner chosen twice stays twice. LOWEST_HP passes over the sender, so "c" with
  // 10 gets d with 20. A sender who is not in the team gets nobody.
  const std::tuple<const char*, std::vector<RunSkillModel::Target>, const char*> cases[] = {
      {"c", {ONE_BACK, SELF, ONE_AHEAD, THIRD}, "dcbc"},
      {"b", {ONE_AHEAD, FIRST, LAST}, ""},
      {"d", {ONE_BACK, PARTY}, "bcd"},
      {"c", {EVERYONE_BUT_SELF}, "bd"},
      {"d", {LOWEST_HP, HIGHEST_HP}, "cb"},
      {"c", {LOWEST_HP}, "d"},
      {"stranger", {PARTY}, ""},
  };
  for (const auto& [sender, targets, expected] : cases) {
    std::string chosen;
    for (const auto& runner : RunSkillModel::ResolveTargets(team, sender, targets, team))
      chosen += runner->Name();
    EXPECT_EQ(chosen, expected) << sender;
  }
}

}  // namespace
}  // namespace Zund

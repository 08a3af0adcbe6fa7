/*
 * Puts a view that only records in place of the real one, so that a race runs by its rules while
 * the test decides when animations land and when the outro ends. A test first adjusts Course,
 * skills and rivals, then calls StartRace, plays callbacks through View, and ends with FinishRace.
 */
#include "tests/support/race_test.h"

#include "game/runners/roster/runners_manager.h"
#include "game/runners/roster/skill_model.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/json_helper.h"

namespace Zund {

// An attack by the enemy is noted as "enemy attack", one by the player as "attack". Requests
// without a callback add nothing to Peaks.
void ScriptedRunView::Note(const char* request, TeamType team, AnimationPeak peak) {
  Requests.push_back(fmt::format("{}{}", team == TeamType::ENEMY ? "enemy " : "", request));
  if (peak) Peaks.push_back([peak, team] { peak(team); });
}

void ScriptedRunView::Peak() {
  ASSERT_FALSE(Peaks.empty());
  const Action peak = Peaks.front();
  // Removed before it is called, because the callback may request another animation, which Note
  // appends to this queue.
  Peaks.pop_front();
  peak();
}

void ScriptedRunView::ClearAll() {
  Requests.clear();
  Finish = nullptr;
}

RaceTest::RaceTest() {
  Play("tutorials done\nuntil scene Idle\nuntil gone LoadingScreen/Background");
  RunUntil([] { return MainCanvas::Instance->RunEnabled(); });
  Race().Visualization = View = Node::Create("ScriptedRunView")->Add<ScriptedRunView>();

  RunnersManager& roster = *RunnersManager::Instance;
  for (const auto& runner : roster.Runners) {
    runner->BaseSpeed = 10;
    runner->BaseHP = 100;
    runner->Skill1 = nullptr;
  }
  for (const std::string& name : {PIP, BRAM}) roster.UnlockRunner(name, false, false);

  Course->Title = "run_title_1";
  Course->Theme = "Meadow";
  Course->TargetMeters = 1000;
  Course->TrapDistanceInterval = 3;
  Course->TrapDifficulty = 1e12;
  // Against a BaseHP of 100, one hit of 60 leaves 40, and a second brings the runner down.
  Course->TrapDamage = Course->MonsterDamage = 60;
  Course->MonsterSpeed = 10;
  Course->MonsterDamageInterval = 1;
}

void RaceTest::GiveSkill(const std::string& runnerName, const std::string& json) {
  const auto skill = *JsonHelper::DesarializeObject<std::shared_ptr<SkillModel>>(json);
  if (skill->Name.empty()) skill->Name = "Spotter";
  RunnersManager::Instance->GetRunnerModel(runnerName)->Skill1 = skill;
}

void RaceTest::OpenSetup() {
  RunHelper::SetRun(
      Course,
      [this] {
        ++Wins;
        return RunHelper::Reward();
      },
      "Expedition1_2");
  Race().LoadRun();
  Play("until visible RunSetupDialog");
}

void RaceTest::StartRace(const std::vector<std::string>& team) {
  // A test that has already opened the setup, say to look at the dialog, goes on from there.
  if (Race().State() != RunState::PREPARATIION) OpenSetup();
  UserRunnerList runners;
  for (const std::string& name : team) runners.push_back(RunnersManager::Instance->GetRunnerUserModel(name));
  Race().StartRun(runners);
  Play("until visible RunDialog");
}

// The first rival takes Char1 and the second Char3; a further call replaces Char3.
void RaceTest::AddRival(const std::string& runnerName) {
  Course->HasEnemyTeam = true;
  (Course->Char1 ? Course->Char3 : Course->Char1) =
      std::make_shared<RunnerUserModel>(RunnerUserModel{.RunnerName = runnerName, .Level = 1, .Tier = 1});
}

void RaceTest::FinishRace() {
  RunUntil([this] { return View->Finish != nullptr; }, 200);
  // Emptied before the call, so that the next FinishRace waits for a new outro.
  std::exchange(View->Finish, nullptr)();
  Play("until visible GameOverDialog/Content/Window\nwait 0.4");
}

int RaceTest::Counter(const std::string& key) { return PlayerManager::Instance->GetCounter(key, "MainGame"); }

}  // namespace Zund

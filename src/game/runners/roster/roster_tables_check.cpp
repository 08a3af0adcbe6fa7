// What the content check requires of the tables "runners" and "runner_rarities".

#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/idle_scene_object_pool.h"
#include "game/idle/modifiers/specialty_skills.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runs/skills/run_skill_model.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {

namespace {

// Adds every fault it finds under the runner's place instead of stopping at the first, so one pass
// of the check lists them all.
void CheckSkills(const RunnerModel& runner, const std::string& place, Problems& problems) {
  if (std::dynamic_pointer_cast<RunSkillModel>(runner.Skill1)) {
    problems.RequireName(place, "sprite", "Skills/icon_skill_" + runner.Skill1->Name);
  } else {
    problems.Add(place, "Skill1 must be a run skill");
  }
  // A cast of an empty skill gives null, so a missing skill and one of the wrong kind fail the
  // same test.
  const auto* second = dynamic_cast<const SpecialtySkill*>(runner.Skill2.get());
  const auto* third = dynamic_cast<const SpecialtySkill*>(runner.Skill3.get());
  // The null tests must come first, because typeid on a dereferenced null pointer throws. It
  // compares the actual classes, so two skills of one class are refused even if their names
  // differ.
  if (!second || !third || typeid(*second) == typeid(*third)) {
    problems.Add(place, "Skill2 and Skill3 must be specialty skills of two different kinds");
  }
  for (const auto& skill : {runner.Skill1, runner.Skill2, runner.Skill3}) {
    if (!skill) continue;
    problems.RequireName(place, "text", "Skill_" + skill->Name + "_name");
    problems.RequireName(place, "text", "Skill_" + skill->Name + "_description");
  }
  for (const SpecialtySkill* skill : {second, third}) {
    if (skill) problems.RequireName(place, "text", "Skill_" + skill->Name + "_effect");
  }
  for (const auto& ranks : {runner.Skill1Ranks, runner.Skill2Ranks, runner.Skill3Ranks}) {
    // Equal neighbours and an empty list pass: 5, 10, 10 is accepted, and 10, 5 is reported.
    if (!std::ranges::is_sorted(ranks)) problems.Add(place, "the levels of a skill's ranks must ascend");
  }
}

}  // namespace

static bool IsRunner(const std::string& name) {
  // Reads the raw rows instead of whole models, so a name is still found when another field of its
  // row is faulty.
  const Value table = Content::ReadJson(TitleTables::PathOf(RunnerModel::TABLE));
  return std::ranges::any_of(table.AsList(),
                             [&](const Value& row) { return row["RunnerName"].ToText() == name; });
}
REGISTER_NAME_KIND("runner", IsRunner);

static void CheckRoster(Problems& problems) {
  const std::string raritiesPath = TitleTables::PathOf(RunnerRarityModel::TABLE);
  // Gathered before the runners are read, as each runner's Rarity is looked up here.
  std::set<int> rarities;
  for (const auto& rarity : problems.Read<std::vector<RunnerRarityModel>>(raritiesPath)) {
    if (!rarities.insert(rarity.Rarity).second) problems.Add(raritiesPath, "a Rarity is listed twice");
    if (rarity.Tiers.empty()) problems.Add(raritiesPath, "every rarity needs Tiers");
  }

  const std::string path = TitleTables::PathOf(RunnerModel::TABLE);
  std::set<std::string> names;
  for (const auto& runner : problems.Read<std::vector<RunnerModel>>(path)) {
    const std::string place = fmt::format("{}: {}", path, runner.RunnerName);
    // insert tells in `second` whether the name was new, so the second and later rows with one
    // name are reported.
    if (!names.insert(runner.RunnerName).second) problems.Add(place, "RunnerName is used twice");
    if (!rarities.contains(static_cast<int>(runner.Rarity)))
      problems.Add(place, "Rarity is not in " + raritiesPath);
    if (ExpeditionsManager::TypeOfSpecialty(runner.Specialty) != static_cast<int>(runner.Type)) {
      problems.Add(place, "the sites of its Specialty do not take runners of its Type");
    }
    // The name is the key to the runner's other content: one called "Ada" needs the text
    // "Ada_name", the sprite "Runners/Ada_icon" and an item named by the token prefix and "Ada".
    problems.RequireName(place, "item", std::string(RunnersManager::TOKEN_PREFIX) + runner.RunnerName);
    problems.RequireName(place, "text", runner.RunnerName + "_name");
    problems.RequireName(place, "sprite", fmt::format("Runners/{}_icon", runner.RunnerName));
    CheckSkills(runner, place, problems);
  }
  problems.RequireName(path, "runner", RunnersManager::FIRST_RUNNER);
}
REGISTER_CONTENT_CHECK(CheckRoster);

// Every screen that shows a runner takes its figure from the 3D pool, by the runner's name.
static void CheckRunnerFigures(const std::string& path, Node& root, Problems& problems) {
  const auto pool = root.GetInChildren<IdleSceneObjectPool>(Search::All);
  // The rule applies just to templates that contain a figure pool.
  if (!pool) return;
  std::set<std::string, std::less<>> figures;
  for (const auto& asset : pool->ObjectPoolAssets) {
    // Entries without an asset are passed over, so a runner whose entry is blank counts as having
    // no figure.
    if (asset && asset->AssetReference.Get()) figures.insert(asset->AssetReference.Get()->Name());
  }
  // Faults in reading the table land in this list and are dropped, because CheckRoster reads the
  // same table and reports them under its own path.
  Problems elsewhere;
  for (const auto& runner : TitleTables::Read<std::vector<RunnerModel>>(elsewhere, RunnerModel::TABLE)) {
    if (!figures.contains(runner.RunnerName))
      problems.Add(path, fmt::format("{}: ObjectPoolAssets has no figure named {}", pool->NodeName(),
                                     runner.RunnerName));
  }
}
REGISTER_CONTENT_CHECK(CheckRunnerFigures);

}  // namespace Zund

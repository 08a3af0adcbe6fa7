// What the content check requires of run skills beyond their texts and icons: the run view ends the look of
// a skill by how its buff is held, and the in-run screen shows party buffs with fixed icons and texts.

#include "engine/assets/content_check.h"
#include "game/runners/roster/runner_model.h"
#include "game/runs/skills/run_skill_model.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {
namespace {

// Its look starts half a second after the skill fires.
constexpr float LEAST_LOOK_SECONDS = 0.5f;

bool IsParty(const RunSkillModel& skill) { return Contains(skill.Targets, RunSkillModel::Target::PARTY); }

void CheckSkill(const RunSkillModel& skill, const std::string& type, int ranks, const std::string& place,
                Problems& problems) {
  if (skill.Name == "Invisibility" && !IsParty(skill))
    problems.Add(place, "Skill1: Invisibility must target PARTY, or its look never ends");
  if (skill.Name == "Spotter" && IsParty(skill))
    problems.Add(place, "Skill1: Spotter must not target PARTY, or its look never ends");
  if (type == "Distraction" && !IsParty(skill))
    problems.Add(place, "Skill1: a Distraction must target PARTY, as only a team's buffs pace its monster");
  if (skill.Name != "Invisibility" && skill.Name != "Spotter") return;
  for (int rank = 1; rank <= ranks; ++rank) {
    if (skill.GetDuration(nullptr, rank) <= LEAST_LOOK_SECONDS) {
      problems.Add(place, fmt::format("Skill1: at rank {} {} lasts 0.5 s or less, and its look would stay",
                                      rank, skill.Name));
    }
  }
}

void CheckRunSkills(Problems& problems) {
  const std::string path = TitleTables::PathOf(RunnerModel::TABLE);
  const Value table = Content::ReadJson(path);
  const auto runners = problems.Read<std::vector<RunnerModel>>(path);
  for (int i = 0; i < Count(runners) && i < Count(table.AsList()); ++i) {
    const RunnerModel& runner = runners[i];
    const auto skill = std::dynamic_pointer_cast<RunSkillModel>(runner.Skill1);
    if (!skill) continue;
    CheckSkill(*skill, table.AsList()[i]["Skill1"]["$type"].ToText(), 1 + Count(runner.Skill1Ranks),
               fmt::format("{}: {}", path, runner.RunnerName), problems);
  }
  for (const char* icon : {"Speed_Boost", "Wild_Brisel", "Spotter", "Distraction"})
    problems.RequireName(path, "sprite", fmt::format("Skills/icon_skill_{}", icon));
  for (const char* text : {"Invulnerable", "buff_monster_distracted", "buff_faster"})
    problems.RequireName(path, "text", text);
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckRunSkills);

}  // namespace Zund

// The roster's formulas: stats, their variants in a run, and skill ranks.

#include <cmath>

#include "game/idle/modifiers/specialty_skills.h"
#include "game/idle/modifiers/zund_modifiers_model.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runs/definitions/run_model.h"
#include "game/runs/definitions/run_modifier_models.h"
#include "game/runs/skills/run_skill_model.h"

namespace Zund {

namespace {

using StatType = RunStatBonusModifierModel::Type;

// One point of speed weighs as much as six of HP: 100 HP and a speed of 5 give 130.
double Power(double hp, double speed) {
  constexpr double POWER_PER_SPEED = 6;
  return hp + POWER_PER_SPEED * speed;
}

// Matching bonuses multiply each other, so 100 under bonuses of 1.5 and 2 becomes 300, in whatever
// order the run lists them. Without a match the value comes back unchanged.
double WithStatBonuses(double value, StatType stat, const RunModel& run) {
  for (const auto& bonus : run.ModifiersOf<RunStatBonusModifierModel>()) {
    if (bonus->StatType == stat) value *= bonus->Multiplier;
  }
  return value;
}

double WithTypeBonuses(double value, RunnerType type, const RunModel& run) {
  for (const auto& bonus : run.ModifiersOf<RunTypePowerBonusModifierModel>()) {
    if (bonus->RunnerType == type) value *= bonus->Multiplier;
  }
  return value;
}

}  // namespace

// Levels add up linearly, each worth a fraction of the base, while tiers compound. With base 10, a
// level fraction of 0.1 and a tier factor of 2, level 3 at tier 2 gives (10 + 10 * 0.1 * 2) * 2 =
// 24, before the runner's multiplier from the modifiers. Level and tier both count from 1, where
// they add nothing.
double RunnersManager::SpeedAt(const std::string& name, int level, int tier) const {
  const RunnerModel& runner = Definition(name);
  return ZundModifiersModel::Instance->RunnerSpeedMultipliersByGroup.Result(name) *
         (runner.BaseSpeed + runner.BaseSpeed * runner.LevelUpSpeed * (level - 1)) *
         std::pow(runner.TierUpSpeed, tier - 1);
}

// Follows the same formula as SpeedAt, with the HP fields and the HP multipliers.
double RunnersManager::HpAt(const std::string& name, int level, int tier) const {
  const RunnerModel& runner = Definition(name);
  return ZundModifiersModel::Instance->RunnerHpMultipliersByGroup.Result(name) *
         (runner.BaseHP + runner.BaseHP * runner.LevelUpHP * (level - 1)) *
         std::pow(runner.TierUpHP, tier - 1);
}

// A given record need not belong to the player, which lets enemy runners use the same formula. The
// name must still have a definition, and with a null record it must be owned, or the look-up
// throws.
double RunnersManager::GetSpeed(const std::string& name, const Record& rum) const {
  const RunnerUserModel& record = rum ? *rum : OwnedRecord(name);
  return SpeedAt(name, record.Level, record.Tier);
}

// Keeps the owned runner's level and swaps only the tier, for example to show what a tier-up would
// bring.
double RunnersManager::GetSpeed(const std::string& name, int tier) const {
  return SpeedAt(name, OwnedRecord(name).Level, tier);
}

double RunnersManager::GetHp(const std::string& name, const Record& rum) const {
  const RunnerUserModel& record = rum ? *rum : OwnedRecord(name);
  return HpAt(name, record.Level, record.Tier);
}

double RunnersManager::GetHp(const std::string& name, int tier) const {
  return HpAt(name, OwnedRecord(name).Level, tier);
}

double RunnersManager::GetPower(const std::string& name, const Record& rum) const {
  return Power(GetHp(name, rum), GetSpeed(name, rum));
}

double RunnersManager::GetPower(const std::string& name, int tier) const {
  return Power(GetHp(name, tier), GetSpeed(name, tier));
}

// Gives 0 instead of throwing for a runner not owned, which lets GetRunnersByTypeSorted score the
// whole table.
double RunnersManager::GetSiteCoinsMultiplier(const std::string& name) const {
  const Record record = GetRunnerUserModel(name);
  return record ? GetSiteCoinsMultiplier(name, record->Tier) : 0;
}

// Here a level adds a flat amount, not a fraction of the base as in SpeedAt. With base 2, 0.5 per
// level and a tier factor of 2, level 3 at tier 2 gives (2 + 0.5 * 2) * 2 = 6.
double RunnersManager::GetSiteCoinsMultiplier(const std::string& name, int tier) const {
  const Record record = GetRunnerUserModel(name);
  if (!record) return 0;
  const RunnerModel& runner = Definition(name);
  return ZundModifiersModel::Instance->RunnerProductionMultipliersByGroup.Result(name) *
         (runner.SiteCoinsBaseMultiplier + runner.SiteCoinsLevelUpMultiplier * (record->Level - 1)) *
         std::pow(runner.SiteCoinsTierUpMultiplier, tier - 1);
}

// Each owned runner adds 1800 seconds, so four allow 7200, or two hours. Stored runners that the
// tables do not know add nothing.
float RunnersManager::MaxOfflineResourceGenerationTime() const {
  return static_cast<float>(UserRunners.size()) * OFFLINE_RESOURCES_GENERATION_TIME_PER_RUNNER;
}

// Stat bonuses apply in any case; the flag leaves out only the bonuses for the runner's type.
double RunnersManager::GetSpeedForRun(const std::string& name, const Record& rum, const RunModel& run,
                                      bool excludePowerBonus) const {
  const double speed = WithStatBonuses(GetSpeed(name, rum), StatType::SPEED, run);
  return excludePowerBonus ? speed : WithTypeBonuses(speed, GetRunnerType(name), run);
}

double RunnersManager::GetHpForRun(const std::string& name, const Record& rum, const RunModel& run,
                                   bool excludePowerBonus) const {
  const double hp = WithStatBonuses(GetHp(name, rum), StatType::HP, run);
  return excludePowerBonus ? hp : WithTypeBonuses(hp, GetRunnerType(name), run);
}

// Speed and HP are fetched without the type bonuses, which are then applied once to the sum.
// Fetching them with the bonuses as well would count each twice: a factor of 2 would act as 4.
double RunnersManager::GetPowerForRun(const std::string& name, const Record& rum, const RunModel& run) const {
  const double power = Power(GetHpForRun(name, rum, run, true), GetSpeedForRun(name, rum, run, true));
  return WithTypeBonuses(power, GetRunnerType(name), run);
}

// A restriction names a type that is kept out, so one match is enough to lock the runner, and a
// run without restrictions locks nobody.
bool RunnersManager::IsRunnerLocked(const RunnerModel& runner, const RunModel& run) const {
  return std::ranges::any_of(run.ModifiersOf<RunTypeRestrictionModifierModel>(),
                             [&](const auto& restriction) { return restriction->RunnerType == runner.Type; });
}

// Null when the slot is empty or holds a skill of another class, so callers must check; the two
// getters below behave alike.
std::shared_ptr<RunSkillModel> RunnersManager::GetSkill1(std::string_view name) const {
  return std::dynamic_pointer_cast<RunSkillModel>(Definition(name).Skill1);
}

std::shared_ptr<SpecialtySkill> RunnersManager::GetSkill2(std::string_view name) const {
  return std::dynamic_pointer_cast<SpecialtySkill>(Definition(name).Skill2);
}

std::shared_ptr<SpecialtySkill> RunnersManager::GetSkill3(std::string_view name) const {
  return std::dynamic_pointer_cast<SpecialtySkill>(Definition(name).Skill3);
}

// Collects the run skills from all three slots, in slot order. Empty slots and skills of other
// classes are passed over, so an index in the result is not a slot number.
std::vector<std::shared_ptr<RunSkillModel>> RunnersManager::GetRunSkills(std::string_view name) const {
  const RunnerModel& runner = Definition(name);
  std::vector<std::shared_ptr<RunSkillModel>> skills;
  for (const auto& skill : {runner.Skill1, runner.Skill2, runner.Skill3}) {
    if (auto runSkill = std::dynamic_pointer_cast<RunSkillModel>(skill))
      skills.push_back(std::move(runSkill));
  }
  return skills;
}

// Counts the thresholds already reached. With ranks at 5, 10 and 20, level 4 has rank 1 and level
// 10 has rank 3. Reaching a threshold exactly is enough, which agrees with CheckSkillRankUp.
int RunnersManager::GetSkillRank(std::string_view name, const std::vector<int>& ranks,
                                 const Record& rum) const {
  const Record record = rum ? rum : GetRunnerUserModel(name);
  if (!record) return 1;
  return 1 +
         static_cast<int>(std::ranges::count_if(ranks, [&](int level) { return level <= record->Level; }));
}

int RunnersManager::GetSkill1Rank(std::string_view name) const {
  return GetSkillRank(name, Definition(name).Skill1Ranks);
}

int RunnersManager::GetSkill2Rank(std::string_view name) const {
  return GetSkillRank(name, Definition(name).Skill2Ranks);
}

int RunnersManager::GetSkill3Rank(std::string_view name) const {
  return GetSkillRank(name, Definition(name).Skill3Ranks);
}

int RunnersManager::GetSkillRankUpLevel(std::string_view name, const std::vector<int>& ranks) const {
  // The rank less 1 is the number of thresholds reached, and so the index of the next one,
  // provided that the list ascends. With 5, 10 and 20, level 10 gives index 2 and the answer 20;
  // at level 20 the index is 3, past the end, and the answer is 0.
  const int next = GetSkillRank(name, ranks) - 1;
  return next < Count(ranks) ? ranks[next] : 0;
}

int RunnersManager::GetSkill1RankUpLevel(std::string_view name) const {
  return GetSkillRankUpLevel(name, Definition(name).Skill1Ranks);
}

int RunnersManager::GetSkill2RankUpLevel(std::string_view name) const {
  return GetSkillRankUpLevel(name, Definition(name).Skill2Ranks);
}

int RunnersManager::GetSkill3RankUpLevel(std::string_view name) const {
  return GetSkillRankUpLevel(name, Definition(name).Skill3Ranks);
}

}  // namespace Zund

/*
 * Ties the names of data fields to the members of a run, of its danger limits and of a bonus for
 * one runner type, and reads a run's optional parts. The five runner slots and three modifier
 * slots may have gaps. The list methods close those gaps through one shared helper, while the
 * lookup by place keeps them. Nothing here changes a model after its fields are set.
 */
#include "game/runs/definitions/run_model.h"

#include "game/runs/definitions/run_modifier_models.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {

REGISTER_TYPE(RunModel);
// The same name stands in RunDangersModel::TABLE, so a rename has to touch both.
REGISTER_TABLE(run_dangers, RunDangersModel);

namespace {

// Takes the slots by value, so dropping the nulls shortens only this copy and the model keeps its
// gaps. The order of the rest is kept: {a, null, b} becomes {a, b}, and all nulls give an empty
// list. Callers name T because it can't be deduced from a braced list.
template <class T>
std::vector<std::shared_ptr<T>> Present(std::vector<std::shared_ptr<T>> slots) {
  std::erase(slots, nullptr);
  return slots;
}

}  // namespace

// Title, Theme and TargetMeters are the required ones. The others start as zero, false or null in
// the header.
void RunModel::Describe(Fields<RunModel>& fields) {
  fields.Optional("Expedition", &RunModel::Expedition)
      .Optional("Id", &RunModel::Id)
      .Required("Title", &RunModel::Title)
      .RefersTo("text")
      .Optional("HasMonster", &RunModel::HasMonster)
      .Optional("HasTraps", &RunModel::HasTraps)
      .Optional("HasEnemyTeam", &RunModel::HasEnemyTeam)
      .Required("Theme", &RunModel::Theme)
      .RefersTo("run theme")
      .Required("TargetMeters", &RunModel::TargetMeters)
      .Optional("TrapDifficulty", &RunModel::TrapDifficulty)
      .Optional("TrapDistanceInterval", &RunModel::TrapDistanceInterval)
      .Optional("TrapDamage", &RunModel::TrapDamage)
      .Optional("MonsterDamage", &RunModel::MonsterDamage)
      .Optional("MonsterSpeed", &RunModel::MonsterSpeed)
      .Optional("MonsterDamageInterval", &RunModel::MonsterDamageInterval)
      .Optional("Char1", &RunModel::Char1)
      .Optional("Char2", &RunModel::Char2)
      .Optional("Char3", &RunModel::Char3)
      .Optional("Char4", &RunModel::Char4)
      .Optional("Char5", &RunModel::Char5)
      .Optional("Modifier1", &RunModel::Modifier1)
      .Optional("Modifier2", &RunModel::Modifier2)
      .Optional("Modifier3", &RunModel::Modifier3);
}

// A position in this list need not match the slot number: with Char1 absent, Char2 comes first.
UserRunnerList RunModel::EnemyRunners() const {
  return Present<RunnerUserModel>({Char1, Char2, Char3, Char4, Char5});
}

std::vector<std::shared_ptr<RunModifierModel>> RunModel::Modifiers() const {
  return Present<RunModifierModel>({Modifier1, Modifier2, Modifier3});
}

// Unlike an index into Modifiers(), the place is the slot itself. With only Modifier2 set, place 1
// finds it and place 0 gives null, though Modifiers() holds it at index 0.
std::shared_ptr<RunModifierModel> RunModel::ModifierAt(int place) const {
  return place == 0 ? Modifier1 : place == 1 ? Modifier2 : place == 2 ? Modifier3 : nullptr;
}

void RunDangersModel::Describe(Fields<RunDangersModel>& fields) {
  fields.Optional("MinTrapDanger", &RunDangersModel::MinTrapDanger)
      .Optional("MaxTrapDanger", &RunDangersModel::MaxTrapDanger)
      .Optional("MinMonsterDanger", &RunDangersModel::MinMonsterDanger)
      .Optional("MaxMonsterDanger", &RunDangersModel::MaxMonsterDanger)
      .Optional("MinEnemyTeamDanger", &RunDangersModel::MinEnemyTeamDanger)
      .Optional("MaxEnemyTeamDanger", &RunDangersModel::MaxEnemyTeamDanger)
      .Optional("MinOverallDanger", &RunDangersModel::MinOverallDanger)
      .Optional("MaxOverallDanger", &RunDangersModel::MaxOverallDanger);
}

void RunTypeBonusModel::Describe(Fields<RunTypeBonusModel>& fields) {
  fields.Optional("Type", &RunTypeBonusModel::Type)
      .Optional("ExtraHp", &RunTypeBonusModel::ExtraHp)
      .Optional("ExtraSpeed", &RunTypeBonusModel::ExtraSpeed)
      .Optional("CooldownReduction", &RunTypeBonusModel::CooldownReduction);
}

// Type is stored as a plain int, so it may match no runner type. Such a value gets the text
// "null". Bonuses set for another type are left out: a CLEVER bonus shows its ExtraHp even if
// ExtraSpeed is set too.
std::string RunTypeBonusModel::ToString() const {
  switch (static_cast<RunnerType>(Type)) {
    case RunnerType::CLEVER:
      return fmt::format("Extra Hp: {}", ExtraHp);
    case RunnerType::HEROIC:
      return fmt::format("Extra Speed: {}", ExtraSpeed);
    case RunnerType::BRAVE:
      return fmt::format("Cooldown Reduction: {}", CooldownReduction);
  }
  return "null";
}

}  // namespace Zund

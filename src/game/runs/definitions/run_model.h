#pragma once

#include "game/game.h"

namespace Zund {

class RunModifierModel;
struct RunnerUserModel;

// The definition of one run. RunHelper gives its dangers as the player's modifiers leave them.
class RunModel : public Record {
 public:
  static void Describe(Fields<RunModel>& fields);

  // Those that are present, in order.
  std::vector<std::shared_ptr<RunnerUserModel>> EnemyRunners() const;
  std::vector<std::shared_ptr<RunModifierModel>> Modifiers() const;
  // Modifier1 for 0; null for an absent one and for any place beyond 2.
  std::shared_ptr<RunModifierModel> ModifierAt(int place) const;
  template <class Kind>
  std::vector<std::shared_ptr<Kind>> ModifiersOf() const {
    std::vector<std::shared_ptr<Kind>> found;
    for (const auto& modifier : Modifiers()) {
      if (auto kind = std::dynamic_pointer_cast<Kind>(modifier)) found.push_back(std::move(kind));
    }
    return found;
  }

  int Expedition = 0;
  int Id = 0;
  // A text key.
  std::string Title;
  bool HasMonster = false;
  bool HasTraps = false;
  bool HasEnemyTeam = false;
  std::string Theme;
  double TargetMeters = 0;

  // A trap is dodged with a chance of team speed / TrapDifficulty.
  double TrapDifficulty = 0;
  int TrapDistanceInterval = 0;
  double TrapDamage = 0;

  // The monster strikes every team speed / MonsterSpeed x MonsterDamageInterval seconds.
  double MonsterDamage = 0;
  double MonsterSpeed = 0;
  double MonsterDamageInterval = 0;

  // The enemy team, front first. Any of these may be null.
  std::shared_ptr<RunnerUserModel> Char1, Char2, Char3, Char4, Char5;
  std::shared_ptr<RunModifierModel> Modifier1, Modifier2, Modifier3;
};

// The record "run_dangers".
struct RunDangersModel {
  static constexpr char TABLE[] = "run_dangers";
  static void Describe(Fields<RunDangersModel>& fields);

  float MinTrapDanger = 0;
  float MaxTrapDanger = 0;
  float MinMonsterDanger = 0;
  float MaxMonsterDanger = 0;
  float MinEnemyTeamDanger = 0;
  float MaxEnemyTeamDanger = 0;
  float MinOverallDanger = 0;
  float MaxOverallDanger = 0;
};

// A run bonus for one runner type.
struct RunTypeBonusModel {
  static void Describe(Fields<RunTypeBonusModel>& fields);

  // Names the one bonus that its type has.
  std::string ToString() const;

  int Type = 0;
  float ExtraHp = 0;
  float ExtraSpeed = 0;
  float CooldownReduction = 0;
};

}  // namespace Zund

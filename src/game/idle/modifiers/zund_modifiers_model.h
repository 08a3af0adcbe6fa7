#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"
#include "sdk/idle/modifiers/multiplier_table.h"

namespace Zund {

// The multiplier tables of everything but the generators. Only modifiers change them.
class ZundModifiersModel : public Singleton<ZundModifiersModel> {
 public:
  // By runner name
  MultiplierTablesByName RunnerProductionMultipliersByGroup;
  MultiplierTablesByName RunnerSpeedMultipliersByGroup;
  MultiplierTablesByName RunnerHpMultipliersByGroup;

  // The dangers of a run
  MultiplierTable MonsterSpeedMultipliersByGroup;
  MultiplierTable MonsterDamageMultipliersByGroup;
  MultiplierTable TrapDifficultyMultipliersByGroup;
  MultiplierTable TrapDamageMultipliersByGroup;

  // Scales grants of soft currency.
  SingleMultiplierTable SoftCurrencyMultipliersByGroup;
  // Added to the multiplier of the rewarded-video bonus.
  SumTable ExtraAdMultiplerByGroup;
};

// The per-runner tables that one modifier acts on.
using RunnerStats = std::vector<MultiplierTablesByName ZundModifiersModel::*>;

}  // namespace Zund

/*
 * Fits the generators to the sites of the current expedition, then rebuilds the rank modifiers.
 * LoadSites needs the generator table, so it runs only after that has loaded, and it can run again
 * when the expedition changes because it overwrites what it set before.
 */
#include "game/idle/zund_generator_manager.h"

#include "game/expeditions/rules/expeditions_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/idle/resources/resource_cost.h"
#include "sdk/idle/resources/resource_manager.h"

namespace Zund {

REGISTER_TYPE(ZundGeneratorManager);

void ZundGeneratorManager::StartLoading() {
  const bool loaded = LoadTable();
  if (loaded) LoadSites();
  FinishedLoading(loaded);
}

void ZundGeneratorManager::LoadSites() {
  // With no expedition under way, the generators keep the values of their table and the rank
  // modifiers are not touched.
  if (ExpeditionsManager::Instance->CurrentExpedition < 1) return;
  for (const auto& site : ExpeditionsManager::Instance->GetExpeditionSiteModels()) {
    const auto generator = GetGeneratorByName(site->Generator);
    if (!generator) {
      LogHelper::LogError(fmt::format("The site '{}' is not in the table \"generators\"", site->Generator));
      // One unknown site is logged and passed over, so the others are still set up.
      continue;
    }
    generator->LevelUpBonus = 1;
    generator->WaitForCollection = generator->WaitForGeneration = true;
    generator->UnlockCost = std::make_shared<ResourceCost>(ResourceManager::POINTS, site->UnlockCost);
  }
  ApplyUsersRankModifiers();
}

double ZundGeneratorManager::GetGeneratorProductionPerInterval(const GeneratorItemModel& generatorConfig,
                                                               int amountOwned,
                                                               bool ignoreAllMultiplier) const {
  // A BaseBonus of 5 at level 4 gives 20 before multipliers.
  return WithBonusMultipliers(generatorConfig.BaseBonus * amountOwned, generatorConfig.Name,
                              ignoreAllMultiplier);
}

int ZundGeneratorManager::GetMaxLevel(const std::string& generatorName) const {
  return ExpeditionsManager::Instance->GetSiteMaxLevel(generatorName);
}

}  // namespace Zund

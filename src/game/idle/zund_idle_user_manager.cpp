/*
 * Keeps a generator state for each site of the current expedition. A fresh start clears the
 * states, sets the initial points and has AddMissingSites create the sites. The same method
 * repairs a stored user, since it adds only what is absent and leaves existing progress alone.
 */
#include "game/idle/zund_idle_user_manager.h"

#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/tutorial_gates.h"
#include "sdk/idle/resources/resource_manager.h"

namespace Zund {

REGISTER_TYPE(ZundIdleUserManager);

namespace {

// The player is given the first site until the tutorial has shown how to staff it.
bool IsFirstSiteFree() { return !IsTutorialCompleted(ASSIGN_TUTORIAL); }

}  // namespace

std::shared_ptr<GeneratorUserModel> ZundIdleUserManager::GetGeneratorFromUser(
    const std::string& generatorName) {
  return GetAllGeneratorsFromUser().GetOr(generatorName);
}

void ZundIdleUserManager::CreateInitialIdleUser() {
  IdleUserManager::CreateInitialIdleUser();
  SetInitialGenerators();
}

void ZundIdleUserManager::SoftResetGenerators() {
  SetInitialGenerators();
  PersistUser(false);
}

void ZundIdleUserManager::SetInitialGenerators() {
  GetAllGeneratorsFromUser().clear();
  const auto expedition = ExpeditionsManager::Instance->GetCurrentExpedition();
  // Without an expedition the states stay empty and the points keep their amount.
  if (!expedition) return;
  GetUser().Resources[ResourceManager::POINTS] = expedition->InitialCoins;
  AddMissingSites();
}

void ZundIdleUserManager::AddMissingSites() {
  const SiteList& sites = ExpeditionsManager::Instance->GetExpeditionSiteModels();
  for (const auto& site : sites) {
    // The lookup inserts an empty pointer for a new site, and the reference lets the state made
    // below land in the map.
    std::shared_ptr<GeneratorUserModel>& state = GetAllGeneratorsFromUser()[site->Generator];
    if (!state) {
      state = std::make_shared<GeneratorUserModel>();
      // With three sites the amounts are 1, 0, 0 before the tutorial is completed and 0, 0, 0
      // after it.
      state->Amount = site == sites.front() && IsFirstSiteFree() ? 1 : 0;
      state->WaitForGeneration = state->WaitForCollection = true;
    }
    // Checked apart from the state itself, as a stored state may exist without this entry; a
    // runner already assigned is kept.
    if (!state->Data.contains(ExpeditionSitesManager::RUNNER_KEY)) {
      state->Data[ExpeditionSitesManager::RUNNER_KEY] = nullptr;
    }
  }
}

}  // namespace Zund

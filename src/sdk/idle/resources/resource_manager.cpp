/*
 * Works directly on the balances in the idle user's record and keeps no copy. Changes stay in
 * memory until a caller persists that user, and the idle user manager has to exist before a
 * balance is read or changed.
 */
#include "sdk/idle/resources/resource_manager.h"

#include "sdk/core/helpers/config_helper.h"
#include "sdk/idle/user/idle_user_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(ResourceManager);

namespace {

TextMap<double>& Balances() { return IdleUserManager::Instance->GetUser().Resources; }

}  // namespace

void ResourceManager::StartLoading() { FinishedLoading(true); }

double ResourceManager::GetResourceAmount(std::string_view resourceName) const {
  return Balances().GetOr(resourceName);
}

bool ResourceManager::HasEnough(std::string_view resourceName, double amount) const {
  return amount <= GetResourceAmount(resourceName);
}

bool ResourceManager::IsValidResource(std::string_view resourceName) const {
  return Balances().contains(resourceName);
}

void ResourceManager::ModifyResource(const std::string& resourceName, double amount, bool triggerEvent) {
  // A resource without an entry gets one: adding 5 makes its balance 5, and IsValidResource
  // accepts it from then on.
  Balances()[resourceName] += amount;
  if (triggerEvent) OnResourceBalanceChanged.Raise(resourceName, amount);
}

void ResourceManager::SoftResetResources() {
  const auto game = ConfigHelper::LoadConfig<IdleGameModel>(IdleGameModel::TABLE);
  // Only the points start over, at 0 if the table cannot be loaded.
  Balances()[POINTS] = game ? game->StartingBalance : 0;
}

}  // namespace KolbrinSdk

/*
 * Carries out a price against the balances in the idle user, which the resource manager changes
 * and the idle user manager saves. DeductCost does not look at the balance, so a caller has to ask
 * HasEnough first.
 */
#include "sdk/idle/resources/resource_cost.h"

#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/services/analytics/transaction_event_model.h"

namespace KolbrinSdk {

REGISTER_TYPE_IN("KolbrinSdk.Core.Idle", ResourceCost);

void ResourceCost::Describe(Fields<ResourceCost>& fields) {
  fields.Required("ResourceKey", &ResourceCost::ResourceKey).Required("Amount", &ResourceCost::Amount);
}

bool ResourceCost::HasEnough() const { return ResourceManager::Instance->HasEnough(ResourceKey, Amount); }

// The balance changes before PersistUser, which writes the user as it then stands. A price of 30
// takes a balance of 100 to 70, and RevertDeductCost brings it back to 100.
void ResourceCost::DeductCost(const std::string& origin, bool sendEvent) {
  ResourceManager::Instance->ModifyResource(ResourceKey, -Amount, true);
  IdleUserManager::Instance->PersistUser(true);
  if (sendEvent) TrackCostEvent(origin);
}

void ResourceCost::RevertDeductCost() {
  ResourceManager::Instance->ModifyResource(ResourceKey, Amount, true);
  IdleUserManager::Instance->PersistUser(true);
}

void ResourceCost::PopulateTransactionEvent(TransactionEventModel& transactionEvent) const {
  transactionEvent.Sinks.push_back({ResourceKey, Amount, GetCostType()});
}

// The last value is the balance at the time of the call and does not follow later changes.
std::vector<ICost::Demand> ResourceCost::Demands() const {
  return {{GetCostType(), ResourceKey, Amount, ResourceManager::Instance->GetResourceAmount(ResourceKey)}};
}

}  // namespace KolbrinSdk

/*
 * Adds a configured amount to a balance in the idle user, optionally reports it to analytics, and
 * saves the user. The flag governs the analytics event alone: the balance event and the saving
 * happen either way.
 */
#include "sdk/idle/resources/resource_transaction.h"

#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/services/analytics/analytics_manager.h"
#include "sdk/services/analytics/transaction_event_model.h"

namespace KolbrinSdk {

REGISTER_TYPE_IN("KolbrinSdk.Core.Idle", ResourceTransaction);

void ResourceTransaction::Describe(Fields<ResourceTransaction>& fields) {
  fields.Required("ResourceKey", &ResourceTransaction::ResourceKey)
      .Required("Amount", &ResourceTransaction::Amount);
}

TransactionResultModel ResourceTransaction::ApplyTransaction(const std::string& origin,
                                                             bool sendTransactionEvent) {
  // Holds the amount of the transaction, not the resulting balance.
  const TransactionResultModel result{.Resources = {{ResourceKey, Amount}}};
  ResourceManager::Instance->ModifyResource(ResourceKey, Amount, true);
  if (sendTransactionEvent) SendTransactionEvent(result, origin);
  // Has to come after ModifyResource, since it stores the record that this call changed.
  IdleUserManager::Instance->PersistUser(true);
  return result;
}

// Uses the transaction's own fields and ignores the result passed in. An amount of 5 is listed
// under Sources; 0 or less goes under Sinks.
void ResourceTransaction::SendTransactionEvent(const TransactionResultModel&, const std::string& origin) {
  TransactionEventModel event;
  event.TransactionType = "ResourceTransaction";
  event.Origin = origin;
  (Amount > 0 ? event.Sources : event.Sinks).push_back({ResourceKey, Amount, "Resource"});
  AnalyticsManager::TrackTransactionEvent(event);
}

}  // namespace KolbrinSdk

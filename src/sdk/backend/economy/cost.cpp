/*
 * Builds and sends the analytics transaction for a price, leaving it to the concrete cost to fill
 * in its sinks through PopulateTransactionEvent.
 */
#include "sdk/backend/economy/cost.h"

#include "sdk/services/analytics/analytics_manager.h"
#include "sdk/services/analytics/transaction_event_model.h"

namespace KolbrinSdk {

void ICost::TrackCostEvent(const std::string& origin) const {
  TransactionEventModel event;
  event.TransactionType = GetCostType() + "Cost";
  event.Origin = origin;
  PopulateTransactionEvent(event);
  AnalyticsManager::TrackTransactionEvent(event);
}

}  // namespace KolbrinSdk

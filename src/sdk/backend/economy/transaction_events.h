#pragma once

#include "sdk/services/analytics/transaction_event_model.h"

namespace KolbrinSdk {

// A gain is a source; anything else is a sink, with its sign kept.
inline void AddCurrencyChange(TransactionEventModel& event, const std::string& key, int amount) {
  (amount > 0 ? event.Sources : event.Sinks).push_back({key, static_cast<double>(amount), "Currency"});
}

}  // namespace KolbrinSdk

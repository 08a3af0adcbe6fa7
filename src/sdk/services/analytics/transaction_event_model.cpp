/*
 * Names the fields of transaction records and their entries, so that they can be turned into
 * values, as the cloud service does for its trace.
 */
#include "sdk/services/analytics/transaction_event_model.h"

namespace KolbrinSdk {

void TransactionEventParamenterModel::Describe(Fields<TransactionEventParamenterModel>& fields) {
  fields.Optional("Key", &TransactionEventParamenterModel::Key)
      .Optional("Amount", &TransactionEventParamenterModel::Amount)
      .Optional("Type", &TransactionEventParamenterModel::Type);
}

// Sinks hold what was spent and Sources what was gained; BaseAnalyticsService reads them as Spend
// and Earn.
void TransactionEventModel::Describe(Fields<TransactionEventModel>& fields) {
  fields.Optional("TransactionType", &TransactionEventModel::TransactionType)
      .Optional("Origin", &TransactionEventModel::Origin)
      .Optional("ItemName", &TransactionEventModel::ItemName)
      .Optional("Sinks", &TransactionEventModel::Sinks)
      .Optional("Sources", &TransactionEventModel::Sources);
}

}  // namespace KolbrinSdk

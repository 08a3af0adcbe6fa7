#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// One thing spent or gained.
struct TransactionEventParamenterModel {
  static void Describe(Fields<TransactionEventParamenterModel>& fields);

  std::string Key;  // A currency key, item name or resource key.
  double Amount = 0;
  std::string Type;  // "Currency", "Item", "Resource", "RM" or an item's class.
};

// The analytics record of one price paid or one grant.
struct TransactionEventModel {
  static void Describe(Fields<TransactionEventModel>& fields);

  std::string TransactionType = {};
  std::string Origin = {};
  std::string ItemName = {};
  std::vector<TransactionEventParamenterModel> Sinks = {};
  std::vector<TransactionEventParamenterModel> Sources = {};
};

}  // namespace KolbrinSdk

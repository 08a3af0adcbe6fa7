#pragma once

#include "sdk/backend/economy/transaction.h"

namespace KolbrinSdk {

// Grants an idle resource and persists the idle user; a negative amount takes the resource away.
class ResourceTransaction final : public ITransaction {
 public:
  ResourceTransaction() = default;
  ResourceTransaction(std::string resourceKey, double amount)
      : ResourceKey(std::move(resourceKey)), Amount(amount) {}
  static void Describe(Fields<ResourceTransaction>& fields);

  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
  void SendTransactionEvent(const TransactionResultModel& result, const std::string& origin) override;

  std::string ResourceKey;
  double Amount = 0;
};

}  // namespace KolbrinSdk

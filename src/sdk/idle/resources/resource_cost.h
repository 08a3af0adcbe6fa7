#pragma once

#include "sdk/backend/economy/cost.h"

namespace KolbrinSdk {

// A price in an idle resource. Paying and refunding it persist the idle user.
class ResourceCost final : public ICost {
 public:
  ResourceCost() = default;
  ResourceCost(std::string resourceKey, double amount)
      : ResourceKey(std::move(resourceKey)), Amount(amount) {}
  static void Describe(Fields<ResourceCost>& fields);

  bool HasEnough() const override;
  void DeductCost(const std::string& origin, bool sendEvent) override;
  void RevertDeductCost() override;
  void PopulateTransactionEvent(TransactionEventModel& transactionEvent) const override;
  Value GetCost() const override { return Amount; }
  std::string GetCostType() const override { return "Resource"; }
  std::vector<Demand> Demands() const override;

  std::string ResourceKey;
  double Amount = 0;
};

}  // namespace KolbrinSdk

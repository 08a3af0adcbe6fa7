/*
 * Gives the ICost interface four kinds of price: an amount of a currency, an amount of an owned
 * item, a list of other costs and a store product. A payer such as ItemTransaction asks HasEnough,
 * then calls DeductCost, and has PopulateTransactionEvent add the price to its analytics event. A
 * store product takes no part in the balance checks, because its purchase runs elsewhere.
 */
#pragma once

#include "sdk/backend/economy/cost.h"
#include "sdk/backend/player/player_model.h"

namespace KolbrinSdk {

// A price in a currency.
class CurrencyCost final : public ICost {
 public:
  CurrencyCost() = default;
  CurrencyCost(std::string currencyKey, int amount) : CurrencyKey(std::move(currencyKey)), Amount(amount) {}
  static void Describe(Fields<CurrencyCost>& fields);

  bool HasEnough() const override;
  void DeductCost(const std::string& origin, bool sendEvent) override;
  void RevertDeductCost() override;
  void PopulateTransactionEvent(TransactionEventModel& transactionEvent) const override;
  // The bare number, without its currency; GetCostType and CurrencyKey tell what it counts.
  Value GetCost() const override { return Amount; }
  std::string GetCostType() const override { return "Currency"; }
  std::string ToText() const override;
  std::vector<Demand> Demands() const override;

  std::string CurrencyKey;
  int Amount = 0;
};

// A price in owned items, taken from their stacks in the order they were gained.
class ItemCost final : public ICost {
 public:
  ItemCost() = default;
  ItemCost(std::string itemName, int amount) : ItemName(std::move(itemName)), Amount(amount) {}
  static void Describe(Fields<ItemCost>& fields);

  bool HasEnough() const override;
  void DeductCost(const std::string& origin, bool sendEvent) override;
  void RevertDeductCost() override;
  void PopulateTransactionEvent(TransactionEventModel& transactionEvent) const override;
  Value GetCost() const override { return Amount; }
  std::string GetCostType() const override { return "Item"; }
  std::string ToText() const override;
  std::vector<Demand> Demands() const override;

  std::string ItemName;
  int Amount = 0;

 private:
  // Kept in the object and not in the price itself, so an ItemCost holds state between calls and
  // is more than a plain name and amount.
  PlayerItems _itemsToConsume;
};

// Several prices paid together and reported as one.
class CompositeCost final : public ICost {
 public:
  CompositeCost() = default;
  // The parts are shared pointers, so copying a CompositeCost copies the list but both copies
  // point to the same parts.
  explicit CompositeCost(std::vector<std::shared_ptr<ICost>> costs) : Costs(std::move(costs)) {}
  static void Describe(Fields<CompositeCost>& fields);

  bool HasEnough() const override;
  void DeductCost(const std::string& origin, bool sendEvent) override;
  void RevertDeductCost() override;
  void PopulateTransactionEvent(TransactionEventModel& transactionEvent) const override;
  Value GetCost() const override;
  std::string GetCostType() const override { return "Composite"; }
  std::string ToText() const override;
  std::vector<Demand> Demands() const override;

  std::vector<std::shared_ptr<ICost>> Costs;

 private:
  // Removes null parts in place and closes the gaps: {a, null, b} becomes {a, b}. It changes
  // Costs, so a const method such as HasEnough cannot call it.
  void DropNulls() { std::erase(Costs, nullptr); }
};

// A store product. The shop runs the purchase; this only names and reports it.
class RealMoneyCost final : public ICost {
 public:
  static void Describe(Fields<RealMoneyCost>& fields);

  bool IsIAP() const override { return true; }
  // There is no balance in the player's record to compare with, so this check never stops a
  // purchase.
  bool HasEnough() const override { return true; }
  void DeductCost(const std::string& origin, bool sendEvent) override;
  // Empty because a store payment cannot be given back from here.
  void RevertDeductCost() override {}
  void PopulateTransactionEvent(TransactionEventModel& transactionEvent) const override;
  // The store's price text; null while no store is connected.
  Value GetCost() const override;
  std::string GetCostType() const override { return "RealMoney"; }
  std::string ToText() const override;

  std::string GoogleSKU;
  std::string IosSKU;
  std::string ProductType = "Consumable";
  // In cents.
  int RealMoneyValue = 0;
};

}  // namespace KolbrinSdk

/*
 * Implements prices in currency, in items, in real money and as a combination of other prices.
 * HasEnough reads balances through PlayerManager, DeductCost takes the price, and RevertDeductCost
 * undoes it, so the calls belong in that order. Balances and changes use the game mode that is
 * current at each call, so the mode must not change between paying and reverting. A composite
 * forwards each operation to its parts, but checks their joint demand and sends one analytics
 * event for them all.
 */
#include "sdk/backend/economy/costs.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/saturating.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/liveops/shop/shop_manager.h"
#include "sdk/services/analytics/transaction_event_model.h"

namespace KolbrinSdk {
namespace {

int CurrencyBalance(const std::string& key) {
  return PlayerManager::Instance->GetCurrencyBalance(key, GameModeManager::CurrentGameMode());
}

int ItemBalance(const std::string& name) {
  return PlayerManager::Instance->GetItemBalance(name, GameModeManager::CurrentGameMode());
}

// Adds up the demands on each balance and compares the sums with what is owned. Two parts of 60
// from a balance of 100 pass one by one, but their total of 120 fails here. The kind is part of
// the key, so a currency and an item of the same name stay apart if their kinds differ.
bool AreAllMetTogether(const std::vector<ICost::Demand>& demands) {
  std::map<std::pair<std::string, std::string>, double> totals;
  for (const auto& demand : demands) totals[{demand.Kind, demand.Key}] += demand.Amount;
  return std::ranges::all_of(
      demands, [&](const auto& demand) { return totals[{demand.Kind, demand.Key}] <= demand.Owned; });
}

}  // namespace

REGISTER_TYPE_IN("KolbrinSdk.Backend", CurrencyCost);
REGISTER_TYPE_IN("KolbrinSdk.Backend", ItemCost);
REGISTER_TYPE_IN("KolbrinSdk.Backend", CompositeCost);
REGISTER_TYPE_IN("KolbrinSdk.Backend", RealMoneyCost);

void CurrencyCost::Describe(Fields<CurrencyCost>& fields) {
  fields.Required("CurrencyKey", &CurrencyCost::CurrencyKey)
      .RefersTo("currency")
      .Optional("Amount", &CurrencyCost::Amount);
}

bool CurrencyCost::HasEnough() const { return CurrencyBalance(CurrencyKey) >= Amount; }

void CurrencyCost::DeductCost(const std::string& origin, bool sendEvent) {
  // A plain minus would overflow for the lowest int, hence the saturating form.
  PlayerManager::Instance->ChangeCurrency(CurrencyKey, SaturatingNegate(Amount),
                                          GameModeManager::CurrentGameMode());
  if (sendEvent) TrackCostEvent(origin);
}

void CurrencyCost::RevertDeductCost() {
  // Works from Amount and keeps no record of a payment, so a call without an earlier DeductCost
  // would be a gift.
  PlayerManager::Instance->ChangeCurrency(CurrencyKey, Amount, GameModeManager::CurrentGameMode());
}

void CurrencyCost::PopulateTransactionEvent(TransactionEventModel& transactionEvent) const {
  transactionEvent.Sinks.push_back({CurrencyKey, static_cast<double>(Amount), GetCostType()});
}

std::string CurrencyCost::ToText() const {
  return fmt::format("Currency Cost :: Key: {}  Amount: {}", CurrencyKey, Amount);
}

std::vector<ICost::Demand> CurrencyCost::Demands() const {
  return {{GetCostType(), CurrencyKey, static_cast<double>(Amount),
           static_cast<double>(CurrencyBalance(CurrencyKey))}};
}

void ItemCost::Describe(Fields<ItemCost>& fields) {
  fields.Required("ItemName", &ItemCost::ItemName).RefersTo("item").Optional("Amount", &ItemCost::Amount);
}

bool ItemCost::HasEnough() const { return ItemBalance(ItemName) >= Amount; }

void ItemCost::DeductCost(const std::string& origin, bool sendEvent) {
  const std::string mode = GameModeManager::CurrentGameMode();
  // Forgets an earlier payment, so that a revert gives back the last one only.
  _itemsToConsume.clear();
  int remaining = Amount;
  for (const auto& stack : PlayerManager::Instance->GetPlayerItemsByName(ItemName, mode)) {
    if (remaining == 0) break;
    // Copies the stack, because AmountRemaining is about to mean the amount to take, and the
    // player's own stack must not be changed by that. For an Amount of 5 and stacks of 3 and 4,
    // the parts are 3 and 2.
    const auto part = std::make_shared<PlayerItemModel>(*stack);
    part->AmountRemaining = std::min(stack->AmountRemaining, remaining);
    remaining = SaturatingAdd(remaining, SaturatingNegate(part->AmountRemaining));
    _itemsToConsume.push_back(part);
  }
  // If the stacks run out first, the parts add up to less than Amount; HasEnough has to be asked
  // beforehand.
  PlayerManager::Instance->ConsumeItems(_itemsToConsume, mode);
  if (sendEvent) TrackCostEvent(origin);
}

void ItemCost::RevertDeductCost() {
  if (_itemsToConsume.empty()) return;
  // The exchange empties the list, so a second revert returns nothing more.
  PlayerManager::Instance->AddItems(std::exchange(_itemsToConsume, {}), GameModeManager::CurrentGameMode());
}

void ItemCost::PopulateTransactionEvent(TransactionEventModel& transactionEvent) const {
  transactionEvent.Sinks.push_back({ItemName, static_cast<double>(Amount), GetCostType()});
}

std::string ItemCost::ToText() const {
  return fmt::format("Item Cost :: Id: {}  Amount: {}", ItemName, Amount);
}

std::vector<ICost::Demand> ItemCost::Demands() const {
  return {{GetCostType(), ItemName, static_cast<double>(Amount), static_cast<double>(ItemBalance(ItemName))}};
}

void CompositeCost::Describe(Fields<CompositeCost>& fields) {
  // The other methods use each part without a null test and rely on DropNulls having run. Code
  // that fills Costs itself must leave nulls out.
  fields.Required("Costs", &CompositeCost::Costs).AfterRead(&CompositeCost::DropNulls);
}

bool CompositeCost::HasEnough() const {
  // Both tests are needed: a part that states no Demands is judged by its own HasEnough alone,
  // while shared balances show up only in the sum.
  return std::ranges::all_of(Costs, [](const auto& cost) { return cost->HasEnough(); }) &&
         AreAllMetTogether(Demands());
}

void CompositeCost::DeductCost(const std::string& origin, bool sendEvent) {
  // The parts stay silent, and the composite's event collects their sinks. Passing sendEvent on
  // would send three events for a price of two parts.
  for (const auto& cost : Costs) cost->DeductCost(origin, false);
  if (sendEvent) TrackCostEvent(origin);
}

void CompositeCost::RevertDeductCost() {
  for (const auto& cost : Costs) cost->RevertDeductCost();
}

void CompositeCost::PopulateTransactionEvent(TransactionEventModel& transactionEvent) const {
  for (const auto& cost : Costs) cost->PopulateTransactionEvent(transactionEvent);
}

Value CompositeCost::GetCost() const {
  Value::List parts;
  // A composite inside this one adds a nested list, not its single prices.
  for (const auto& cost : Costs) parts.push_back(cost->GetCost());
  return parts;
}

std::string CompositeCost::ToText() const {
  std::string text = "Composite Cost: \n";
  for (const auto& cost : Costs) text += cost->ToText() + '\n';
  return text;
}

std::vector<ICost::Demand> CompositeCost::Demands() const {
  std::vector<Demand> demands;
  // Here nested composites are flattened, so the joint check also finds a balance shared across
  // levels.
  for (const auto& cost : Costs) std::ranges::move(cost->Demands(), std::back_inserter(demands));
  return demands;
}

void RealMoneyCost::Describe(Fields<RealMoneyCost>& fields) {
  fields.Required("GoogleSKU", &RealMoneyCost::GoogleSKU)
      .Optional("IosSKU", &RealMoneyCost::IosSKU)
      .Optional("ProductType", &RealMoneyCost::ProductType)
      .Optional("RealMoneyValue", &RealMoneyCost::RealMoneyValue);
}

void RealMoneyCost::DeductCost(const std::string& origin, bool sendEvent) {
  // Takes nothing from the player's record; the one effect is the optional event.
  if (sendEvent) TrackCostEvent(origin);
}

void RealMoneyCost::PopulateTransactionEvent(TransactionEventModel& transactionEvent) const {
  // The amount is sent as 0, so this sink marks the kind of payment and carries no price.
  transactionEvent.Sinks.push_back({"RM", 0, "RM"});
}

Value RealMoneyCost::GetCost() const {
  const auto price =
      ShopManager::Instance ? ShopManager::Instance->GetLocalizedPrice(GoogleSKU) : std::nullopt;
  // Gives an empty Value when there is no shop, no price for the SKU or a blank price text, so a
  // display must be ready for that.
  return price && !price->empty() ? Value(*price) : Value();
}

std::string RealMoneyCost::ToText() const {
  return fmt::format("Real Money Cost :: GoogleSKU: {}  IosSKU: {}", GoogleSKU, IosSKU);
}

}  // namespace KolbrinSdk

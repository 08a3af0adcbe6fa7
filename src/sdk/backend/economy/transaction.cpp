/*
 * Merges the results of several grants into one and prints a result as text. ItemTransaction calls
 * Union for every entry that it opens, so the totals grow step by step. Currencies and resources
 * add up by key, while items join only when the catalogue says that they stack.
 */
#include "sdk/backend/economy/transaction.h"

#include "sdk/backend/items/items_manager.h"
#include "sdk/backend/saturating.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {
namespace {

void Merge(PlayerItems& items, const PlayerItemModel& item) {
  const auto stack = FirstWhere(items, [&](const auto& held) { return held->Name == item.Name; });
  // The catalogue is asked only when an item of that name is already there. If it no longer knows
  // the name, the item stays separate.
  const auto catalogued = stack ? ItemsManager::Instance->GetItem(item.Name) : nullptr;
  if (catalogued && catalogued->IsStackable) {
    // Stacks of 5 and 3 become one of 8; the saturating sum keeps large amounts from overflowing.
    stack->AmountRemaining = SaturatingAdd(stack->AmountRemaining, item.AmountRemaining);
  } else {
    // A copy, or a later merge would change the result that it came from.
    items.push_back(std::make_shared<PlayerItemModel>(item));
  }
}

}  // namespace

void TransactionResultModel::Union(const TransactionResultModel& other) {
  for (const auto& [key, amount] : other.Currencies)
    Currencies[key] = SaturatingAdd(Currencies.GetOr(key), amount);
  for (const auto& [key, amount] : other.Resources) Resources[key] += amount;
  for (const auto& item : other.Items) Merge(Items, *item);
  for (const auto& [key, custom] : other.CustomResult) {
    // Custom values cannot be added up, so the first one under a key stays and the later one is
    // dropped.
    if (CustomResult.contains(key)) {
      LogHelper::LogWarning("Transactions results have the same key in CustomResult");
    } else {
      CustomResult[key] = custom;
    }
  }
}

std::string TransactionResultModel::ToText() const {
  std::string items;
  std::string currencies;
  for (const auto& item : Items) items += fmt::format("{} ({})/ ", item->Name, item->AmountRemaining);
  for (const auto& [key, amount] : Currencies) currencies += fmt::format("{}:{} / ", key, amount);
  return fmt::format("Items: {} \n Currencies: {}", items, currencies);
}

}  // namespace KolbrinSdk

/*
 * Grants an item by its name: look it up, take the Cost, then hand out the item itself or what is
 * inside it. Entries of bundles and drop tables become new transactions that run through the same
 * ApplyTransaction, so containers may nest to any depth. Their results are merged with Union into
 * one result for the outermost grant. That grant alone sends the analytics event, and _containers,
 * passed down from grant to grant, stops an item that would open itself again.
 */
#include "sdk/backend/economy/item_transaction.h"

#include "sdk/backend/economy/transaction_events.h"
#include "sdk/backend/economy/transactions.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE_IN("KolbrinSdk.Backend", ItemTransaction);

// The members are initialised in the order of their declaration, so ItemName is read from the item
// before _itemModel, the last of them, takes the pointer over. A null item leaves an empty name.
ItemTransaction::ItemTransaction(std::shared_ptr<BaseItemModel> item, int amount, std::shared_ptr<ICost> cost)
    : ItemName(item ? item->ItemName : std::string()),
      Amount(amount),
      Cost(std::move(cost)),
      _itemModel(std::move(item)) {}

void ItemTransaction::Describe(Fields<ItemTransaction>& fields) {
  fields.Required("ItemName", &ItemTransaction::ItemName)
      .RefersTo("item")
      .Optional("Amount", &ItemTransaction::Amount)
      .Optional("Cost", &ItemTransaction::Cost);
}

std::shared_ptr<BaseItemModel> ItemTransaction::ItemModel() const {
  // Only a found item is kept; after a failed lookup the next call tries again.
  if (!_itemModel) _itemModel = ItemsManager::Instance->GetItem(ItemName);
  return _itemModel;
}

TransactionResultModel ItemTransaction::ApplyTransaction(const std::string& origin,
                                                         bool sendTransactionEvent) {
  // Looked up afresh instead of through ItemModel, so a catalogue reloaded since the first use is
  // the one that counts.
  const auto item = ItemsManager::Instance->GetItem(ItemName);
  if (!item) return {.Error = "Item doesn't exist."};
  // Both failures return before anything is deducted or granted, so the caller has nothing to
  // undo.
  if (Cost && !Cost->HasEnough()) return {.Error = "not_enough"};
  // The false keeps the cost from sending its own event; SendTransactionEvent puts the price into
  // the event of this grant.
  if (Cost) Cost->DeductCost(origin, false);
  TransactionResultModel result = ApplyByType(*item, origin);
  if (sendTransactionEvent) SendTransactionEvent(result, origin);
  return result;
}

TransactionResultModel ItemTransaction::ApplyByType(const BaseItemModel& item, const std::string& origin) {
  // The model's class decides, not its Type text. The false here and below silences the entries,
  // so that one opened chest gives one event and not one for each thing in it.
  if (const auto* bundle = dynamic_cast<const BundleItemModel*>(&item))
    return ApplyBundleItem(*bundle, Amount, origin, false);
  if (const auto* table = dynamic_cast<const DroptableItemModel*>(&item))
    return ApplyDroptableItem(*table, Amount, origin, false);
  return ApplyBaseItem(item, Amount);
}

TransactionResultModel ItemTransaction::ApplyBaseItem(const BaseItemModel& item, int amount) {
  // One record with a new id carries the whole amount: a grant of 5 is one PlayerItemModel with
  // AmountRemaining 5, not five records.
  const PlayerItemModel granted{Random::NewUuid(), item.ItemName, item.Type, item.Class, amount};
  PlayerManager::Instance->AddItem(granted, GameModeManager::CurrentGameMode());
  // The result gets its own copy of the record.
  return {.Items = {std::make_shared<PlayerItemModel>(granted)}};
}

TransactionResultModel ItemTransaction::ApplyBundleItem(const BundleItemModel& bundle, int amount,
                                                        const std::string& origin,
                                                        bool sendTransactionEvent) {
  TransactionResultModel result;
  // Every unit opens the whole bundle again: 3 units of a bundle with 2 entries make 6 grants. An
  // amount of 0 or less grants nothing and still returns no Error.
  for (int unit = 0; unit < amount; ++unit) {
    for (const auto& entry : bundle.Items)
      result.Union(ApplyEntry(entry.get(), origin, sendTransactionEvent));
  }
  return result;
}

TransactionResultModel ItemTransaction::ApplyDroptableItem(const DroptableItemModel& table, int amount,
                                                           const std::string& origin,
                                                           bool sendTransactionEvent) {
  TransactionResultModel result;
  for (int unit = 0; unit < amount; ++unit) {
    // Each unit draws anew, so 10 units can give 10 different entries. The drawn pointer lives
    // until the end of this statement, which is why passing its raw pointer is enough.
    result.Union(ApplyEntry(PullFromDroptable(table.Items).get(), origin, sendTransactionEvent));
  }
  return result;
}

TransactionResultModel ItemTransaction::ApplyEntry(const DropableModel* entry, const std::string& origin,
                                                   bool send) {
  // A null entry passes both casts as null and ends in the empty result, so an empty drop table
  // grants nothing.
  if (const auto* currency = dynamic_cast<const DropableCurrencyModel*>(entry)) {
    return CurrencyGrant(*currency)->ApplyTransaction(origin, send);
  }
  const auto* item = dynamic_cast<const DropableItemModel*>(entry);
  if (!item) return {};

  const auto grant = ItemGrant(*item);
  grant->_containers = _containers;
  // If A holds B and B holds A, the grant of B carries [A]. Inside B the grant of A would carry
  // [A, B], finds its own name there and is skipped. Without this the two would open each other
  // without end.
  grant->_containers.push_back(ItemName);
  if (Contains(grant->_containers, item->ItemName)) {
    LogHelper::LogWarning(
        fmt::format("Item {} contains itself; the entry in {} is skipped", item->ItemName, ItemName));
    return {};
  }
  return grant->ApplyTransaction(origin, send);
}

std::unique_ptr<ITransaction> ItemTransaction::CurrencyGrant(const DropableCurrencyModel& entry) const {
  return std::make_unique<CurrencyTransaction>(entry.CurrencyKey, entry.Amount);
}

// No Cost is passed on, so what comes out of a container is never charged for again. ApplyEntry
// sets _containers on the returned object, so an override must return a new one each time.
std::unique_ptr<ItemTransaction> ItemTransaction::ItemGrant(const DropableItemModel& entry) const {
  return std::make_unique<ItemTransaction>(entry.ItemName, entry.Amount);
}

// Only the random number is made here; the choice is in EntryAtRoll, which gives the same entry
// for the same roll.
std::shared_ptr<DropableModel> ItemTransaction::PullFromDroptable(const Dropables& items) const {
  return EntryAtRoll(items, Random::Float());
}

std::shared_ptr<DropableModel> ItemTransaction::EntryAtRoll(const Dropables& items, float roll) {
  if (items.empty()) return nullptr;
  float sum = 0;
  for (const auto& entry : items) sum += entry ? entry->Weight : 0;
  // With no weight at all there is nothing to divide by, so the first entry is taken.
  if (sum == 0) return items.front();

  float reached = 0;
  for (const auto& entry : items) {
    // Weights 1 and 3 add up to 4, so the running share reaches 0.25 and then 1. A roll of 0.2
    // gives the first entry and 0.6 the second. Null entries add nothing to the sum and are passed
    // over.
    if (entry && roll <= (reached += entry->Weight / sum)) return entry;
  }
  // Reached when rounding leaves the last share just under 1 and the roll lies above it.
  return items.front();
}

void ItemTransaction::SendTransactionEvent(const TransactionResultModel& result, const std::string& origin) {
  TransactionEventModel event;
  event.TransactionType = "ItemTransaction";
  event.Origin = origin;
  event.ItemName = ItemName;
  if (const auto item = ItemsManager::Instance->GetItem(ItemName)) {
    if (Cost) Cost->PopulateTransactionEvent(event);
    event.Sources.push_back({ItemName, static_cast<double>(Amount), item->Class});
  }
  for (const auto& [key, amount] : result.Currencies) AddCurrencyChange(event, key, amount);
  for (const auto& item : result.Items) {
    // A plain item comes back in its own result and is already listed above, so it must not be
    // added a second time. A chest is listed itself, followed by what came out of it.
    const bool isListed =
        std::ranges::any_of(event.Sources, [&](const auto& source) { return source.Key == item->Name; });
    if (!isListed)
      event.Sources.push_back({item->Name, static_cast<double>(item->AmountRemaining), item->Class});
  }
  AnalyticsManager::TrackTransactionEvent(event);
}

}  // namespace KolbrinSdk

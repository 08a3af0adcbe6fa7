#pragma once

#include "sdk/backend/economy/cost.h"
#include "sdk/backend/economy/transaction.h"
#include "sdk/backend/items/item_models.h"

namespace KolbrinSdk {

// Grants a catalogue item, opening it when it is a bundle or a drop table. With a Cost, that is paid first,
// once whatever the Amount. It fails with the Error "Item doesn't exist." or "not_enough".
class ItemTransaction : public ITransaction {
 public:
  ItemTransaction() = default;
  ItemTransaction(std::string itemName, int amount) : ItemName(std::move(itemName)), Amount(amount) {}
  ItemTransaction(std::shared_ptr<BaseItemModel> item, int amount, std::shared_ptr<ICost> cost = nullptr);
  static void Describe(Fields<ItemTransaction>& fields);

  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
  void SendTransactionEvent(const TransactionResultModel& result, const std::string& origin) override;

  // The catalogue's item, looked up at first use; null when there is none.
  std::shared_ptr<BaseItemModel> ItemModel() const;

  // One entry by weight; null for an empty list. The second form takes the roll, from 0 to 1.
  virtual std::shared_ptr<DropableModel> PullFromDroptable(const Dropables& items) const;
  static std::shared_ptr<DropableModel> EntryAtRoll(const Dropables& items, float roll);

  std::string ItemName;
  int Amount = 0;
  std::shared_ptr<ICost> Cost;

 protected:
  virtual TransactionResultModel ApplyByType(const BaseItemModel& item, const std::string& origin);
  virtual TransactionResultModel ApplyDroptableItem(const DroptableItemModel& table, int amount,
                                                    const std::string& origin, bool sendTransactionEvent);
  virtual TransactionResultModel ApplyBundleItem(const BundleItemModel& bundle, int amount,
                                                 const std::string& origin, bool sendTransactionEvent);
  virtual TransactionResultModel ApplyBaseItem(const BaseItemModel& item, int amount);

  // The grants that the entries of bundles and drop tables turn into.
  virtual std::unique_ptr<ITransaction> CurrencyGrant(const DropableCurrencyModel& entry) const;
  virtual std::unique_ptr<ItemTransaction> ItemGrant(const DropableItemModel& entry) const;

 private:
  TransactionResultModel ApplyEntry(const DropableModel* entry, const std::string& origin, bool send);

  mutable std::shared_ptr<BaseItemModel> _itemModel;
  // The bundles and drop tables that this grant came out of.
  std::vector<std::string> _containers;
};

}  // namespace KolbrinSdk

#pragma once

#include "game/game.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/economy/transactions.h"

namespace Zund {

// A currency grant in which "soft" is scaled by the soft-currency multiplier. Amount itself stays as it is.
class ZundCurrencyTransaction final : public CurrencyTransaction {
 public:
  using CurrencyTransaction::CurrencyTransaction;

  // What it pays now.
  int Granted() const;
  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
};

// An item grant whose bundles and drop tables open into the game's own grants.
class ZundItemTransaction final : public ItemTransaction {
 public:
  using ItemTransaction::ItemTransaction;

  // The catalogue class of its item; empty for an unknown item.
  std::string Class() const;

 private:
  std::unique_ptr<ITransaction> CurrencyGrant(const DropableCurrencyModel& entry) const override;
  std::unique_ptr<ItemTransaction> ItemGrant(const DropableItemModel& entry) const override;
};

// Several grants with one merged result, which carries none of their errors.
class MultipleTransaction final : public ITransaction {
 public:
  MultipleTransaction() = default;
  explicit MultipleTransaction(TransactionList transactions) : Transactions(std::move(transactions)) {}
  static void Describe(Fields<MultipleTransaction>& fields);

  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;

  TransactionList Transactions;
};

}  // namespace Zund

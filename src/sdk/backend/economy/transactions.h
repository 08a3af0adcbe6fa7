/*
 * Declares ready-made grants that content tables or code can use wherever an ITransaction is
 * expected. They hold only settings and no progress, so applying one again repeats the same
 * change.
 */
#pragma once

#include "sdk/backend/economy/transaction.h"

namespace KolbrinSdk {

// Grants a currency; a negative amount takes it away.
class CurrencyTransaction : public ITransaction {
 public:
  CurrencyTransaction() = default;
  // For grants made in code, as ItemTransaction does for the currency entries of a container.
  CurrencyTransaction(std::string currencyKey, int amount)
      : CurrencyKey(std::move(currencyKey)), Amount(amount) {}
  static void Describe(Fields<CurrencyTransaction>& fields);

  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
  void SendTransactionEvent(const TransactionResultModel& result, const std::string& origin) override;

  std::string CurrencyKey;
  int Amount = 0;
};

// Several grants, whose results stay apart: in CustomResult under "0", "1"...
class CompositeTransaction final : public ITransaction {
 public:
  static void Describe(Fields<CompositeTransaction>& fields);

  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;

  // Applied in this order. A null entry is allowed and leaves a gap in the result's numbers.
  TransactionList Transactions;
};

// Writes Value to the counter Key, with Increment passed along to the player's record. It sends no
// event, whatever sendTransactionEvent says.
class SetCounterTransaction final : public ITransaction {
 public:
  static void Describe(Fields<SetCounterTransaction>& fields);

  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;

  std::string Key;
  int Value = 0;
  bool Increment = false;
};

// Writes a flag, which may also be cleared: Value is false unless it is set. Like the counter it
// sends no event.
class SetFlagTransaction final : public ITransaction {
 public:
  static void Describe(Fields<SetFlagTransaction>& fields);

  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;

  std::string Key;
  bool Value = false;
};

}  // namespace KolbrinSdk

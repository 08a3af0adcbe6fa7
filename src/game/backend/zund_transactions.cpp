/*
 * Applies the game's grants of currency and items. Item grants build their nested grants through
 * the two factory overrides, so soft currency from a bundle or drop table is scaled like a direct
 * grant. MultipleTransaction runs a list of grants and merges their results.
 */
#include "game/backend/zund_transactions.h"

#include "game/idle/modifiers/zund_modifiers_model.h"
#include "sdk/backend/saturating.h"

namespace Zund {

REGISTER_TYPE(ZundCurrencyTransaction);
REGISTER_TYPE(ZundItemTransaction);
REGISTER_TYPE(MultipleTransaction);

TransactionResultModel ZundCurrencyTransaction::ApplyTransaction(const std::string& origin,
                                                                 bool sendTransactionEvent) {
  // Pays through a temporary plain transaction that holds the scaled amount. Amount is left alone,
  // so applying the grant twice does not multiply twice.
  return CurrencyTransaction(CurrencyKey, Granted()).ApplyTransaction(origin, sendTransactionEvent);
}

int ZundCurrencyTransaction::Granted() const {
  if (CurrencyKey != "soft") return Amount;
  const float multiplier = ZundModifiersModel::Instance->SoftCurrencyMultipliersByGroup.Result();
  // The multiplier is read at each call, so the sum follows the modifiers of the moment: 100 soft
  // at 1.5 pays 150.
  return Saturate(multiplier * static_cast<float>(Amount));
}

std::string ZundItemTransaction::Class() const {
  const auto item = ItemModel();
  return item ? item->Class : std::string();
}

std::unique_ptr<ITransaction> ZundItemTransaction::CurrencyGrant(const DropableCurrencyModel& entry) const {
  return std::make_unique<ZundCurrencyTransaction>(entry.CurrencyKey, entry.Amount);
}

std::unique_ptr<ItemTransaction> ZundItemTransaction::ItemGrant(const DropableItemModel& entry) const {
  return std::make_unique<ZundItemTransaction>(entry.ItemName, entry.Amount);
}

void MultipleTransaction::Describe(Fields<MultipleTransaction>& fields) {
  fields.Required("Transactions", &MultipleTransaction::Transactions);
}

TransactionResultModel MultipleTransaction::ApplyTransaction(const std::string& origin,
                                                             bool sendTransactionEvent) {
  TransactionResultModel result;
  for (const auto& transaction : Transactions) {
    // Null entries are skipped, and a grant's result does not keep the later ones from being
    // applied.
    if (transaction) result.Union(transaction->ApplyTransaction(origin, sendTransactionEvent));
  }
  return result;
}

}  // namespace Zund

/*
 * Applies grants of currency, counters and flags to the player's record, and runs lists of grants.
 * Each kind reads the current game mode at the moment it is applied, so one object can serve
 * several modes. Only the currency grant sends an analytics event of its own; the composite passes
 * the wish on to its parts, and counters and flags ignore it.
 */
#include "sdk/backend/economy/transactions.h"

#include "sdk/backend/economy/transaction_events.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE_IN("KolbrinSdk.Backend", CurrencyTransaction);
REGISTER_TYPE_IN("KolbrinSdk.Backend", CompositeTransaction);
REGISTER_TYPE_IN("KolbrinSdk.Backend", SetCounterTransaction);
REGISTER_TYPE_IN("KolbrinSdk.Backend", SetFlagTransaction);

void CurrencyTransaction::Describe(Fields<CurrencyTransaction>& fields) {
  fields.Required("CurrencyKey", &CurrencyTransaction::CurrencyKey)
      .RefersTo("currency")
      .Optional("Amount", &CurrencyTransaction::Amount);
}

TransactionResultModel CurrencyTransaction::ApplyTransaction(const std::string& origin,
                                                             bool sendTransactionEvent) {
  // Reports the Amount that was asked for; what ChangeCurrency does with the balance does not flow
  // back into it.
  const TransactionResultModel result{.Currencies = {{CurrencyKey, Amount}}};
  if (sendTransactionEvent) SendTransactionEvent(result, origin);
  PlayerManager::Instance->ChangeCurrency(CurrencyKey, Amount, GameModeManager::CurrentGameMode());
  return result;
}

// The result is ignored, since CurrencyKey and Amount already hold all that the event needs.
void CurrencyTransaction::SendTransactionEvent(const TransactionResultModel&, const std::string& origin) {
  TransactionEventModel event;
  event.TransactionType = "CurrencyTransaction";
  event.Origin = origin;
  // An Amount of -50 is listed under Sinks as -50, and so is an Amount of 0.
  AddCurrencyChange(event, CurrencyKey, Amount);
  AnalyticsManager::TrackTransactionEvent(event);
}

void CompositeTransaction::Describe(Fields<CompositeTransaction>& fields) {
  fields.Required("Transactions", &CompositeTransaction::Transactions);
}

TransactionResultModel CompositeTransaction::ApplyTransaction(const std::string& origin,
                                                              bool sendTransactionEvent) {
  TransactionResultModel result;
  for (size_t position = 0; position < Transactions.size(); ++position) {
    // A null part is skipped but keeps its number: {a, null, b} gives results under "0" and "2",
    // so a key always matches the position in Transactions.
    if (!Transactions[position]) continue;
    // The Error of a part stays in its nested result. The outer Error remains empty and the later
    // parts still run, so a caller who needs to know must look into each part.
    result.CustomResult[std::to_string(position)] = std::make_shared<TransactionResultModel>(
        Transactions[position]->ApplyTransaction(origin, sendTransactionEvent));
  }
  return result;
}

void SetCounterTransaction::Describe(Fields<SetCounterTransaction>& fields) {
  fields.Required("Key", &SetCounterTransaction::Key)
      .Optional("Value", &SetCounterTransaction::Value)
      .Optional("Increment", &SetCounterTransaction::Increment);
}

TransactionResultModel SetCounterTransaction::ApplyTransaction(const std::string&, bool) {
  PlayerManager::Instance->SetCounter(Key, Value, GameModeManager::CurrentGameMode(), Increment);
  // Holds the Value of this transaction, not the counter's total: an increment of 5 reports 5.
  // Inside this class the name Value means the member, so the type has to be written
  // Engine::Value.
  return {.CustomResult = {{Key, Engine::Value(Value)}}};
}

void SetFlagTransaction::Describe(Fields<SetFlagTransaction>& fields) {
  fields.Required("Key", &SetFlagTransaction::Key).Optional("Value", &SetFlagTransaction::Value);
}

TransactionResultModel SetFlagTransaction::ApplyTransaction(const std::string&, bool) {
  PlayerManager::Instance->SetFlag(Key, Value, GameModeManager::CurrentGameMode());
  // Engine::Value is spelled out for the same reason as in SetCounterTransaction.
  return {.CustomResult = {{Key, Engine::Value(Value)}}};
}

}  // namespace KolbrinSdk

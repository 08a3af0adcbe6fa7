/*
 * Conditions on values that PlayerManager keeps per key or currency and per game mode. Describe
 * chains through the base types, so a table can set the shared fields on each kind. A check
 * settles the mode, reads the value and passes it as the left side to ComparisonHelper;
 * PlayerManager must exist by then.
 */
#include "sdk/core/prerequisites/player_prereqs.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/time_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE_IN("KolbrinSdk", CounterPrereq);
REGISTER_TYPE_IN("KolbrinSdk", StartTimerPrereq);
REGISTER_TYPE_IN("KolbrinSdk", TimerPrereq);
REGISTER_TYPE_IN("KolbrinSdk", CurrencyPrereq);
REGISTER_TYPE_IN("KolbrinSdk", FlagPrereq);

void PlayerPrereq::Describe(Fields<PlayerPrereq>& fields) {
  fields.Optional("Comparison", &PlayerPrereq::Comparison)
      .RefersTo("comparison")
      .Optional("GameMode", &PlayerPrereq::GameMode);
}

const std::string& PlayerPrereq::ResolvedMode() {
  // The mode found at the first check replaces NONE in the field, so later checks of this object
  // stay with that mode even after the game changes to another.
  if (GameMode == GameModeConstants::NONE) GameMode = GameModeManager::CurrentGameMode();
  return GameMode;
}

void KeyAmountPrereq::Describe(Fields<KeyAmountPrereq>& fields) {
  fields.Base<PlayerPrereq>()
      .Required("Key", &KeyAmountPrereq::Key)
      .Optional("Amount", &KeyAmountPrereq::Amount);
}

bool CounterPrereq::Check() {
  return ComparisonHelper::Compare(PlayerManager::Instance->GetCounter(Key, ResolvedMode()), Amount,
                                   Comparison);
}

bool StartTimerPrereq::Check() {
  // Compares the stored time itself. Amount is widened because a 64-bit value beside an int would
  // leave the choice of overload ambiguous.
  return ComparisonHelper::Compare(PlayerManager::Instance->GetTimer(Key, ResolvedMode()), int64_t{Amount},
                                   Comparison);
}

bool TimerPrereq::Check() {
  // Compares the time passed since the stored one: if 90 has elapsed, Amount 60 with "ge" passes
  // and with "lt" fails.
  return ComparisonHelper::Compare(TimeHelper::GetTimeElapsedSinceEvent(StoredTime()), int64_t{Amount},
                                   Comparison);
}

int64_t TimerPrereq::StoredTime() { return PlayerManager::Instance->GetTimer(Key, ResolvedMode()); }

void CurrencyPrereq::Describe(Fields<CurrencyPrereq>& fields) {
  fields.Base<PlayerPrereq>()
      .Required("Currency", &CurrencyPrereq::Currency)
      .Optional("Amount", &CurrencyPrereq::Amount);
}

bool CurrencyPrereq::Check() {
  const int balance = PlayerManager::Instance->GetCurrencyBalance(Currency, ResolvedMode());
  return ComparisonHelper::Compare(balance, Amount, Comparison);
}

void FlagPrereq::Describe(Fields<FlagPrereq>& fields) {
  fields.Base<PlayerPrereq>().Required("Key", &FlagPrereq::Key).Optional("Value", &FlagPrereq::Value);
}

bool FlagPrereq::Check() {
  // Flags know only "eq" and "ne": with Value true, "ne" passes while the flag is off.
  return ComparisonHelper::Compare(PlayerManager::Instance->GetFlag(Key, ResolvedMode()), Value, Comparison);
}

}  // namespace KolbrinSdk

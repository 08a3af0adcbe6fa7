/*
 * Writes a currency balance into a label, first when the player is loaded and then on each balance
 * event for its key. The first display and later changes share BalanceChanged.
 */
#include "sdk/core/widgets/currency_label.h"

#include "engine/ui/label.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(CurrencyLabel);

void CurrencyLabel::Describe(Fields<CurrencyLabel>& fields) {
  fields.Required("CurrencyKey", &CurrencyLabel::CurrencyKey)
      .Optional("NumberFormatterName", &CurrencyLabel::NumberFormatterName);
}

void CurrencyLabel::OnEnable() {
  ListenWhileEnabled(PlayerManager::OnPlayerLoaded, &CurrencyLabel::Initialize);
  // The player may have loaded before this label was enabled, in which case waiting for the event
  // would leave it unfilled.
  if (PlayerManager::Instance && PlayerManager::Instance->IsLoaded()) Initialize();
}

void CurrencyLabel::Initialize() {
  BalanceChanged(CurrencyKey);
  // Initialize can run again on a later enable or load; the check keeps it to one subscription.
  if (!_balanceChanges)
    _balanceChanges = Listen(PlayerEvents::OnCurrencyBalanceChanged, &CurrencyLabel::BalanceChanged);
}

void CurrencyLabel::BalanceChanged(const std::string& key) {
  if (key != CurrencyKey) return;
  const int balance = PlayerManager::Instance->GetCurrencyBalance(key, GameModeManager::CurrentGameMode());
  Get<Label>()->SetText(FormatHelper::FormatNumber(balance, NumberFormatterName));
}

}  // namespace KolbrinSdk

/*
 * Ties the quantity label to the expedition screen's event and starts the multibuy switch from the
 * player's stored flag.
 */
#include "game/idle/widgets/purchase_amount_widgets.h"

#include "game/expeditions/screen/expedition_dialog.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {

REGISTER_TYPE(ZundPurchaseAmountLabel);
REGISTER_TYPE(MultibuyToggleButton);

void ZundPurchaseAmountLabel::OnEnable() {
  ListenWhileEnabled(ExpeditionDialog::OnPurchaseQuantityChanged, &ZundPurchaseAmountLabel::UpdateLabel);
}

void MultibuyToggleButton::OnStart() {
  // The last argument is the value used when the flag was never stored.
  if (PlayerManager::Instance->GetFlag(BUYS_MAXIMUM_FLAG, GameModeManager::CurrentGameMode(), true))
    Click(false);
}

}  // namespace Zund

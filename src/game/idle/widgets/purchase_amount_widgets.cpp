#include "game/idle/widgets/purchase_amount_widgets.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {

REGISTER_TYPE(ZundPurchaseAmountLabel);
REGISTER_TYPE(MultibuyToggleButton);

void ZundPurchaseAmountLabel::OnEnable() {
  // TODO: listen to ExpeditionDialog::OnPurchaseQuantityChanged with UpdateLabel.
}

void MultibuyToggleButton::OnStart() {
  if (PlayerManager::Instance->GetFlag(BUYS_MAXIMUM_FLAG, GameModeManager::CurrentGameMode(), true))
    Click(false);
}

}  // namespace Zund

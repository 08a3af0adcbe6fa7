#pragma once

#include "game/game.h"
#include "sdk/core/widgets/ui_toggle_button.h"
#include "sdk/idle/widgets/purchase_amount_label.h"

namespace Zund {

// Names the quantity that the expedition screen's sites buy.
class ZundPurchaseAmountLabel final : public PurchaseAmountLabel {
 private:
  void OnEnable() override;
};

// The switch between buying one level and as many as possible. It starts as the player left it, and for a new
// player on the second.
class MultibuyToggleButton final : public UIToggleButton {
 public:
  // The player's flag that the expedition screen sets while the second is chosen.
  static constexpr char BUYS_MAXIMUM_FLAG[] = "PurchaseAmountIndex";

 private:
  void OnStart() override;
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/liveops/shop/shop_manager.h"

namespace Zund {

// The game's shop, which offers the tokens of three runners, drawn anew for each period of the token section.
class ZundShopManager final : public ShopManager {
 public:
  static constexpr const char* TOKEN_SECTION = "tokens";
  static constexpr int TOKEN_OFFERS = 3;
  // The item whose timer the shop's dot follows.
  static constexpr const char* FREE_CHEST = "chest_free";

  // The item names of the tokens on offer.
  const std::vector<std::string>& ShopTokens() const { return _shopTokens; }

  void UpdateEnabledShop() override;

 private:
  void InitializeModels() override;
  void DrawTokens();
  void KeepTokens();

  std::vector<std::string> _shopTokens;
  Subscription _keepOnceLoaded;
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/liveops/shop/shop_placement.h"
#include "sdk/liveops/shop/shop_section.h"

// The game's placements and sections.
namespace Zund {

class ZundShopDialog final : public ShopDialog {};

class ZundMultipleShopSection : public MultipleShopSection {
 public:
  static void Describe(Fields<ZundMultipleShopSection>& fields);

  void ShowInfoDialog();
};

class MultipleShopSectionToken final : public ZundMultipleShopSection {};

// Shows an offer outside the shop. It must not be enabled before the shop has loaded.
class OfferBadgeDialog final : public ShopPlacement {
 private:
  void OnEnable() override;
};

// The badge itself, which leads to the shop.
class OfferBadgeItem final : public ShopGridItem {
 public:
  static void Describe(Fields<OfferBadgeItem>& fields);

  void Open();
};

}  // namespace Zund

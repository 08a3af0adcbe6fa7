#pragma once

#include "game/game.h"
#include "sdk/liveops/shop/shop_placement.h"
#include "sdk/liveops/shop/shop_section.h"

namespace Engine {
class ScrollView;
}

// The game's placements and sections.
namespace Zund {

class ZundShopDialog final : public ShopDialog {
 public:
  static void Describe(Fields<ZundShopDialog>& fields);

  // Scrolls the shelves to the first tile that sells this catalogue item; nothing where none does.
  void Reveal(const std::string& itemName);

  Ref<ScrollView> Shelves;
};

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

/*
 * Moves the player around the shop: Reveal scrolls to an item's tile, a section opens its info
 * dialog, and a badge outside the shop leads into it.
 */
#include "game/liveops/shop/zund_shop_dialog.h"

#include "engine/ui/scroll_view.h"
#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/liveops/shop/shop_info_dialog.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/liveops/shop/shop_grid_item.h"

namespace Zund {

REGISTER_TYPE(ZundShopDialog);
REGISTER_TYPE(ZundMultipleShopSection);
REGISTER_TYPE(MultipleShopSectionToken);
REGISTER_TYPE(OfferBadgeDialog);
REGISTER_TYPE(OfferBadgeItem);

void ZundShopDialog::Describe(Fields<ZundShopDialog>& fields) {
  fields.Base<ShopDialog>().Required("Shelves", &ZundShopDialog::Shelves);
}

// Tiles that hold no item are skipped. The return ends the search, so when two tiles sell the same
// item the one found first is shown.
void ZundShopDialog::Reveal(const std::string& itemName) {
  for (const Ref<ShopGridItem>& tile : SectionParent->GetAllInChildren<ShopGridItem>()) {
    if (tile->GetItem() && tile->GetItem()->ItemName == itemName) return Shelves->Reveal(*tile->GetNode());
  }
}

void ZundMultipleShopSection::Describe(Fields<ZundMultipleShopSection>& fields) {
  fields.Base<MultipleShopSection>().Action("ShowInfoDialog", &ZundMultipleShopSection::ShowInfoDialog);
}

void ZundMultipleShopSection::ShowInfoDialog() { ShopInfoDialog::ShowFor(*_sectionModel); }

// The badge's tiles come from the main canvas's pool, so MainCanvas must exist by then.
void OfferBadgeDialog::OnEnable() { Populate(MainCanvas::Instance->UIPool); }

void OfferBadgeItem::Describe(Fields<OfferBadgeItem>& fields) {
  fields.Base<ShopGridItem>().Action("Open", &OfferBadgeItem::Open);
}

// A badge without an item still opens the shop, just not at a particular place.
void OfferBadgeItem::Open() {
  if (GetItem()) return IdleSceneBottomDialog::Instance->ShowShopAt(GetItem()->ItemName);
  IdleSceneBottomDialog::Instance->ShowShop();
}

}  // namespace Zund

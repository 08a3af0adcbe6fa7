/*
 * Shows the chests of the scouting bag grouped by rarity, and supplies chest pictures and names to
 * the other scouting views. The popup gets a plain list of rarity numbers, counts each rarity and
 * takes one pooled cell for each that occurs. A cell stays hidden until its picture has loaded.
 * The popup keeps its cells until it is next populated, when they go back to the pool first.
 */
#include "game/runners/scouting/runners_scouting_bag.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/runners/roster/runner_model.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {

REGISTER_TYPE(RunnersScoutingBagGridItem);
REGISTER_TYPE(RunnersScoutingBagPopupDialog);

void LoadChestIcon(const Ref<Image>& image, RarityType rarity) {
  ZundSpriteManager::Load(image, CHEST_ATLAS, ChestSprite(rarity));
}

// Builds the name from two texts: a rarity with the value 3 is looked up as "rarity_3", and the
// result is put into the chest text. Renumbering the rarities would therefore also change which
// texts are found.
std::string ChestName(RarityType rarity) {
  return Localization::Format("scouting_chest_name",
                              Localization::Get(fmt::format("rarity_{}", static_cast<int>(rarity))));
}

void RunnersScoutingBagGridItem::Describe(Fields<RunnersScoutingBagGridItem>& fields) {
  // NameLabel is the one field that may be missing, so Populate checks it before use and uses the
  // others directly.
  fields.Required("Content", &RunnersScoutingBagGridItem::Content)
      .Required("Icon", &RunnersScoutingBagGridItem::Icon)
      .Required("AmountLabel", &RunnersScoutingBagGridItem::AmountLabel)
      .Optional("NameLabel", &RunnersScoutingBagGridItem::NameLabel);
}

void RunnersScoutingBagGridItem::Populate(RarityType chestRarity, int amount) {
  // Cells are reused, so the content is hidden before the load starts and the previous chest's
  // picture is not seen under the new one. Hiding it after the call could hide a picture that was
  // ready at once.
  Content->SetActive(false);
  // A single chest shows no number: its label is set to "x1" but stays inactive.
  AmountLabel->SetActive(amount > 1);
  AmountLabel->SetText(fmt::format("x{}", amount));
  if (NameLabel) NameLabel->SetText(ChestName(chestRarity));
  ZundSpriteManager::Load(Icon, CHEST_ATLAS, ChestSprite(chestRarity), *this,
                          [this] { Content->SetActive(true); });
}

void RunnersScoutingBagPopupDialog::Describe(Fields<RunnersScoutingBagPopupDialog>& fields) {
  fields.Required("GridItemsContainer", &RunnersScoutingBagPopupDialog::GridItemsContainer)
      .Action("Close", &RunnersScoutingBagPopupDialog::Close);
}

// The list 1, 3, 1 gives a cell for rarity 1 with "x2" and one for rarity 3 without a number.
// Cells follow the order of the rarities below, not the order in which the chests were found.
void RunnersScoutingBagPopupDialog::Populate(const std::vector<int>& chestsArray) {
  ObjectPool& pool = *MainCanvas::Instance->UIPool;
  // The old cells go back first, or a second call would add to them. The loop counts on the list
  // being empty after this.
  pool.PoolAll(_gridITems);
  for (const RarityType rarity :
       {RarityType::COMMON, RarityType::RARE, RarityType::EPIC, RarityType::LEGENDARY}) {
    const auto amount = static_cast<int>(std::ranges::count(chestsArray, static_cast<int>(rarity)));
    if (amount == 0) continue;
    _gridITems.push_back(
        pool.Take<RunnersScoutingBagGridItem>("RunnersScoutingBagGridItem", GridItemsContainer->GetNode()));
    _gridITems.back()->Populate(rarity, amount);
  }
  GridItemsContainer->Rebuild();
}

void RunnersScoutingBagPopupDialog::Close() { PanelsEvents::Back(0); }

}  // namespace Zund

/*
 * Lists the owned gear of one slot or of all, lets the player pick pieces by hand or
 * automatically, and sells them after a question. Fill starts each list afresh: it drops the
 * selection, takes cells from the shared pool and judges the buttons again. The cells report taps
 * through SelectItem and UnselectItem, and both end in ShowSelection, which also stores the value
 * that the question quotes. SellItems only asks; ConfirmSell does the selling and fills the list
 * again.
 */
#include "game/runners/gear/sell_gear_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/gear/gear_slot_grid_item.h"
#include "game/runners/widgets/button_look.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"

namespace Zund {

REGISTER_TYPE(SellGearDialog);

namespace {

constexpr char CURRENCY_ICON[] = "<sprite name=\"icons_gear_currency\">";
// After this expedition, epic gear too is picked automatically.
constexpr int LAST_EXPEDITION_KEEPING_EPICS = 14;
// The most pieces that the sale's question names one by one.
constexpr size_t MOST_FINE_NAMED = 3;

}  // namespace

void SellGearDialog::Describe(Fields<SellGearDialog>& fields) {
  fields.Required("Content", &SellGearDialog::Content)
      .Required("SellButton", &SellGearDialog::SellButton)
      .Optional("AutoButton", &SellGearDialog::AutoButton)
      .Required("SellLabel", &SellGearDialog::SellLabel)
      .Required("EnabledSprite", &SellGearDialog::EnabledSprite)
      .Required("DisabledSprite", &SellGearDialog::DisabledSprite)
      .Required("EnabledColor", &SellGearDialog::EnabledColor)
      .Required("DisabledColor", &SellGearDialog::DisabledColor)
      .Required("Ticks", &SellGearDialog::Ticks)
      .Required("SellValue", &SellGearDialog::SellValue)
      .Required("ItemsParent", &SellGearDialog::ItemsParent)
      .Required("NoItems", &SellGearDialog::NoItems)
      .Required("ConfirmSellPanel", &SellGearDialog::ConfirmSellPanel)
      .Required("ConfirmDescription", &SellGearDialog::ConfirmDescription)
      .Action("ShowAll", &SellGearDialog::ShowAll)
      .Action("ShowHeads", &SellGearDialog::ShowHeads)
      .Action("ShowLeftHands", &SellGearDialog::ShowLeftHands)
      .Action("ShowRightHand", &SellGearDialog::ShowRightHand)
      .Action("ShowBoots", &SellGearDialog::ShowBoots)
      .Action("AutoSelectItems", &SellGearDialog::AutoSelectItems)
      .Action("SellItems", &SellGearDialog::SellItems)
      .Action("ConfirmSell", &SellGearDialog::ConfirmSell)
      .Action("CancelSell", &SellGearDialog::CancelSell)
      .Action("Close", &SellGearDialog::Close);
}

void SellGearDialog::Populate() {
  Content->SetActive(false);
  ConfirmSellPanel->SetActive(false);
  // Set directly and followed by Fill, because Filter would do nothing if All were already chosen,
  // and the old list would stay.
  _option = GearSlot::All;
  Fill();
}

void SellGearDialog::Filter(GearSlot option) {
  // exchange stores the new option and returns the old one. Going from Head to Boots refills the
  // list and drops the selection; tapping Head again keeps both.
  if (std::exchange(_option, option) != option) Fill();
}

void SellGearDialog::Fill() {
  _selectedItems.clear();
  ShowSelection();
  // A tick's index is the number of its slot, from All at 0 to Boots at 4, so the ticks must be
  // bound in the order of the enum.
  for (int i = 0; i < Count(Ticks); ++i) Ticks[i]->SetActive(i == static_cast<int>(_option));

  ObjectPool& pool = *MainCanvas::Instance->UIPool;
  pool.PoolAll(_allGridItems);
  const SpriteGroup sprites{this, [this] { OnEverythingLoaded(); }};
  for (const auto& item : GearManager::Instance->GetAllGearItemsForSlot(_option)) {
    _allGridItems.push_back(pool.Take<GearSlotGridItem>("GearItemSlot", ItemsParent));
    // The cell gets the filter as its slot, which may be All. That does no harm to a filled cell
    // in the sale, which takes its picture from the item and sends its taps here.
    _allGridItems.back()->Populate(item->Id, _option, false, false, false, sprites);
  }
  NoItems->SetActive(_allGridItems.empty());
  // With no cells there is no sprite to wait for, so the content is shown at once.
  if (_allGridItems.empty()) Content->SetActive(true);
  // The second call judges the auto button by the new cells; the first ran while the list still
  // held the old ones.
  ShowSelection();
  Layout::RebuildNow(*ItemsParent);
}

void SellGearDialog::OnEverythingLoaded() {
  Content->SetActive(true);
  // The layout is built again now that the content is active, as it may have been hidden when Fill
  // built it.
  Layout::RebuildNow(*ItemsParent);
}

void SellGearDialog::SelectItem(const std::shared_ptr<PlayerItemModel>& item) {
  // Keeps each piece in the selection once, so that its value is not counted twice.
  if (Contains(_selectedItems, item)) return;
  _selectedItems.push_back(item);
  ShowSelection();
}

void SellGearDialog::UnselectItem(const std::shared_ptr<PlayerItemModel>& item) {
  if (RemoveFirst(_selectedItems, item)) ShowSelection();
}

void SellGearDialog::ShowSelection() {
  const bool any = !_selectedItems.empty();
  // Kept for the question, so the amount asked about is the one on show.
  _sellValue = GearManager::Instance->GetSellGearValue(_selectedItems);
  SellValue->SetActive(any);
  SellValue->SetText(fmt::format("+{} {}", CURRENCY_ICON, _sellValue));
  SetButtonLook(*SellButton, *SellLabel, any, any ? EnabledSprite : DisabledSprite,
                any ? EnabledColor : DisabledColor);
  if (!AutoButton) return;
  // The button is live only while some listed spare is not yet picked, so it goes dead once
  // AutoSelectItems has run.
  AutoButton->SetInteractable(std::ranges::any_of(_allGridItems, [this](const Ref<GearSlotGridItem>& cell) {
    const auto item = cell->PlayerItemModel();
    return item && IsSpare(*item) && !Contains(_selectedItems, item);
  }));
}

// Spare means free, still at level 1 and of low rarity: a common piece at level 2 is left for the
// player to pick by hand. The gear row is read unchecked, which holds for listed items.
bool SellGearDialog::IsSpare(const PlayerItemModel& item) const {
  if (GearManager::LevelOf(item) != 1 || !GearManager::WearerOf(item).empty()) return false;
  const int rarity = static_cast<int>(GearManager::Instance->GetGearItemModel(item.Name)->Rarity);
  return IsLowRarity(ExpeditionsManager::Instance->CurrentExpedition, rarity);
}

bool SellGearDialog::IsLowRarity(int expedition, int rarity) {
  // At expedition 14 the limit is still RARE; from 15 on it is EPIC. The comparison below relies
  // on rarities being numbered from low to high.
  const RarityType highest = expedition > LAST_EXPEDITION_KEEPING_EPICS ? RarityType::EPIC : RarityType::RARE;
  return rarity <= static_cast<int>(highest);
}

// Adds to what was picked by hand, and covers only the pieces under the current filter.
void SellGearDialog::AutoSelectItems() {
  for (const auto& cell : _allGridItems) {
    const auto item = cell->PlayerItemModel();
    if (!IsSpare(*item)) continue;
    SelectItem(item);
    // Draws the cell as picked. No group is passed, so this does not call OnEverythingLoaded
    // again.
    cell->Populate(item->Id, _option, false, false, true);
  }
}

void SellGearDialog::SellItems() {
  if (_selectedItems.empty()) return;
  ConfirmSellPanel->SetActive(true);
  const int count = Count(_selectedItems);
  // One piece has a text of its own, since the other takes a number.
  const std::string pieces =
      count == 1 ? Localization::Get("gear_count_one") : Localization::Format("gear_count_many", count);
  ConfirmDescription->SetText(
      Localization::Format("Confirm_sell_description", CURRENCY_ICON, _sellValue, pieces) + FineNote() +
      WornNote());
}

// A piece finer than common is named, so that a rare find picked among the spares is seen before it goes.
std::string SellGearDialog::FineNote() const {
  std::vector<std::string> fine;
  for (const auto& item : _selectedItems) {
    const auto gear = GearManager::Instance->GetGearItemModel(item->Name);
    if (!gear || gear->Rarity < RarityType::RARE) continue;
    fine.push_back(Localization::Format(
        "gear_fine_piece", Localization::Get(fmt::format("rarity_{}", static_cast<int>(gear->Rarity))),
        Localization::Get(gear->Id + "_name")));
  }
  if (fine.empty()) return {};
  // Past a few names the rest are counted, so that the question keeps to its card.
  if (fine.size() > MOST_FINE_NAMED) {
    // Five fine pieces give two names and "3 more", and four give two names and "2 more". Exactly
    // three are all named, so the count is never 1.
    const int more = Count(fine) - (MOST_FINE_NAMED - 1);
    fine.resize(MOST_FINE_NAMED - 1);
    fine.push_back(Localization::Format("gear_list_more", more));
  }
  return "\n" + Localization::Format("Confirm_sell_fine", ListOf(fine));
}

// A piece that a runner wears comes off her when it is sold, and the question says so, where a runner could
// be stripped by two taps on Sell with no word of it.
std::string SellGearDialog::WornNote() const {
  std::vector<std::string> wearers;
  for (const auto& item : _selectedItems) {
    const std::string wearer = GearManager::WearerOf(*item);
    if (wearer.empty()) continue;
    const std::string name = Localization::Get(wearer + "_name");
    // A runner who loses several of the picked pieces is named once.
    if (!Contains(wearers, name)) wearers.push_back(name);
  }
  if (wearers.empty()) return {};
  return "\n" + Localization::Format("Confirm_sell_worn", ListOf(wearers));
}

// "A", "A and B", "A, B and C".
std::string SellGearDialog::ListOf(std::vector<std::string> names) {
  // The list must not be empty, as back() would then be undefined; both callers return before
  // that.
  std::string last = names.back();
  if (names.size() == 1) return last;
  names.pop_back();
  return Localization::Format("gear_list_and", Text::Join(names, ", "), last);
}

void SellGearDialog::ConfirmSell() {
  // SellGear takes its list by value, so clearing the selection in Fill does not touch the list
  // being sold.
  GearManager::Instance->SellGear(_selectedItems);
  // Lists what is left under the same filter and empties the selection, so no sold piece stays
  // picked.
  Fill();
  ConfirmSellPanel->SetActive(false);
}

void SellGearDialog::Close() { PanelsEvents::Back(0); }

}  // namespace Zund

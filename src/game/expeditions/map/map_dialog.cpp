/*
 * Fills the map screen from the loaded points, the player's items and the active quests, then
 * plays the handover after a completed expedition. Populate refreshes the parts in turn and then
 * shows the content; the reveal goes from item to item through a callback and ends by moving the
 * pointer. The satchel and the quest bubble each keep an open flag and a tween, and the flag is
 * set before anything that reads it. Rebuilding either list also closes its panel. Much of the
 * code finds a place for the satchel's card that leaves the pin and region names in view.
 */
#include "game/expeditions/map/map_dialog.h"

#include <tuple>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/map/map_manager.h"
#include "game/expeditions/map/poi_grid_item.h"
#include "game/expeditions/quests/quest_grid_items.h"
#include "game/expeditions/quests/quest_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {
namespace {

constexpr const char* ITEM_CELL = "QuestItemGridItem";
constexpr float GLIDE_SECONDS = 1;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float BUBBLE_STAY_SECONDS = 5;

ObjectPool& Pool() { return *MainCanvas::Instance->UIPool; }

}  // namespace

REGISTER_TYPE(MapPartGridItem);
REGISTER_TYPE(MapDialog);

void MapPartGridItem::Describe(Fields<MapPartGridItem>& fields) {
  fields.Required("Name", &MapPartGridItem::Name)
      .RefersTo("item")
      .Required("ScrollNormalizedPos", &MapPartGridItem::ScrollNormalizedPos)
      .Required("POIs", &MapPartGridItem::POIs)
      .Required("Expeditions", &MapPartGridItem::Expeditions);
}

// The points hang under a node of their own, so it is switched along with the region.
void MapPartGridItem::Activate(bool value) {
  SetActive(value);
  POIs->SetActive(value);
}

bool MapPartGridItem::ExpeditionBelong(int expeditionId) const {
  return std::ranges::any_of(Expeditions, [=](const auto& item) { return item->IsPointOf(expeditionId); });
}

void MapDialog::Describe(Fields<MapDialog>& fields) {
  fields.Required("Content", &MapDialog::Content)
      .Required("Parts", &MapDialog::Parts)
      .Required("POIGridItems", &MapDialog::POIGridItems)
      .Required("Scroll", &MapDialog::Scroll)
      .Required("Pointer", &MapDialog::Pointer)
      .Required("ActiveQuests", &MapDialog::ActiveQuests)
      .Required("BubbleParent", &MapDialog::BubbleParent)
      .Required("Bubble", &MapDialog::Bubble)
      .Required("InventoryItems", &MapDialog::InventoryItems)
      .Required("Inventory", &MapDialog::Inventory)
      .Required("EmptyInventory", &MapDialog::EmptyInventory)
      .Required("Satchel", &MapDialog::Satchel)
      .Required("OpenPos", &MapDialog::OpenPos)
      .Required("ClosePos", &MapDialog::ClosePos)
      .Action("SwitchInventory", &MapDialog::SwitchInventory)
      .Action("ShowInventory", &MapDialog::ShowInventory)
      .Action("CloseInventory", &MapDialog::CloseInventory);
}

void MapDialog::OnEnable() {
  ListenWhileEnabled(MapManager::OnPOICompleted, &MapDialog::POICompleted);
  ListenWhileEnabled(QuestManager::OnQuestStarted, &MapDialog::QuestStarted);
}

// The content stays hidden until Activate, so the player does not see it half filled, and the
// callback runs once it is showing.
void MapDialog::Populate(Action callback) {
  _populateCallback = std::move(callback);
  Content->SetActive(false);
  UpdateParts();
  UpdatePOIs();
  CenterScroll();
  UpdateInventory();
  UpdateActiveQuests();
  Activate();
}

void MapDialog::Activate() {
  Content->SetActive(true);
  Call(_populateCallback);
}

void MapDialog::UpdateParts() {
  for (const auto& part : Parts) part->Activate(MapManager::Instance->HasMap(part->Name));
}

// Gives each item its model and tells it whether it lies on the way to the next special point.
// Items without a model are hidden.
void MapDialog::UpdatePOIs() {
  const MapManager& map = *MapManager::Instance;
  const std::optional<POIList> found = map.GetPOIsUntilNextSpecial();
  // Without a way to a special point the chain is empty, so no item counts as being in it.
  const POIList chain = found.value_or(POIList());
  const int justCompleted = ExpeditionsManager::Instance->GetJustCompleted();
  const auto completedPoint = justCompleted != 0 ? map.GetPOI(justCompleted, POIType::Expedition) : nullptr;
  // The reveal plays only when the expedition just completed stands on a special point and a
  // further stretch was found.
  const bool animateMap = completedPoint && completedPoint->IsSpecial && found;
  for (const auto& item : POIGridItems) {
    const auto model = map.GetPOI(item->Id);
    item->SetActive(model != nullptr);
    const bool inChain = Contains(chain, model);
    if (model) item->Populate(model, inChain, inChain && animateMap);
  }
  HandleAnimations(animateMap, chain);
}

// Centres on the region of the current expedition, or of the last one when the current id is 0 or
// less. If no region holds it, the scroll stays where it was.
void MapDialog::CenterScroll() {
  const ExpeditionsManager& expeditions = *ExpeditionsManager::Instance;
  int shown = expeditions.CurrentExpedition;
  if (const auto last = expeditions.GetLastExpedition(); shown <= 0 && last) shown = last->Id;
  for (const auto& part : Parts) {
    if (part->ExpeditionBelong(shown)) Scroll->SetNormalizedPosition(part->ScrollNormalizedPos);
  }
}

// The pointer first stands at the expedition just completed, or at the current one. After a
// special point the reveal runs before the pointer moves on; after an ordinary one it moves at
// once; with no completion it stays.
void MapDialog::HandleAnimations(bool animateMap, POIList chain) {
  const int justCompleted = ExpeditionsManager::Instance->GetJustCompleted();
  SetInitialPointer(justCompleted > 0 ? justCompleted : ExpeditionsManager::Instance->CurrentExpedition);
  if (animateMap) {
    AnimateUntilNextSpecial(std::move(chain), justCompleted);
  } else if (justCompleted > 0) {
    UpdatePointer(justCompleted);
  }
}

// Places the pointer without animation, and hides it when the expedition has no item on this map.
void MapDialog::SetInitialPointer(int expeditionId) {
  const Ref<POIGridItem> item = ItemOfExpedition(expeditionId);
  Pointer->SetActive(static_cast<bool>(item));
  if (!item) return;
  Pointer->SetParent(item->PointerPos, Keep::LocalValues);
  Pointer->SetAnchoredPosition(Vec2(0));
}

// Reveals one point per call: the first item gets the rest of the chain and this method as its
// callback. A chain of 4, 5, 6 gives item 4 the rest 5, 6, and so on until an empty chain moves
// the pointer. The expedition id is passed along unchanged, since UpdatePointer needs it at the
// end.
void MapDialog::AnimateUntilNextSpecial(POIList chain, int expeditionId) {
  // Points without an item are dropped first, because the front one's item is used below without a
  // check.
  std::erase_if(chain, [this](const auto& point) { return !FindItem(point->Id); });
  if (chain.empty()) return UpdatePointer(expeditionId);
  const Ref<POIGridItem> item = FindItem(chain.front()->Id);
  chain.erase(chain.begin());
  item->EnableAnimation(std::move(chain), expeditionId, Guard(&MapDialog::AnimateUntilNextSpecial));
}

// Counts on consecutive expedition ids: after expedition 12 the pointer goes to the item of 13.
void MapDialog::UpdatePointer(int expeditionId) {
  const Ref<POIGridItem> next = ItemOfExpedition(expeditionId + 1);
  // A downloaded table may hold more expeditions than this map has points.
  if (!next) return StartNextExpeditionShortly(*this);
  // Unlike in SetInitialPointer, local values are not kept here; the pointer glides to its new
  // parent's origin instead of being put there.
  Pointer->SetParent(next->PointerPos);
  next->NextExpedition();
  Animate(Pointer).AnchoredMove(Vec2(0), GLIDE_SECONDS).Eased(Ease::InOutQuart);
}

Ref<POIGridItem> MapDialog::FindItem(int poiId) const {
  return FirstWhere(POIGridItems, [=](const auto& item) { return item->Id == poiId; });
}

Ref<POIGridItem> MapDialog::ItemOfExpedition(int expeditionId) const {
  return FirstWhere(POIGridItems, [=](const auto& item) { return item->IsPointOf(expeditionId); });
}

void MapDialog::EnablePaths() {
  for (const auto& item : POIGridItems) item->EnablePath();
}

void MapDialog::Hideaths() {
  for (const auto& item : POIGridItems) item->HidePath();
}

// Points already listed are passed over, so calling this again adds no duplicates.
void MapDialog::AddPOIs() {
  for (const auto& part : Parts) {
    for (const auto& item : part->Expeditions) {
      if (!Contains(POIGridItems, item)) POIGridItems.push_back(item);
    }
  }
}

void MapDialog::POICompleted() {
  UpdateInventory();
  UpdateActiveQuests();
}

// Refills the satchel from the player's quest items and leaves it closed, even if it was open.
void MapDialog::UpdateInventory() {
  Pool().PoolAll(_inventory);
  for (const auto& owned :
       PlayerManager::Instance->GetPlayerItemsByClass("QuestItem", GameModeManager::CurrentGameMode())) {
    _inventory.push_back(Pool().Take<QuestItemGridItem>(ITEM_CELL, InventoryItems->GetNode()));
    _inventory.back()->Populate(owned->Name, owned->AmountRemaining);
  }
  InventoryItems->Rebuild();
  EmptyInventory->SetActive(_inventory.empty());
  // Comes after the rebuild and the switching of the empty note, since it measures whichever of
  // the two is shown.
  FitInventory();
  // A slide still running would go on moving the card after it has been put at ClosePos.
  _inventoryTweener.Kill();
  _inventoryOpen = false;
  Satchel->SetOnSilently(false);
  Inventory->SetAnchoredPosition(ClosePos);
}

// Killing the running slide lets a quick second tap turn the card round from where it is.
void MapDialog::SwitchInventory() {
  _inventoryTweener.Kill();
  // Flipped before the toggle is set, so that ShowInventory finds the states equal and does
  // nothing if the toggle calls it.
  _inventoryOpen = !_inventoryOpen;
  Satchel->SetOnSilently(_inventoryOpen);
  // The size has to be settled before InventoryOpenPos measures the card.
  if (_inventoryOpen) FitInventory();
  // It slides in and out at the height where it opens.
  const Vec2 open = _inventoryOpen ? InventoryOpenPos() : Inventory->AnchoredPosition();
  // The height is set at once and only x is animated. With an open place of (0, 120) and ClosePos
  // (-600, 0), the card slides from its current x to 0 at height 120, and later out to (-600,
  // 120).
  if (_inventoryOpen) Inventory->SetAnchoredY(open.y);
  _inventoryTweener =
      Animate(Inventory).AnchoredMove(_inventoryOpen ? open : Vec2(ClosePos.x, open.y), SLIDE_SECONDS);
}

// The pin with the marker of the point that it stands on, the disk that says where the player is.
Rect MapDialog::PinRect() const {
  Rect pin = ScreenRectOf(*Pointer);
  // SetInitialPointer and UpdatePointer hang the pin under an item's PointerPos, so the marker is
  // looked for one level above that. If a step finds nothing, or the marker is inactive, the pin
  // alone counts.
  const Ref<Node> holder = Pointer->Parent();
  const Ref<Node> point = holder ? holder->Parent() : nullptr;
  const Ref<Node> marker = point ? point->FindDeep("Marker") : nullptr;
  if (!marker || !marker->IsActiveInHierarchy()) return pin;
  const Rect disk = ScreenRectOf(*marker);
  return {glm::min(pin.Min, disk.Min), glm::max(pin.Max, disk.Max)};
}

// Where the card at OpenPos, with its ribbon and close button, would lie over the player's pin or over a
// region's name, which stay in view around it, it opens just above or below one of them, or beside one of
// them or at the screen's left side, where that leaves them all clear: below the top bar and the quest strip,
// above the bottom bar, and to the left of its bag where it comes down to the bag's height. Of those places,
// the nearest to OpenPos's height that keeps it over its bag, else the nearest to that height and then to its
// side. A place with a little room around them comes before one that only touches them. Where no place
// leaves the names clear too, the pin comes first, and then as little of the names as it can cover; where
// none leaves the pin clear, it keeps OpenPos.
Vec2 MapDialog::InventoryOpenPos() {
  // These are in the card's own units and are multiplied by scale before being compared with
  // screen rects; at a scale of 0.5, TOP_ROOM takes 160 on screen.
  constexpr float TOP_ROOM = 320;
  constexpr float BOTTOM_ROOM = 232;
  constexpr float SIDE_ROOM = 32;
  constexpr float GAP = 8;
  const Vec2 placed = Inventory->AnchoredPosition();
  // The card is put at OpenPos only to be measured and is then put back, so a slide can start from
  // where it was. The offsets below are therefore all relative to OpenPos.
  Inventory->SetAnchoredPosition(OpenPos);
  // The card, and its ribbon and close button, which stand out of it, each apart.
  std::vector<Rect> drawn{ScreenRectOf(*Inventory)};
  for (const char* part : {"Ribbon", "Close"}) drawn.push_back(ScreenRectOf(*Inventory->FindDeep(part)));
  Inventory->SetAnchoredPosition(placed);
  // Screen units per unit of the card, which needs a card of non-zero height.
  const float scale = drawn.front().Height() / Inventory->Size().y;
  // The union serves for the limits of the room. Overlaps are tested part by part, so the empty
  // corners around the ribbon and button do not count as covered.
  Rect whole = drawn.front();
  for (const Rect& part : drawn) whole = {glm::min(whole.Min, part.Min), glm::max(whole.Max, part.Max)};

  const Rect room = ScreenRectOf(*Inventory->Parent());
  const float lowest = room.Min.y + BOTTOM_ROOM * scale;
  const float highest = room.Max.y - TOP_ROOM * scale;
  const float leftmost = room.Min.x + SIDE_ROOM * scale;
  const float gap = GAP * scale;
  const Rect bag = ScreenRectOf(*Satchel->GetNode());
  std::vector<Rect> clear;
  if (Pointer->IsActiveInHierarchy()) clear.push_back(PinRect());
  // The pin, if shown, comes first in the list and the names follow, so this count of 0 or 1
  // divides the two.
  const size_t pins = clear.size();
  for (const auto& part : Parts) {
    const Ref<Node> name = part->IsActiveInHierarchy() ? part->GetNode()->Find("Name") : nullptr;
    if (name && name->IsActiveInHierarchy()) clear.push_back(ScreenRectOf(*name));
  }
  // The best place either stays put or just clears an edge, so only such moves are tried. A rise
  // is upward, a shift is to the left, and the second shift reaches the left limit of the room.
  std::vector<float> rises{0};
  std::vector<float> shifts{0, whole.Min.x - leftmost};
  for (const Rect& part : drawn) {
    for (const Rect& each : clear) {
      // The first rise puts the part just above the kept rect, the second just below. For a part
      // from 550 to 900, a rect from 600 to 650 and a gap of 8, they are 108 and -308.
      rises.push_back(each.Max.y + gap - part.Min.y);
      rises.push_back(each.Min.y - gap - part.Max.y);
      shifts.push_back(part.Max.x - (each.Min.x - gap));
    }
  }
  const auto offsetBy = [](const Rect& rect, Vec2 offset) {
    return Rect{rect.Min + offset, rect.Max + offset};
  };

  // The card moved up by rise and left by shift, and further to the left of the bag where it then reaches
  // the bag's height; none where it then lies out of its room.
  const auto moved = [&](float rise, float shift) -> std::optional<Vec2> {
    // The card never moves to the right of OpenPos.
    if (shift < 0) return std::nullopt;
    Rect at = offsetBy(whole, Vec2(-shift, rise));
    if (at.Min.y < lowest || at.Max.y > highest) return std::nullopt;
    // A card reaching below the bag's top must end left of it. With its right edge at 980, the
    // bag's left edge at 900 and a gap of 8, it shifts 88 further; one already clear shifts no
    // further.
    if (at.Min.y < bag.Max.y) shift += std::max(0.0f, at.Max.x - (bag.Min.x - gap));
    at = offsetBy(whole, Vec2(-shift, rise));
    // The shift to the left limit lands exactly on it, so one unit of slack keeps rounding from
    // rejecting that place.
    if (at.Min.x < leftmost - 1) return std::nullopt;
    return Vec2(-shift, rise);
  };
  // Whether the card moved by offset lies within `spacing` of a kept rect.
  const auto covers = [&](Vec2 offset, const Rect& kept, float spacing) {
    return std::ranges::any_of(drawn, [&](const Rect& part) {
      const Rect at = offsetBy(part, offset);
      return Rect{at.Min - spacing, at.Max + spacing}.Overlaps(kept);
    });
  };
  // How much of the names the card moved by offset covers.
  const auto namesCovered = [&](Vec2 offset) {
    // Sums the overlap over names and card parts. Clamping at zero keeps two negative sides from
    // multiplying into a positive area.
    float area = 0;
    for (size_t each = pins; each < clear.size(); ++each) {
      for (const Rect& part : drawn) {
        const Rect at = offsetBy(part, offset);
        const Vec2 overlap =
            glm::max(Vec2(0), glm::min(at.Max, clear[each].Max) - glm::max(at.Min, clear[each].Min));
        area += overlap.x * overlap.y;
      }
    }
    return area;
  };
  // Tuples compare from the left and false sorts before true, so any place straight above or below
  // wins over one to the side: (0, 300) comes before (-10, 5).
  const auto rank = [](Vec2 offset) {
    return std::tuple(offset.x != 0, std::abs(offset.y), std::abs(offset.x));
  };
  std::vector<Vec2> places;
  // Every rise is tried with every shift, since a place may need both; moved drops those outside
  // the room.
  for (const float rise : rises) {
    for (const float shift : shifts) {
      if (const auto offset = moved(rise, shift)) places.push_back(*offset);
    }
  }
  const auto clearOf = [&](Vec2 offset, size_t kept, float spacing) {
    for (size_t each = 0; each < kept; ++each) {
      if (covers(offset, clear[each], spacing)) return false;
    }
    return true;
  };
  // Places were made with a full gap but are tested with half of it, so rounding does not reject
  // them. Only if none passes does the second round accept mere touching.
  for (const float spacing : {gap / 2, 0.0f}) {
    std::optional<Vec2> best;
    for (const Vec2 offset : places) {
      if (clearOf(offset, clear.size(), spacing) && (!best || rank(offset) < rank(*best))) best = offset;
    }
    // Offsets are in screen units, and dividing by scale brings them back to those of OpenPos.
    if (best) return OpenPos + *best / scale;
  }
  // No place clears everything, so only the pin must stay clear, and the area of names covered is
  // compared before the rank. With no pin shown, every place qualifies.
  std::optional<Vec2> best;
  for (const Vec2 offset : places) {
    if (!clearOf(offset, pins, gap / 2)) continue;
    if (!best || std::pair(namesCovered(offset), rank(offset)) < std::pair(namesCovered(*best), rank(*best)))
      best = offset;
  }
  return best ? OpenPos + *best / scale : OpenPos;
}

// Takes the space around the list as a fixed amount and adds what the list needs. With a full
// height of 900 and a list area of 700, 200 lies around it; rows of 350 give a card of 550, and
// rows of 1000 are capped at 900.
void MapDialog::FitInventory() {
  const Ref<Node> body = Inventory->FindDeep("Body");
  if (!body) return;
  // Remembered on the first call, before the card has been shrunk; later calls must not take a
  // shrunken height for the full one.
  if (_inventoryFullHeight <= 0) _inventoryFullHeight = Inventory->Size().y;
  // Each measurement starts from the full height, and the layout is rebuilt at once so that the
  // sizes read below belong to it.
  Inventory->SetSize({Inventory->Size().x, _inventoryFullHeight});
  Layout::RebuildNow(*Inventory);
  const bool empty = _inventory.empty();
  const Node& shown = empty ? *EmptyInventory : *InventoryItems->GetNode();
  // Around the body, the ribbon's room and the frame; around what the body shows, its margins.
  const float around = Inventory->Size().y - shown.Size().y;
  const Ref<Label> note = EmptyInventory->Get<Label>();
  // An empty satchel without a label uses the note's own size, which leaves the card at full
  // height.
  const float held =
      empty ? (note ? note->PreferredHeight() : shown.Size().y) : InventoryItems->GetTotalPreferredSize(1);
  Inventory->SetSize({Inventory->Size().x, std::min(around + held, _inventoryFullHeight)});
}

void MapDialog::ShowInventory(bool open) {
  if (open != _inventoryOpen) SwitchInventory();
}

void MapDialog::CloseInventory() {
  if (_inventoryOpen) SwitchInventory();
}

bool MapDialog::WantsBackKey() const {
  return _inventoryOpen || _bubbleOpen ||
         (IdleSceneBottomDialog::Instance && IdleSceneBottomDialog::Instance->LeadsToIsland());
}

// The bubble closes before the satchel, so with both open it takes two presses. The last line uses
// the bar without a check and relies on WantsBackKey, which with both closed is true only if the
// bar exists.
void MapDialog::TakeBackKey() {
  if (_bubbleOpen) return CloseQuestBubble();
  if (_inventoryOpen) return CloseInventory();
  IdleSceneBottomDialog::Instance->ShowExpedition();
}

// The icons are replaced, so the bubble is shut at once, without its closing animation.
void MapDialog::UpdateActiveQuests() {
  Pool().PoolAll(_activeQuests);
  for (const int id : QuestManager::Instance->ActiveQuests()) {
    _activeQuests.push_back(Pool().Take<QuestGridItem>("QuestGridItem", ActiveQuests->GetNode()));
    _activeQuests.back()->Populate(id);
  }
  ActiveQuests->Rebuild();
  _questTweener.Kill();
  // Cleared before ShowOpenQuest, which reads it to decide which icon shows on.
  _bubbleOpen = false;
  ShowOpenQuest();
  Bubble->GetNode()->SetLocalScale(0);
}

// A tap on the quest already shown closes the bubble; a tap on another moves it to that icon,
// refills it and grows it again from nothing.
void MapDialog::SwitchQuestBubble(int questId) {
  if (_bubbleOpen && _questOpen == questId) return CloseQuestBubble();
  _questOpen = questId;
  _bubbleOpen = true;
  ShowOpenQuest();
  const auto icon = FirstWhere(_activeQuests, [=](const auto& quest) { return quest->QuestId() == questId; });
  if (icon) BubbleParent->SetAnchoredPosition(icon->RT->AnchoredPosition());
  FillBubble(questId);
  Bubble->GetNode()->SetLocalScale(0);
  _questTweener.Kill();
  // The stay is counted from the end of the growth.
  _questTweener = Animate(Bubble).Scale(1, SLIDE_SECONDS).OnComplete([this] {
    After(BUBBLE_STAY_SECONDS, [this] { CloseQuestBubble(); });
  });
}

void MapDialog::ShowOpenQuest() {
  for (const auto& icon : _activeQuests) icon->ShowOpen(IsBubbleOpenFor(icon->QuestId()));
}

// The old cells go back to the pool first, so an unknown quest does not show the items of the one
// before.
void MapDialog::FillBubble(int questId) {
  Pool().PoolAll(_questItems);
  const auto quest = QuestManager::Instance->GetQuest(questId);
  if (!quest) return;
  for (const QuestItemModel& needed : quest->Items) {
    _questItems.push_back(Pool().Take<QuestItemGridItem>(ITEM_CELL, Bubble->GetNode()));
    _questItems.back()->Populate(needed.ItemName, QuestManager::Holding(needed.ItemName), needed.Amount);
  }
  Bubble->Rebuild();
}

// _questOpen keeps its old id, which does no harm because IsBubbleOpenFor asks for the open flag
// first.
void MapDialog::CloseQuestBubble() {
  _bubbleOpen = false;
  ShowOpenQuest();
  _questTweener.Kill();
  _questTweener = Animate(Bubble).Scale(0, SLIDE_SECONDS);
}

}  // namespace Zund

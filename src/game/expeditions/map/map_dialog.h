#pragma once

#include "game/expeditions/map/poi_model.h"
#include "sdk/core/loading/singleton.h"
#include "sdk/core/panels/panel_game_object.h"

namespace Engine {
class ScrollView;
class Toggle;
}  // namespace Engine
namespace KolbrinSdk {
class LayoutGroup;
}

namespace Zund {

class POIGridItem;
class QuestGridItem;
class QuestItemGridItem;

// One region of the world map, shown while the player owns the "Map" item of its name.
class MapPartGridItem final : public Component {
 public:
  static void Describe(Fields<MapPartGridItem>& fields);

  void Activate(bool value);
  bool ExpeditionBelong(int expeditionId) const;

  std::string Name;
  // Where the scroll view stands when this region is in its middle.
  Vec2 ScrollNormalizedPos{0};
  std::vector<Ref<POIGridItem>> Expeditions;

 private:
  Ref<Node> POIs;
};

// The world map. Opened just after a completion, it plays the handover: the point becomes a pin, the map
// is revealed up to the next landmark, the pointer glides on and the next expedition starts. The back key
// closes the quest bubble or the satchel, whichever is open, and with neither goes to the island as the
// bar's Island button does.
class MapDialog final : public Singleton<MapDialog>, public BackKeyTaker {
 public:
  static void Describe(Fields<MapDialog>& fields);

  void Populate(Action callback);
  void Activate();

  // Quests and their items
  void UpdateInventory();
  void UpdateActiveQuests();
  void SwitchInventory();
  // The bag's switch: opens or closes the satchel unless it already is so.
  void ShowInventory(bool open);
  // The satchel's close button: slides it out unless it is already on its way out.
  void CloseInventory();
  // Opens the bubble that lists what a quest needs, or closes it when it shows that quest.
  void SwitchQuestBubble(int questId);
  void CloseQuestBubble();
  bool IsBubbleOpenFor(int questId) const { return _bubbleOpen && _questOpen == questId; }

  // Points
  Ref<POIGridItem> FindItem(int poiId) const;
  void EnablePaths();
  void Hideaths();
  // Lists the regions' points that are not listed yet.
  void AddPOIs();

  std::vector<Ref<POIGridItem>> POIGridItems;

  bool WantsBackKey() const override;
  void TakeBackKey() override;

 private:
  void OnEnable() override;
  void UpdateParts();
  void UpdatePOIs();
  void CenterScroll();
  void HandleAnimations(bool animateMap, POIList chain);
  void SetInitialPointer(int expeditionId);
  void AnimateUntilNextSpecial(POIList chain, int expeditionId);
  void UpdatePointer(int expeditionId);
  Ref<POIGridItem> ItemOfExpedition(int expeditionId) const;
  void POICompleted();
  void QuestStarted() { UpdateActiveQuests(); }
  void FillBubble(int questId);
  // Each quest's icon shows on while its bubble is open.
  void ShowOpenQuest();
  Rect PinRect() const;
  Vec2 InventoryOpenPos();
  // The satchel's card is as tall as what it holds, up to its full height: the note of an empty satchel, or
  // the rows of its items.
  void FitInventory();

  Ref<Node> Content;
  std::vector<Ref<MapPartGridItem>> Parts;
  Ref<ScrollView> Scroll;
  Ref<Node> Pointer;
  Ref<LayoutGroup> ActiveQuests;
  Ref<Node> BubbleParent;
  Ref<LayoutGroup> Bubble;
  Ref<LayoutGroup> InventoryItems;
  Ref<Node> Inventory;
  Ref<Node> EmptyInventory;
  float _inventoryFullHeight = 0;
  // The bag, on while the satchel is open.
  Ref<Toggle> Satchel;
  Vec2 OpenPos{0};
  Vec2 ClosePos{0};

  std::vector<Ref<QuestGridItem>> _activeQuests;
  std::vector<Ref<QuestItemGridItem>> _inventory;
  std::vector<Ref<QuestItemGridItem>> _questItems;
  bool _bubbleOpen = false;
  int _questOpen = 0;
  Tween _questTweener;
  Tween _inventoryTweener;
  bool _inventoryOpen = false;
  Action _populateCallback;
};

}  // namespace Zund

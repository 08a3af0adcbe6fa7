#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"
#include "sdk/core/panels/panel_game_object.h"

namespace KolbrinSdk {
class LayoutGroup;
}

namespace Zund {

class IdleSceneBottomGridItem;

// The bottom bar: the one way between the main screens. Each opens as the only panel of the main manager, and
// a request that is refused does nothing at all. A callback runs once its screen is filled.
class IdleSceneBottomDialog final : public Singleton<IdleSceneBottomDialog> {
 public:
  static void Describe(Fields<IdleSceneBottomDialog>& fields);

  // With no current expedition it shows the map, even a locked one.
  void ShowExpedition(Action populateCallback);
  void ShowExpedition();
  // The Island button would bring the island into view.
  bool LeadsToIsland() const;

  // The map is locked until the player has a map and has completed the first expedition.
  static bool IsMapUnlocked();
  void ShowMap(Action populateCallback);
  void ShowMap();
  // For the way on from an expedition, which has nowhere else to go. False while the bar is disabled.
  bool ShowMapEvenIfLocked(Action populateCallback);

  void ShowRunners();
  void ShowArtifacts();
  void ShowChallengeLadder();
  void ShowShop();
  // With the first offer of that catalogue item in view, where the shop lists one.
  void ShowShopAt(const std::string& itemName);

  // Highlights the button of that DialogName.
  void Select(const std::string& dialogName);
  // Leaves the buttons where they are, to their own animations.
  void DisableLayout();

  // From left to right; the runners' is the second.
  std::vector<Ref<IdleSceneBottomGridItem>> Items;
  bool IsEnabled = true;
  Ref<LayoutGroup> Layout;

 private:
  void OnEnable() override;
  void Announce(const std::string& dialogName);
};

// On a main screen of the bar, which is the only panel open, the back key goes to the island as the Island
// button does, rather than leaving nothing on the screen. While the bar is disabled it does nothing.
class IslandOnBackKey final : public Component, public BackKeyTaker {
 public:
  static void Describe(Fields<IslandOnBackKey>&) {}

  bool WantsBackKey() const override;
  void TakeBackKey() override;
};

}  // namespace Zund

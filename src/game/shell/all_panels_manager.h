#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"
#include "sdk/core/panels/panels_manager.h"

namespace Zund {

// The ids of the game's panel managers.
struct PanelManagerId {
  static constexpr int MAIN = 0;
  static constexpr int TUTORIALS = 1;
  static constexpr int REWARDS = 2;
  static constexpr int RUN = 3;
  // Lives inside the runner screen, and is not listed in AllPanelsManager: its stack never empties.
  static constexpr int RUNNER_TABS = 4;
  static constexpr int INTRO = 10;
};

struct PanelsManagerComponent {
  static void Describe(Fields<PanelsManagerComponent>& fields);

  int Id = 0;
  Ref<PanelsManager> Manager;
};

// Finds the scene's panel managers by id.
class AllPanelsManager final : public Singleton<AllPanelsManager> {
 public:
  static void Describe(Fields<AllPanelsManager>& fields);

  // False when none is listed under that id.
  Ref<PanelsManager> GetPanelsManager(int id) const;
  // True while no manager other than the main one has a panel open.
  bool ThereAreNoMainPanelActive() const;

 private:
  std::vector<PanelsManagerComponent> PanelsManagers;
};

}  // namespace Zund

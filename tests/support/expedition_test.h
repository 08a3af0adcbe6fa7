#pragma once

#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "tests/support/backend_test.h"

namespace Zund {

// For tests of the game's rules: the idle managers, the roster and the expeditions on small tables, without
// screens. Change a table with SetTable, then call Begin.
//
//   expedition  sites (specialty, cycle, yield a level, unlock price, highest level)
//   1 Meadow_A  A_1 (1, 10 s, 5, 20, 30)  A_2 (2, 4 s, 50, 100, 30)  A_3 (5, 20 s, 500, 1000, 30)
//   2 Canyon_A  B_1 (6, 10 s, 7, 20, 30)  B_2 (1, 10 s, 70, 100, 30)
//   3 Canyon_A  C_1 (1, 10 s, 9, 20, 30)
//
// A level costs 10 x 2^level, the ranks at 10 and 25 each double the yield, and a runner of level 3
// automates. The runners are Wren_Tallow (CLEVER, specialty 1), Odo (CLEVER, 6), Pip (HEROIC, 2) and Bram
// (BRAVE, 5, RARE). Each multiplies its site by its level; at its own specialty it also doubles the yield
// from skill rank 1, and from level 2 quadruples it.
class ExpeditionTest : public BackendTest {
 protected:
  static constexpr char WREN[] = "Wren_Tallow";

  ExpeditionTest();

  // Boot, then LoadGame.
  void Begin();
  // The managers, in the order of the idle scene.
  void LoadGame();
  // Saves as the idle scene does, quits and begins again.
  void Reopen(double secondsLater = 0);

  ExpeditionsManager& Expeditions() { return *ExpeditionsManager::Instance; }
  ExpeditionSitesManager& Sites() { return *ExpeditionSitesManager::Instance; }
  GeneratorManager& Generators() { return *GeneratorManager::Instance; }
  RunnersManager& Roster() { return *RunnersManager::Instance; }

  GeneratorUserModel& Site(const std::string& name);
  // Of one cycle at the site's present level.
  double Yield(const std::string& site);
  double Interval(const std::string& site);
  double& Points();
  // Runs one production pass.
  void Produce(float seconds);
  // Unlocks the runner if need be.
  void SetLevel(const std::string& runner, int level);
  // Reads a modifier as a table would hold it, and applies it.
  std::shared_ptr<GameplayModifierModel> Apply(std::string_view json);

  // From now on, notes the first argument of every raising of the event.
  template <class First, class... Rest>
  std::shared_ptr<std::vector<First>> Heard(Event<First, Rest...>& event) {
    auto heard = std::make_shared<std::vector<First>>();
    LaunchOwner().Listen(event, [heard](const First& first) { heard->push_back(first); });
    return heard;
  }
};

}  // namespace Zund

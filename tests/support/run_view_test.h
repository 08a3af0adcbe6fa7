#pragma once

#include "game/runs/view/visualization_3d_controller.h"
#include "tests/support/game_test.h"
#include "tools/driver/staged_race.h"

namespace Zund {

// The shipped game on its first island, ready for races in the real view.
class RunViewTest : public GameTest {
 protected:
  void SetUp() override { Play("tutorials done\nuntil scene Idle\nuntil gone LoadingScreen/Background"); }

  void Begin(const Tools::StagedRace& race) { Tools::StartStagedRace(Game, race); }
  static RunController& Controller() { return *RunController::Instance; }
  static Visualization3DController& View() {
    return *Controller().Visualization.As<Visualization3DController>();
  }
};

}  // namespace Zund

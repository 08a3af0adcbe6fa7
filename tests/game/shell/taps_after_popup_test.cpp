#include "engine/input/input.h"
#include "sdk/idle/resources/resource_manager.h"
#include "tests/support/game_test.h"
#include "tools/driver/screen_view.h"

namespace Zund {
namespace {

// A tap that the player gives the moment a popup is seen gone reaches the control beneath it: no veil or
// backdrop that is still fading out holds it.
class TapsAfterAPopup : public GameTest {
 protected:
  // Touches down and up on the point, one frame apart, in the first frame in which nothing of the popup is
  // drawn.
  void TapOnceGone(const std::string& popup, Vec2 point) {
    RunUntil([&] { return Tools::ScreenView().FindAll(popup).empty(); }, 3);
    Input::FeedTouchDown(0, point);
    Game.Step();
    Input::FeedTouchUp(0, point);
    Game.Step();
  }

  static double Points() { return ResourceManager::Instance->GetResourceAmount(ResourceManager::POINTS); }
};

TEST_F(TapsAfterAPopup, CollectAllAnswersTheFirstTapAfterATaskChestIsSkipped) {
  Play(
      "progress progress/midgame.json\nrelaunch\nuntil visible ExpeditionDialog/Overlays\nuntil gone "
      "LoadingScreen/Background\nwait 1");
  const Tools::ScreenView view;
  const Vec2 collectAll = view.CentreOf(view.Find("CollectAllContainer"));
  for (int chest = 0; chest < 2; ++chest) {
    SCOPED_TRACE(fmt::format("chest {}", chest + 1));
    Play("tap Claim[0]\nuntil visible ChestAnimation/Skip\nwait 0.3\ntap ChestAnimation/Skip\nwait 1.5");
    Play("tap ChestAnimation");
    const double before = Points();
    TapOnceGone("ChestAnimation/Cards", collectAll);
    EXPECT_GT(Points(), before);
    Play("wait 2");
  }
}

}  // namespace
}  // namespace Zund

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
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

  // Touches down and up on the point, one frame apart, `seconds` after now, and tells whether the card of
  // the popup was then drawn over the point.
  bool TapAfter(double seconds, Vec2 point, const std::string& card) {
    Game.Wait(seconds);
    const Tools::ScreenView view;
    const std::vector<Ref<Node>> cards = view.FindAll(card);
    const bool underTheCard = !cards.empty() && view.DrawnRect(cards[0])->Contains(point);
    Input::FeedTouchDown(0, point);
    Game.Step();
    Input::FeedTouchUp(0, point);
    Game.Step();
    return underTheCard;
  }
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

// A popup takes a moment to fade out once closed. A tap in that moment is meant for what the player sees
// beneath it, whether under the popup's veil or under its card, and whether the popup was closed by the back
// key or by its close button.
TEST_F(TapsAfterAPopup, ReachWhatLiesBeneathAPopupThatIsFadingOut) {
  Play(
      "progress progress/midgame.json\nrelaunch\nuntil visible ExpeditionDialog/Overlays\nuntil gone "
      "LoadingScreen/Background\nwait 1");
  struct Case {
    const char* Close;
    const char* Target;
    bool UnderTheCard;
  };
  for (const Case& test :
       {Case{"back", "CollectAll", false}, Case{"tap TaskInfoDialog/Close", "CollectAll", false},
        Case{"back", "Site_1/Collect", true}, Case{"tap TaskInfoDialog/Close", "Site_1/Collect", true}}) {
    SCOPED_TRACE(fmt::format("{}, then {}", test.Close, test.Target));
    Play(
        fmt::format("until visible Site_1/Collect\nuntil visible {}\ntap Task2/Content\nuntil tappable "
                    "TaskInfoDialog/Close\nwait 0.5",
                    test.Target));
    const Vec2 target = Tools::ScreenView().CentreOf(Tools::ScreenView().Find(test.Target));
    const double before = Points();
    Play(test.Close);
    EXPECT_EQ(TapAfter(0.05, target, "TaskInfoDialog/Window"), test.UnderTheCard);
    Game.Step();
    EXPECT_GT(Points(), before);
    Play("until gone TaskInfoDialog");
  }
}

// The island's flag opens the expedition's card as a popup, which slides away once closed: a tap in that
// moment reaches what lies beneath, as beneath any other popup.
TEST_F(TapsAfterAPopup, ReachWhatLiesBeneathTheExpeditionsCardAsItSlidesAway) {
  Play(
      "progress progress/midgame.json\nrelaunch\nuntil visible ExpeditionDialog/Overlays\nuntil gone "
      "LoadingScreen/Background\nwait 1");
  for (const char* close : {"back", "tap ExpeditionIntroDialog/Close"}) {
    SCOPED_TRACE(close);
    Play("until visible CollectAll\ntap About\nuntil visible ExpeditionIntroDialog/Card\nwait 1");
    const Vec2 target = Tools::ScreenView().CentreOf(Tools::ScreenView().Find("CollectAll"));
    const double before = Points();
    Play(close);
    TapAfter(0.1, target, "ExpeditionIntroDialog/Card");
    Game.Step();
    EXPECT_GT(Points(), before);
    Play("until gone ExpeditionIntroDialog 2");
  }
}

// What the tap reaches may close a panel of the same manager as the popup, which is still closing: the race's
// set-up under its "Good to know" leaves for the island once the popup is gone, and is not left standing with
// no race behind it.
TEST_F(TapsAfterAPopup, CloseTheScreenUnderAPopupThatIsFadingOut) {
  Play("include common/arrive.play");
  for (const char* close : {"back", "tap InfoDialog/Close"}) {
    SCOPED_TRACE(close);
    Play(
        "race setup Meadow 3 30\nuntil tappable RunSetupDialog/Info\ntap RunSetupDialog/Info\nuntil tappable "
        "InfoDialog/Close\nwait 0.5");
    const Vec2 back = Tools::ScreenView().CentreOf(Tools::ScreenView().Find("RunSetupDialog/Back"));
    Play(close);
    TapAfter(0.05, back, "InfoDialog/Window");
    Play("until gone RunSetupDialog 3\nuntil tappable ExpeditionDialog/Site_1/Building");
  }
}

}  // namespace
}  // namespace Zund

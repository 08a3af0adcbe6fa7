/*
 * Plays two reward popups, the one for earnings made while away and the one that offers a chest,
 * and checks what their choices pay and how often the flow reports its end. A shared base fixture
 * brings the game to a midgame state and holds the counter that the end callbacks raise. Helpers
 * open a popup with known amounts; the tests then leave it by scripted taps or by direct calls and
 * compare balances, generators and the counter.
 */
#include "engine/assets/content.h"
#include "engine/models/model_picture.h"
#include "engine/ui/image.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/liveops/chest/ad_hoc_dialog.h"
#include "game/liveops/welcomeback/welcome_back_dialog.h"
#include "game/liveops/welcomeback/welcome_back_manager.h"
#include "game/shell/main_canvas.h"
#include "platform/network.h"
#include "platform/window/device.h"
#include "sdk/backend/economy/transactions.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "tests/support/game_test.h"
#include "tools/driver/screen_view.h"

namespace Zund {
namespace {

int Balance(const char* currency) {
  return PlayerManager::Instance->GetCurrencyBalance(currency, "MainGame");
}

// The dialog must already be up under the main canvas, since the result is dereferenced at once.
template <class Dialog>
Dialog& Shown() {
  return *MainCanvas::Instance->GetNode()->GetInChildren<Dialog>();
}

class OfferPopupTest : public GameTest {
 protected:
  OfferPopupTest() { Play("include common/midgame.play"); }

  // Raised by the callback of the flow under test. GoogleTest builds a new fixture for each test,
  // so it starts at 0, but within a test it adds up unless it is reset.
  int Endings = 0;
};

class WelcomeBack : public OfferPopupTest {
 protected:
  // These two sites are not owned, so nothing else adds to them.
  void Return(int64_t seconds) {
    WelcomeBackManager& manager = *WelcomeBackManager::Instance;
    // Tests call this several times, and a listener left from an earlier call would count one
    // ending twice. The new one must be in place before the panel is asked for, because a short
    // absence ends the flow before this method returns.
    manager.StopListening(WelcomeBackManager::OnOfflineGenerationProcessed);
    manager.Listen(WelcomeBackManager::OnOfflineGenerationProcessed, [this] { ++Endings; });
    // The two sites earn 600 + 400 = 1000 together, the total that the reward dialog is later
    // checked against.
    manager.ProcessOffline({{"Expedition6_4", 600}, {"Expedition6_5", 400}}, seconds);
    manager.ShowPanel(false);
  }

  double Waiting(const char* site) {
    return IdleUserManager::Instance->GetGeneratorFromUser(site)->Generated;
  }
};

TEST_F(WelcomeBack, TheFlowEndsExactlyOnceHoweverItIsLeft) {
  // 300 seconds is the longest absence tested that ends at once with no dialog to answer; 301
  // brings the dialog up.
  Return(300);
  EXPECT_EQ(Endings, 1);

  for (const char* way :
       {"tap WelcomeBackDialog/Ok", "back", "tap WelcomeBackDialog/Watch\ntap VideoCard/Close",
        "tap WelcomeBackDialog/Pay\nuntil enabled WelcomeBackRewardDialog/Ok\nback"}) {
    Endings = 0;
    Return(301);
    Play("until enabled WelcomeBackDialog/Ok");
    EXPECT_EQ(Endings, 0);
    Play(way);
    Play("wait 1\nexpect gone WelcomeBackDialog");
    EXPECT_EQ(Endings, 1) << way;
  }

  Return(301);
  Play("until enabled WelcomeBackDialog/Ok");
  PanelsEvents::ShowPanel("ShopDialog", PanelBehavior::ClearStack);
  Play("wait 1");
  // The counter was not reset after the loop, whose last pass left it at 1, so 2 means that
  // clearing the panel stack ended this flow exactly once.
  EXPECT_EQ(Endings, 2);
}

TEST_F(WelcomeBack, AVideoDoublesTheEarningsAndGemsTripleThemOnce) {
  Return(1000);
  Play("tap WelcomeBackDialog/Watch\nuntil enabled WelcomeBackRewardDialog/Ok");
  // The flow is still open while the reward dialog is up: the site holds its plain 600, and the
  // dialog names the 1000 that the video adds for both sites.
  EXPECT_EQ(Endings, 0);
  EXPECT_EQ(Waiting("Expedition6_4"), 600);
  Play(
      fmt::format("expect text WelcomeBackRewardDialog/Amount {}", FormatHelper::FormatNumber(1000, "Idle")));
  EXPECT_FALSE(Platform::Device::Current().IsKeptAwake());
  Play("tap WelcomeBackRewardDialog/Ok\nwait 1");

  Return(1000);
  Play("until enabled WelcomeBackDialog/Pay");
  Play(fmt::format("expect text WelcomeBackDialog/Pay/Price for <sprite name=\"icons_hard\"> {}",
                   WelcomeBackManager::Instance->Model->HardCost));
  const int gems = Balance("hard");
  // Two direct calls with no frame between them stand for a double press. The price of 10 gems may
  // be taken only once.
  Shown<WelcomeBackDialog>().SpendHard();
  Shown<WelcomeBackDialog>().SpendHard();
  EXPECT_EQ(Balance("hard"), gems - 10);
  EXPECT_EQ(Waiting("Expedition6_5"), 400 + 800);
}

TEST_F(WelcomeBack, TooFewGemsOnlyShowATooltip) {
  // ChangeCurrency takes a difference, so this lands on exactly 9 gems from any balance, one short
  // of the price of 10.
  PlayerManager::Instance->ChangeCurrency("hard", 9 - Balance("hard"), "MainGame");
  Return(1000);
  Play("until enabled WelcomeBackDialog/Pay\ntap WelcomeBackDialog/Pay\nwait 0.5");
  Play("expect visible Tooltip\nexpect visible WelcomeBackDialog/Ok");
  EXPECT_EQ(Balance("hard"), 9);
  // Nothing is paid out while the choice is still open, so a refused payment leaves the earnings
  // pending.
  EXPECT_EQ(Waiting("Expedition6_5"), 0);
  EXPECT_EQ(Endings, 0);
}

class FloatingChestPopup : public OfferPopupTest {
 protected:
  void Offer(const char* currency) {
    PanelsEvents::Show<AdHocDialog>(
        AdHocDialog::PANEL, PanelBehavior::KeepActive, [=, this](AdHocDialog& popup) {
          popup.Popuplate(std::make_shared<CurrencyTransaction>(currency, 50), [this] { ++Endings; });
        });
    // Tests act on the popup right after this call, so it returns only once the button takes
    // input.
    Play("until enabled AdHocDialog/Watch");
  }
};

TEST_F(FloatingChestPopup, GemsDoubleScrollsOnce) {
  const int scrolls = Balance("soft");
  const int gems = Balance("hard");
  Offer("soft");
  // Taken before the tap, while the popup is sure to be up; the direct call after the tap then
  // acts as a second press, which must neither pay nor charge again.
  AdHocDialog& popup = Shown<AdHocDialog>();
  Play("tap AdHocDialog/Double");
  popup.UseHardCurrency();

  // The offer of 50 is doubled to 100; a second payment would show as more.
  EXPECT_EQ(Balance("soft"), scrolls + 100);
  EXPECT_EQ(Balance("hard"), gems - ExpeditionsManager::Instance->GetExpeditionAdHocModel().ExtraRewardCost);
  EXPECT_EQ(Endings, 1);
}

// Its picture is of the chest that the reward then opens, and each button names what it pays.
TEST_F(FloatingChestPopup, ShowsTheChestThatOpensAndWhatEachChoicePays) {
  Offer("soft");
  const auto picture = Tools::ScreenView().Find("AdHocDialog/Stage/Picture")->Get<Image>()->GetSprite();
  ASSERT_TRUE(picture);
  const Value opened =
      Content::ReadJson("templates/cast/chests/chest.json")["children"].AsList().at(0)["Model"];
  // The sprite's key leads to the record of the model that was photographed, which is compared
  // with the model of the chest template's first child.
  const ModelPicture photograph = ModelPicture::Read(fmt::format("sprites/{}.json", picture->Key()));
  EXPECT_EQ(photograph.ModelKey, opened["model"].AsText());
  // Neither side sets colours, so equal model keys are enough for the picture to match the chest.
  EXPECT_TRUE(photograph.Colors.empty() && !opened.Find("colors"));
  // The gems are what the left choice costs, not more that it pays.
  Play(fmt::format(R"(expect text AdHocDialog/Double/Caption Take <sprite name="icons_soft">x100
                      expect text AdHocDialog/Double/Price for <sprite name="icons_hard"> {}
                      expect text AdHocDialog/Watch/Caption Take <sprite name="icons_soft">x50
                      expect tidy
                      back
                      until gone AdHocDialog)",
                   ExpeditionsManager::Instance->GetExpeditionAdHocModel().ExtraRewardCost));
  Offer("hard");
  Play(R"(expect gone AdHocDialog/Double
          expect text AdHocDialog/Watch/Caption Take <sprite name="icons_hard">x50)");
}

TEST_F(FloatingChestPopup, AVideoClosedEarlyForfeitsItButOneThatFailsDoesNot) {
  const int gems = Balance("hard");
  Offer("hard");
  Play("expect gone AdHocDialog/Double\ntap AdHocDialog/Watch\ntap VideoCard/Close\nuntil gone AdHocDialog");
  EXPECT_EQ(Endings, 1);

  Offer("hard");
  // The failed video leaves the popup open and the counter at 1, so the same offer can be tried
  // again once the empty list below lifts the fault.
  Services::Get<Platform::Network>().Disturb(Platform::Request::AdDisplay, {Platform::Fault::Failure});
  Play("tap AdHocDialog/Watch\nwait 1");
  EXPECT_EQ(Endings, 1);
  EXPECT_EQ(Balance("hard"), gems);
  EXPECT_FALSE(Platform::Device::Current().IsKeptAwake());

  Services::Get<Platform::Network>().Disturb(Platform::Request::AdDisplay, {});
  Play("until enabled AdHocDialog/Watch\ntap AdHocDialog/Watch\nuntil gone AdHocDialog");
  EXPECT_EQ(Endings, 2);
  // Of the three attempts only the last one paid: the early close and the failure added nothing to
  // the starting gems.
  EXPECT_EQ(Balance("hard"), gems + 50);

  // The back key goes to what is in front, and the reward's chest is, until it has been tapped through.
  Play("reward pass");
  Offer("hard");
  Play("back\nuntil gone AdHocDialog");
  EXPECT_EQ(Endings, 3);
}

}  // namespace
}  // namespace Zund

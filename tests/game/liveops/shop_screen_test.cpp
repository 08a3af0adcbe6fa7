#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/expeditions/bars/idle_scene_top_dialog.h"
#include "game/idle/widgets/balance_labels.h"
#include "game/liveops/shop/confirmation_purchase_dialog.h"
#include "game/liveops/shop/player_shop_item_model.h"
#include "game/liveops/shop/zund_shop_grid_item.h"
#include "game/liveops/shop/zund_shop_manager.h"
#include "game/runners/list/runner_grid_item.h"
#include "game/runners/roster/runner_model.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/help/tooltip_controller.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/items/item_models.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/core/scroll/scrollable_area_handler.h"
#include "sdk/liveops/ads/ads_manager.h"
#include "sdk/liveops/shop/carousel_shop_section.h"
#include "sdk/liveops/shop/shop_placement.h"
#include "sdk/liveops/shop/shop_section.h"
#include "tests/support/game_test.h"
#include "tools/driver/screen_view.h"

namespace Zund {
namespace {

constexpr const char* MAIN = "MainGame";

class ShopScreen : public GameTest {
 protected:
  ShopScreen() { Play("include common/midgame.play\ntap BottomBar/Shop\nuntil enabled FreeChestTile/Buy"); }

  static Node& Canvas() { return *MainCanvas::Instance->GetNode(); }
  static ZundShopManager& Shop() { return static_cast<ZundShopManager&>(*ShopManager::Instance); }
  static int Purchases(const std::string& id) {
    return PlayerManager::Instance->GetCounter("Purchased_" + id, MAIN);
  }

  static Ref<ShopGridItem> TileOf(const std::string& id) {
    return FirstWhere(Canvas().GetAllInChildren<ShopGridItem>(),
                      [&](auto tile) { return tile->GetItem()->Id == id; });
  }

  // With no frame after it, so the store has yet to answer.
  static void AcceptPayment() {
    Engine::Canvas::ScreenRoots().back()->GetNode()->FindDeep("Accept")->Get<Button>()->Click();
  }
  void AskToBuy(const Ref<ShopGridItem>& tile) {
    tile->Purchase();
    Play("until enabled ConfirmationPurchaseDialog/Yes");
  }
};

// The badge over the island opens the shop with the offer that it pictures in view, wherever the shop was
// left scrolled; the bottom bar's button leaves the shop where it was.
TEST_F(ShopScreen, TheOfferBadgeOpensTheShopAtTheOfferItPictures) {
  const auto shelves = [] { return Canvas().FindDeep("Shelves"); };
  const auto starterInView = [&] {
    const Rect view = ScreenRectOf(*shelves());
    const Rect tile = ScreenRectOf(*TileOf("starter_pack")->GetNode());
    return view.Contains(tile.Min) && view.Contains(tile.Max);
  };
  ASSERT_TRUE(starterInView());
  for (const char* opener : {"BottomBar/Shop", "OfferBadge/BadgeTile"}) {
    SCOPED_TRACE(opener);
    shelves()->Get<ScrollView>()->SetVerticalPosition(0);
    Play(
        fmt::format("tap BottomBar/Expedition\nuntil tappable OfferBadge/BadgeTile\ntap {}\nuntil visible "
                    "ShopDialog/Shelves\nwait 0.5",
                    opener));
    EXPECT_EQ(starterInView(), std::string_view(opener) == "OfferBadge/BadgeTile");
  }
  Play("until tappable StarterTile/Buy 0.1\nexpect tidy");
}

TEST_F(ShopScreen, YesBuysTheTappedItemOnceThoughItsTileWasRebound) {
  const Ref<ShopGridItem> tile = TileOf("cogs_1");
  AskToBuy(tile);
  Play("expect text ConfirmationPurchaseDialog/Ribbon/Title Buy 40 Cogs?");
  tile->InitializeShopGridItem(Shop().GetShopItemModel("cogs_2"));
  ConfirmationPurchaseDialog::Instance->Yes();
  ConfirmationPurchaseDialog::Instance->Yes();

  EXPECT_EQ(Purchases("cogs_1"), 1);
  EXPECT_EQ(Shop().GetPlayerShopItemModel("cogs_1")->Amount, 2);
  EXPECT_EQ(Shop().GetPlayerShopItemModel("cogs_2")->Amount, 3);
}

// The scrolls bought count into the top bar when they land there; the gems paid for them leave it at once.
TEST_F(ShopScreen, TheScrollsBoughtCountInWhenTheyLandAndTheGemsPaidGoAtOnce) {
  Play("remember TopBar/Soft/Text\nremember TopBar/Hard/Text");
  AskToBuy(TileOf("scrolls_1"));
  Play(R"(tap ConfirmationPurchaseDialog/Yes
          expect changed TopBar/Hard/Text
          expect unchanged TopBar/Soft/Text
          until visible UiParticle
          expect unchanged TopBar/Soft/Text
          until gone UiParticle
          wait 0.3
          expect changed TopBar/Soft/Text)");
  const BalanceLabel& soft = *IdleSceneTopDialog::Instance->SoftLabel;
  EXPECT_EQ(soft.Get<Label>()->GetText(),
            FormatHelper::FormatNumber(PlayerManager::Instance->GetCurrencyBalance("soft", MAIN),
                                       soft.NumberFormatterName));
}

// The free chest's scrolls and gems are paid when it is taken, and the top bar counts each in as the chest
// shows its card: the scrolls card by card, the gems when skip-all lays the rest out.
TEST_F(ShopScreen, TheFreeChestsGoodsCountInAsTheChestShowsThem) {
  Play(R"(remember TopBar/Soft/Text
          remember TopBar/Hard/Text
          tap FreeChestTile/Buy
          wait 0.25
          expect unchanged TopBar/Soft/Text
          expect unchanged TopBar/Hard/Text
          until visible ChestAnimation/TapHint
          wait 1
          expect unchanged TopBar/Soft/Text
          expect unchanged TopBar/Hard/Text
          tap ChestAnimation/Tap
          until text RewardGridItem/Title Scrolls
          wait 0.6
          expect changed TopBar/Soft/Text
          expect unchanged TopBar/Hard/Text
          tap ChestAnimation/Skip
          until visible ChestAnimation/TapHint
          wait 0.6
          expect unchanged TopBar/Soft/Text
          expect changed TopBar/Hard/Text
          back
          until gone ChestAnimation
          wait 0.6
          expect unchanged TopBar/Soft/Text
          expect unchanged TopBar/Hard/Text)");
  const IdleSceneTopDialog& bar = *IdleSceneTopDialog::Instance;
  const std::pair<const char*, const BalanceLabel*> labels[] = {{"soft", bar.SoftLabel.Get()},
                                                                {"hard", bar.HardLabel.Get()}};
  for (const auto& [key, label] : labels) {
    EXPECT_EQ(label->Get<Label>()->GetText(),
              FormatHelper::FormatNumber(PlayerManager::Instance->GetCurrencyBalance(key, MAIN),
                                         label->NumberFormatterName))
        << key;
  }
}

TEST_F(ShopScreen, TheQuestionNamesWhatOnePurchaseGives) {
  // A token's tile is titled with its runner's name, but what it sells is one of her tokens.
  const Ref<ShopGridItem> token = FirstWhere(Canvas().GetAllInChildren<ShopGridItem>(), [](auto tile) {
    return tile->GetItem()->ItemName.starts_with("token_");
  });
  ASSERT_TRUE(token);
  token->GetItem()->Cost = std::make_shared<CurrencyCost>("hard", 6);
  const std::string runner = token->GetItem()->ItemName.substr(6);
  AskToBuy(token);
  Play("expect text ConfirmationPurchaseDialog/Ribbon/Title Buy 1 " + Localization::Get(runner + "_name") +
       " token?");
  Play("tap ConfirmationPurchaseDialog/No\nuntil gone ConfirmationPurchaseDialog");

  AskToBuy(TileOf("chest_rare"));
  Play("expect text ConfirmationPurchaseDialog/Ribbon/Title Buy Rare Chest?");
}

// A chest's colour alone does not tell which it is.
// A runner's first token brings her in, as her card in the chest says, and counts toward her first tier in
// the Runners tab; a token of a runner in the team flies to the bottom bar, and the Runners tab counts it in.
TEST_F(ShopScreen, ABoughtTokenIsCountedOnItsCardAsInTheRunnersTab) {
  PlayerManager::Instance->SetPlayerData(
      "shop_tokens", std::string(R"(["token_Fenn_Sprocket", "token_Hazel_Comb", "token_Wren_Tallow"])"),
      MAIN);
  Play(
      "relaunch\nuntil visible ExpeditionDialog/Site_1\ntap BottomBar/Shop\nuntil enabled FreeChestTile/Buy");
  const auto counted = [](const std::string& runner) {
    return fmt::format("{}/{}", PlayerManager::Instance->GetItemBalance("token_" + runner, MAIN),
                       RunnersManager::Instance->GetTierUpCost(runner)->Amount);
  };
  const auto inRunnersTab = [](const std::string& runner) {
    const auto card = FirstWhere(Canvas().GetAllInChildren<RunnerGridItem>(),
                                 [&](const auto& item) { return item->RunnerName() == runner; });
    return card ? card->GetNode()->FindDeep("Tokens")->GetAllInChildren<Label>().front()->GetText() : "";
  };

  AskToBuy(TileOf("token_Fenn_Sprocket"));
  Play(R"(tap ConfirmationPurchaseDialog/Yes
          until visible ChestAnimation/TapHint
          tap ChestAnimation/Tap
          until text RewardGridItem/Title Fenn Sprocket
          until visible ChestAnimation/TapHint
          expect text RewardGridItem/Amount Joins your crew!
          reward pass
          tap BottomBar/Runners
          wait 1)");
  EXPECT_EQ(inRunnersTab("Fenn_Sprocket"), counted("Fenn_Sprocket"));

  Play("tap BottomBar/Shop\nuntil enabled FreeChestTile/Buy");
  AskToBuy(TileOf("token_Hazel_Comb"));
  Play(
      "tap ConfirmationPurchaseDialog/Yes\nuntil visible UiParticle\nuntil gone UiParticle\ntap "
      "BottomBar/Runners\nwait 1");
  EXPECT_EQ(inRunnersTab("Hazel_Comb"), counted("Hazel_Comb"));
}

TEST_F(ShopScreen, TheStarterPackNamesItsChestAsTheChestsRowDoes) {
  const Ref<Node> title = TileOf("chest_epic")->GetNode()->FindDeep("Title");
  ASSERT_TRUE(title);
  Play("expect text StarterTile/Chest/Amount " + title->Get<Label>()->GetText());
}

// The starter pack's gems and scrolls are written as the top bar writes a balance, and as its reveal then
// counts them.
TEST_F(ShopScreen, TheStarterPackWritesItsAmountsAsTheTopBarDoes) {
  const auto pack =
      std::dynamic_pointer_cast<const BundleItemModel>(ItemsManager::Instance->GetItem("starter_pack"));
  ASSERT_TRUE(pack);
  const std::string& format = IdleSceneTopDialog::Instance->SoftLabel->NumberFormatterName;
  int shown = 0;
  for (const auto& entry : pack->Items) {
    const auto* currency = dynamic_cast<const DropableCurrencyModel*>(entry.get());
    if (!currency) continue;
    const char* content = currency->CurrencyKey == "hard" ? "Gems" : "Scrolls";
    Play(fmt::format("expect text StarterTile/{}/Amount {}", content,
                     FormatHelper::FormatNumber(currency->Amount, format)));
    ++shown;
  }
  EXPECT_EQ(shown, 2);
}

// The map's bag holds what islanders ask for and is not sold: nothing in the shop is named like it.
TEST_F(ShopScreen, NoOfferIsNamedLikeTheMapsBag) {
  const std::string bag = Localization::Get("map_inventory_title");
  ASSERT_FALSE(bag.empty());
  const auto tiles = Canvas().GetAllInChildren<ShopGridItem>();
  ASSERT_TRUE(TileOf("offer_scout"));
  for (const auto& tile : tiles) {
    const std::string title = Localization::Get("ShopItemTitle_" + tile->GetItem()->Id);
    EXPECT_EQ(title.find(bag), std::string::npos) << title;
  }
}

TEST_F(ShopScreen, YesBuysNothingThatIsGoneMeanwhile) {
  AskToBuy(TileOf("cogs_1"));
  Shop().ResetPlayerShopItem("cogs_1", 0);
  Play("tap ConfirmationPurchaseDialog/Yes\nuntil gone ConfirmationPurchaseDialog");
  EXPECT_EQ(Purchases("cogs_1"), 0);

  AskToBuy(TileOf("cogs_2"));
  Shop().GetShopItemModel("cogs_2")->Prereqs = {std::make_shared<IPrerequisite>()};
  Shop().UpdateEnabledShop();
  Play("tap ConfirmationPurchaseDialog/Yes");
  EXPECT_EQ(Purchases("cogs_2"), 0);
}

TEST_F(ShopScreen, TheTokenOffersLastThroughARestartAndUnreadableOnesAreDrawnAnew) {
  const std::vector<std::string> drawn = Shop().ShopTokens();
  Play("relaunch\nuntil visible ExpeditionDialog/Site_1");
  EXPECT_EQ(Shop().ShopTokens(), drawn);

  PlayerManager::Instance->SetPlayerData("shop_tokens", std::string("{oops"), MAIN);
  Game.Quit();
  RunUntil([] { return ShopManager::Instance && ShopManager::Instance->IsLoaded; });
  EXPECT_EQ(Shop().GetAllShopItemsForSection("tokens").size(), 3);
  ExpectError("");
}

TEST_F(ShopScreen, TheFreeChestCountsOnlyItsOwnVideos) {
  AdsManager::Instance->ShowRewardedVideo("Elsewhere");
  Play(
      "until visible VideoCard\nuntil gone VideoCard\nexpect state Counters/AdChestUses 2\nexpect gone "
      "ChestAnimation");
}

// Once the chest is taken and both of the period's videos are used, the moon in their place says on a tap
// what it means, with the countdown of the chest's bar.
TEST_F(ShopScreen, TheFreeChestsMoonSaysThatNoVideoIsLeftAndWhenTheChestComesBack) {
  Play(R"(tap FreeChestTile/Buy
          reward pass
          expect gone FreeChestTile/Lock
          tap FreeChestTile/Video
          reward pass
          tap FreeChestTile/Video
          reward pass
          expect gone FreeChestTile/Video
          tap FreeChestTile/Lock
          wait 0.5)");
  const std::string bar = MainCanvas::Instance->GetNode()
                              ->FindDeep("FreeChestTile")
                              ->FindDeep("Bar/Text")
                              ->Get<Label>()
                              ->GetText();
  const std::string countdown = bar.substr(bar.find("> ") + 2);
  EXPECT_THAT(countdown, testing::MatchesRegex("3h [0-9]+m"));
  Play("expect text Tooltip No more adverts for now: the chest comes back by itself in " + countdown + ".");
}

// A drag of the page brings the bundles into view, and a long press on the price of a bundle then shown,
// while the page still glides or at any moment of the carousel's turning by itself, holds the carousel still
// and buys that bundle. A case is how many frames after the carousel next moves by itself the finger comes
// down, or none for at once.
TEST_F(ShopScreen, ALongPressAfterADragOfThePageBuysTheBundleThatItWentDownOn) {
  const Ref<Node> pages = Canvas().GetInChildren<CarouselShopSection>()->ScrollableArea->GetNode();
  const auto shelves = Canvas().FindDeep("Shelves")->Get<ScrollView>();
  Play("drag 270 820 270 300 0.3\nwait 2");
  const Vec2 beyond = shelves->NormalizedPosition();
  for (const std::optional<int> frames : std::initializer_list<std::optional<int>>{
           std::nullopt, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15}) {
    SCOPED_TRACE(frames ? fmt::format("{} frames into a turn", *frames) : "at once");
    shelves->SetNormalizedPosition(beyond);
    Game.Step();
    Play("drag 270 300 270 500 0.3");
    if (frames) {
      const float still = pages->AnchoredPosition().x;
      RunUntil([&] { return pages->AnchoredPosition().x != still; });
      for (int frame = 0; frame < *frames; ++frame) Game.Step();
    }
    const Tools::ScreenView view;
    const std::vector<Ref<Node>> prices = view.FindAll("OfferTile/Buy");
    const auto pressable = std::ranges::find_if(
        prices, [&](const Ref<Node>& price) { return EventSystem::TopHit(view.CentreOf(price)) == price; });
    ASSERT_NE(pressable, prices.end());
    const Vec2 point = view.CentreOf(*pressable);
    const std::string bundle = (*pressable)->Parent()->Find("Title")->Get<Label>()->GetText();
    const float offset = pages->AnchoredPosition().x;
    Input::FeedTouchDown(1, point);
    for (int frame = 0; frame < 8 / Tools::FRAME_SECONDS; ++frame) {
      Game.Step();
      ASSERT_EQ(pages->AnchoredPosition().x, offset) << bundle << ", " << frame << " frames into the hold";
    }
    Input::FeedTouchUp(1, point);
    Play("until visible PurchaseSheet\nexpect text PurchaseSheet/Product " + bundle +
         "\nback\nuntil gone PurchaseSheet");
  }
}

// As a window delivers a press that follows a flick of the page at once: the flick's last move, its release
// and the press arrive together, and the frames show the press only after the release. From its arrival on,
// neither the carousel, at any moment of its turn, nor the page's glide moves the price under the finger,
// and that bundle is bought. A case is how many frames into the carousel's turn the press arrives.
TEST_F(ShopScreen, APressThatArrivesWithTheReleaseOfAFlickBuysTheBundleUnderIt) {
  const Ref<Node> pages = Canvas().GetInChildren<CarouselShopSection>()->ScrollableArea->GetNode();
  const auto shelves = Canvas().FindDeep("Shelves")->Get<ScrollView>();
  Play("drag 270 820 270 300 0.3\nwait 2");
  const Vec2 beyond = shelves->NormalizedPosition();
  const Vec2 from(270, Engine::Screen::Size().y - 300);
  const Vec2 to = from - Vec2(0, 200);
  const Vec2 last(0, -10);
  for (int frames = 1; frames <= 11; ++frames) {
    SCOPED_TRACE(fmt::format("{} frames into a turn", frames + 1));
    shelves->SetNormalizedPosition(beyond);
    const float still = pages->AnchoredPosition().x;
    RunUntil([&] { return pages->AnchoredPosition().x != still; });
    Input::FeedTouchDown(1, from);
    for (int frame = 1; frame <= frames; ++frame) {
      Game.Step();
      Input::FeedTouchMove(1, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Game.Step();
    const Tools::ScreenView view;
    const std::vector<Ref<Node>> prices = view.FindAll("OfferTile/Buy");
    const auto pressable = std::ranges::find_if(
        prices, [&](const Ref<Node>& price) { return EventSystem::TopHit(view.CentreOf(price)) == price; });
    ASSERT_NE(pressable, prices.end());
    // Where that price is once the last move has been shown.
    const Vec2 point = view.CentreOf(*pressable) + last;
    Input::FeedTouchMove(1, to + last);
    Input::FeedTouchUp(1, to + last);
    Input::FeedTouchDown(1, point);
    const float offset = pages->AnchoredPosition().x;
    Game.Step();
    const Ref<Node> pressed = EventSystem::TopHit(point);
    ASSERT_TRUE(pressed && pressed->Name() == "Buy") << (pressed ? pressed->Path() : "nothing");
    const std::string bundle = pressed->Parent()->Find("Title")->Get<Label>()->GetText();
    const Vec2 page = shelves->GetContent()->AnchoredPosition();
    for (int frame = 0; frame < 2 / Tools::FRAME_SECONDS; ++frame) {
      ASSERT_EQ(pages->AnchoredPosition().x, offset) << bundle << ", " << frame << " frames into the hold";
      ASSERT_EQ(shelves->GetContent()->AnchoredPosition().y, page.y) << frame << " frames into the hold";
      Game.Step();
    }
    Input::FeedTouchUp(1, point);
    Play("until visible PurchaseSheet\nexpect text PurchaseSheet/Product " + bundle +
         "\nback\nuntil gone PurchaseSheet");
  }
}

// A click, as a mouse gives it, on the price of the bundle that the carousel is turning away from by itself
// buys that bundle, at any moment of the turn, and not the one that the dots already name.
TEST_F(ShopScreen, AClickDuringATurnByItselfBuysTheBundleThatIsLeaving) {
  const Ref<Node> pages = Canvas().GetInChildren<CarouselShopSection>()->ScrollableArea->GetNode();
  Play("drag 270 820 270 300 0.3\nwait 2\ndrag 270 300 270 500 0.3\nwait 2");
  const auto titleOf = [](const Ref<Node>& price) {
    return price->Parent()->Find("Title")->Get<Label>()->GetText();
  };
  int clicked = 0;
  for (int frames = 1; frames <= 11; ++frames) {
    SCOPED_TRACE(fmt::format("{} frames into a turn", frames));
    const Tools::ScreenView before;
    const std::vector<Ref<Node>> shown = before.FindAll("OfferTile/Buy");
    const auto atRest = std::ranges::find_if(
        shown, [&](const Ref<Node>& price) { return EventSystem::TopHit(before.CentreOf(price)) == price; });
    ASSERT_NE(atRest, shown.end());
    const std::string leaving = titleOf(*atRest);
    const Vec2 point = before.CentreOf(*atRest);
    const float still = pages->AnchoredPosition().x;
    RunUntil([&] { return pages->AnchoredPosition().x != still; });
    for (int frame = 1; frame < frames; ++frame) Game.Step();
    const Ref<Node> under = EventSystem::TopHit(point);
    if (!under || under->Name() != "Buy" || titleOf(under) != leaving) continue;
    ++clicked;
    Input::FeedTouchDown(1, point);
    Input::FeedTouchUp(1, point);
    Play("until visible PurchaseSheet\nexpect text PurchaseSheet/Product " + leaving +
         "\nback\nuntil gone PurchaseSheet\nwait 1");
  }
  EXPECT_GT(clicked, 0) << "no click fell on the leaving price";
}

// Once a finger lifts from the weekly bundles, the bundle it was on stays for the carousel's whole pause
// before the next turn by itself, however long the finger was down, and whether it landed at rest or in the
// middle of a turn, which then ends first. A case is when the finger lands: seconds after a turn by itself
// has ended, or frames into one, and how long it stays.
TEST_F(ShopScreen, TheBundlesRestTheirWholePauseAfterAFingerLifts) {
  const auto carousel = Canvas().GetInChildren<CarouselShopSection>();
  const Ref<Node> pages = carousel->ScrollableArea->GetNode();
  Play("drag 270 820 270 300 0.3\nwait 2\ndrag 270 300 270 500 0.3\nwait 2");
  const auto frames = [](double seconds) { return static_cast<int>(seconds / Tools::FRAME_SECONDS); };
  struct Case {
    const char* Name;
    double AfterTurn;
    int IntoTurn;
    double Hold;
  };
  for (const Case& moment :
       {Case{"at rest, a second after a turn", 1, 0, 3}, Case{"at rest, long after a turn", 4, 0, 1},
        Case{"a few frames into a turn", 0, 4, 3}}) {
    SCOPED_TRACE(moment.Name);
    // A turn by itself begins, and then ends.
    const float before = pages->AnchoredPosition().x;
    RunUntil([&] { return pages->AnchoredPosition().x != before; });
    if (moment.IntoTurn == 0) RunUntil([&] { return !carousel->ScrollableArea->IsScrolling(); });
    for (int frame = 0; frame < moment.IntoTurn + frames(moment.AfterTurn); ++frame) Game.Step();
    const Vec2 point = ScreenRectOf(*pages->Parent()).Center();
    Input::FeedTouchDown(1, point);
    for (int frame = 0; frame < frames(moment.Hold); ++frame) Game.Step();
    Input::FeedTouchUp(1, point);
    Game.Step();
    RunUntil([&] { return !carousel->ScrollableArea->IsScrolling(); });
    const float rest = pages->AnchoredPosition().x;
    for (int frame = 0; frame < frames(carousel->AutoScrollSecondsStill - 0.5); ++frame) {
      Game.Step();
      ASSERT_EQ(pages->AnchoredPosition().x, rest) << frame << " frames after the finger lifted";
    }
  }
}

// The bundle whose store sheet is up stays behind it for as long as the sheet does, and the carousel turns by
// itself again once the sheet is gone.
TEST_F(ShopScreen, TheBundleStaysBehindItsStoreSheet) {
  const auto carousel = Canvas().GetInChildren<CarouselShopSection>();
  const Ref<Node> pages = carousel->ScrollableArea->GetNode();
  Play("drag 270 820 270 300 0.3\nwait 2\ndrag 270 300 270 500 0.3\nwait 2");
  const Tools::ScreenView view;
  const std::vector<Ref<Node>> prices = view.FindAll("OfferTile/Buy");
  const auto pressable = std::ranges::find_if(
      prices, [&](const Ref<Node>& price) { return EventSystem::TopHit(view.CentreOf(price)) == price; });
  ASSERT_NE(pressable, prices.end());
  const std::string bundle = (*pressable)->Parent()->Find("Title")->Get<Label>()->GetText();
  Input::FeedTouchDown(1, view.CentreOf(*pressable));
  Input::FeedTouchUp(1, view.CentreOf(*pressable));
  Play("until visible PurchaseSheet\nexpect text PurchaseSheet/Product " + bundle);
  const float shown = pages->AnchoredPosition().x;
  const int frames = static_cast<int>((carousel->AutoScrollSecondsStill * 2) / Tools::FRAME_SECONDS);
  for (int frame = 0; frame < frames; ++frame) {
    Game.Step();
    ASSERT_EQ(pages->AnchoredPosition().x, shown) << frame << " frames after the sheet came up";
  }
  Play("back\nuntil gone PurchaseSheet");
  RunUntil([&] { return pages->AnchoredPosition().x != shown; }, carousel->AutoScrollSecondsStill + 1);
}

TEST_F(ShopScreen, TheCarouselGoesRoundBothWaysAndKeepsItsPageThroughARefresh) {
  const auto carousel = Canvas().GetInChildren<CarouselShopSection>();
  const auto page = [&] { return -carousel->ItemsParent->AnchoredPosition().x / 1080; };
  carousel->ScrollPrevious();
  Play("wait 1");
  EXPECT_EQ(page(), 2);
  Shop().UpdateEnabledShop();
  EXPECT_EQ(page(), 2);
  Play("wait 7");
  EXPECT_EQ(page(), 0);
}

// A swipe across a bundle's card, as a player's first try, turns the carousel by a bundle once the finger
// lifts, buys nothing, and puts off the next turn by itself as the arrows do; one up or down, or too short,
// leaves the carousel to the page.
TEST_F(ShopScreen, ASidewaysSwipeOnTheBundlesTurnsThemByOneAndPutsOffTheTurnByItself) {
  const auto carousel = Canvas().GetInChildren<CarouselShopSection>();
  const auto shelves = Canvas().FindDeep("Shelves")->Get<ScrollView>();
  const auto page = [&] { return -carousel->ItemsParent->AnchoredPosition().x / 1080; };
  Play("drag 270 820 270 140 2\nwait 3");
  ASSERT_EQ(page(), 0);
  const float y = Engine::Screen::Size().y -
                  ScreenRectOf(*Tools::ScreenView().Find("CarouselSection/Pages/OfferTile/Card")).Center().y;
  const auto swipe = [&](float from, float to, float dy = 0) {
    // Eight steps, as a quick swipe.
    Play(fmt::format("drag {} {} {} {} 0.26\nwait 1", from, y, to, y + dy));
  };
  const Vec2 atRest = shelves->NormalizedPosition();
  swipe(420, 120);
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(shelves->NormalizedPosition(), atRest);
  EXPECT_TRUE(Canvas().GetAllInChildren<ShopDotButton>().at(1)->ActiveDot->IsActiveSelf());
  Play("expect gone PurchaseSheet");
  // Without the swipe it would have turned by itself twice by now.
  Play("wait 9");
  EXPECT_EQ(page(), 1);
  Play("wait 6");
  EXPECT_EQ(page(), 2);

  swipe(120, 420);
  EXPECT_EQ(page(), 1);
  swipe(420, 120);
  swipe(420, 120);
  EXPECT_EQ(page(), 0) << "round from the last";
  swipe(300, 260);
  EXPECT_EQ(page(), 0) << "too short";

  // One that lands as the carousel turns by itself holds the turn, and turns it once more when the turn is
  // done.
  const float still = carousel->ItemsParent->AnchoredPosition().x;
  RunUntil([&] { return carousel->ItemsParent->AnchoredPosition().x != still; });
  swipe(420, 120);
  EXPECT_EQ(page(), 2) << "during a turn";

  swipe(270, 270, -200);
  EXPECT_EQ(page(), 2) << "upwards";
  EXPECT_NE(shelves->NormalizedPosition(), atRest);
}

TEST_F(ShopScreen, ADotThatIsGivenAPageScrollsToIt) {
  const auto carousel = Canvas().GetInChildren<CarouselShopSection>();
  const auto dot = Canvas().GetAllInChildren<ShopDotButton>().at(1);
  dot->ScrollableArea = carousel->ScrollableArea;
  dot->AreaIndex = 1;
  dot->DoScroll();
  Play("wait 1");
  EXPECT_EQ(carousel->ItemsParent->AnchoredPosition().x, -1080);
  EXPECT_TRUE(dot->ActiveDot->IsActiveSelf());
}

TEST_F(ShopScreen, AFeaturedSectionHidesItsTimerWhenItsTimeIsUp) {
  const auto section = Canvas().GetInChildren<FeaturedSection>();
  section->Timer = Node::Create("Timer");
  const auto model = std::make_shared<ShopSectionModel>();
  model->Id = "empty";
  model->Timer = std::make_shared<ShopTimer>();
  model->Timer->Duration = 3;
  model->Timer->UpdateTimer(model->Id);

  EXPECT_TRUE(section->Initialize(model, MainCanvas::Instance->UIPool));
  Play("wait 2");
  EXPECT_TRUE(section->Timer->IsActiveSelf());
  Play("wait 2");
  EXPECT_FALSE(section->Timer->IsActiveSelf());
}

TEST_F(ShopScreen, WhatCannotBePaidShowsATooltipInsteadOfAQuestion) {
  Play("drag 270 800 270 400 2\nwait 1\ntap ShopTile[2]/Buy\nwait 0.5\nexpect visible Tooltip");
  Play("expect gone ConfirmationPurchaseDialog\nexpect state Currencies/hard 300");
}

// The tooltip of a price that cannot be paid stays in the shelves' view, off the bars and the header around
// them, and clear of the tile's title, picture and stock: below the price, where the shelves are scrolled a
// little to make room for it at the foot of the view. So for every price in gems, at either shape of screen,
// wherever the price stands in the view, also with the shelves scrolled to their very end.
TEST_F(ShopScreen, ThePriceTooltipKeepsClearOfItsTileAndInsideTheShelves) {
  struct Case {
    const char* Name;
    float PriceAt;  // Where the middle of the price stands, from the top of the view, as a share of it.
  };
  constexpr float START = -1;  // The shelves at their top.
  constexpr float END = -2;    // The shelves scrolled as far down as they go.
  PlayerManager::Instance->ChangeCurrency("hard", -PlayerManager::Instance->GetCurrencyBalance("hard", MAIN),
                                          MAIN);
  const Ref<Node> shelves = Canvas().FindDeep("Shelves");
  const auto scroll = shelves->Get<ScrollView>();
  std::vector<std::string> gemPriced;
  for (const auto& tile : Canvas().GetAllInChildren<ZundShopGridItem>()) {
    const auto* cost = dynamic_cast<const CurrencyCost*>(tile->GetItem()->Cost.get());
    if (cost && cost->CurrencyKey == "hard") gemPriced.push_back(tile->GetItem()->Id);
  }
  ASSERT_GE(gemPriced.size(), 9u);
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Screen::Resize(size);
    Play("wait 0.5");
    for (const std::string& id : gemPriced) {
      int placed = 0;  // Of the places that the shelves can bring the price to.
      for (const Case& each :
           {Case{"at the top of the shelves", START}, Case{"near the top of the view", 0.15f},
            Case{"in the middle", 0.6f}, Case{"at the foot of the view", 0.95f},
            Case{"at the end of the shelves", END}}) {
        SCOPED_TRACE(fmt::format("{}x{}, {}, {}", size.x, size.y, id, each.Name));
        const Ref<ShopGridItem> tile = TileOf(id);
        const Ref<Node> price = tile->GetNode()->FindDeep("Buy");
        // The content follows the scroll position in step, so one correction lands the price where it is
        // wanted, where the shelves reach so far.
        const Rect content = ScreenRectOf(*scroll->GetContent());
        const Rect view = ScreenRectOf(*shelves);
        const float wanted = view.Max.y - each.PriceAt * view.Height();
        const float travel = content.Height() - view.Height();
        const bool atAnEnd = each.PriceAt == START || each.PriceAt == END;
        scroll->SetVerticalPosition(
            atAnEnd
                ? (each.PriceAt == START ? 1.0f : 0.0f)
                : std::clamp(scroll->VerticalPosition() + (ScreenRectOf(*price).Center().y - wanted) / travel,
                             0.0f, 1.0f));
        Play("wait 0.5");
        const Rect at = ScreenRectOf(*price);
        if (!view.Contains(at.Min) || !view.Contains(at.Max)) continue;
        if (!atAnEnd && std::abs(at.Center().y - wanted) > 2) continue;
        ++placed;
        tile->Purchase();
        Play("until visible TooltipController/Tooltip\nwait 0.5");
        const Rect box = ScreenRectOf(*TooltipController::Instance->Box());
        EXPECT_TRUE(view.Contains(box.Min) && view.Contains(box.Max));
        for (const char* shown : {"Title", "Icon", "Buy", "Stock"}) {
          const Ref<Node> part = tile->GetNode()->FindDeep(shown);
          if (!part || !part->IsActiveInHierarchy()) continue;
          const Rect rect = ScreenRectOf(*part);
          const Vec2 overlap = glm::min(box.Max, rect.Max) - glm::max(box.Min, rect.Min);
          EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << shown;
        }
        const Rect shownPrice = ScreenRectOf(*price);
        EXPECT_TRUE(view.Contains(shownPrice.Min) && view.Contains(shownPrice.Max));
        EXPECT_LE(TooltipController::Instance->Box()->FindDeep("Text")->Get<Label>()->ShownLines().size(),
                  2u);
        Play("expect tidy\nback\nuntil gone TooltipController/Tooltip");
      }
      EXPECT_GE(placed, 2) << id;
    }
  }
}

// The tip of the last price of a row, above the heading of the next section, "Weekly Bundles" below the
// chests and "Supplies" below the scrolls, takes two lines at most and leaves the heading's words and its
// timer readable, at either shape of screen. Between the price and the heading there is no room for a box,
// so it may lie over the end of the heading's ribbon.
TEST_F(ShopScreen, ThePriceTooltipAtTheEndOfARowKeepsOffTheHeadingBelow) {
  PlayerManager::Instance->ChangeCurrency("hard", -PlayerManager::Instance->GetCurrencyBalance("hard", MAIN),
                                          MAIN);
  const Ref<Node> shelves = Canvas().FindDeep("Shelves");
  const auto scroll = shelves->Get<ScrollView>();
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Screen::Resize(size);
    Play("wait 0.5");
    for (const auto& [id, below] :
         {std::pair{"chest_legendary", "offers"}, std::pair{"scrolls_3", "supplies"}}) {
      SCOPED_TRACE(fmt::format("{}x{}, {}", size.x, size.y, id));
      const Ref<ShopGridItem> tile = TileOf(id);
      ASSERT_TRUE(tile);
      const Ref<Node> price = tile->GetNode()->FindDeep("Buy");
      // The price in the middle of the view.
      const float travel = ScreenRectOf(*scroll->GetContent()).Height() - ScreenRectOf(*shelves).Height();
      scroll->SetVerticalPosition(
          std::clamp(scroll->VerticalPosition() +
                         (ScreenRectOf(*price).Center().y - ScreenRectOf(*shelves).Center().y) / travel,
                     0.0f, 1.0f));
      Play("wait 0.5");
      tile->Purchase();
      Play("until visible TooltipController/Tooltip\nwait 0.5");
      const Rect box = ScreenRectOf(*TooltipController::Instance->Box());
      EXPECT_LE(TooltipController::Instance->Box()->FindDeep("Text")->Get<Label>()->ShownLines().size(), 2u);
      const Ref<ShopSection> section = FirstWhere(Canvas().GetAllInChildren<ShopSection>(),
                                                  [&](auto each) { return each->SectionId() == below; });
      ASSERT_TRUE(section);
      for (const Ref<Label>& label : section->GetNode()->Find("Header")->GetAllInChildren<Label>()) {
        const Rect fitted = label->FittedRect();
        const Vec2 one = LocalToScreen(*label->GetNode(), fitted.Min);
        const Vec2 other = LocalToScreen(*label->GetNode(), fitted.Max);
        EXPECT_FALSE(box.Overlaps({glm::min(one, other), glm::max(one, other)})) << label->PlainText();
      }
      Play("expect tidy\nback\nuntil gone TooltipController/Tooltip");
    }
  }
}

TEST_F(ShopScreen, AnExchangeNamesItsTokensByNumberAndWhoseTheyAre) {
  PanelsEvents::Show<ConfirmationPurchaseDialog>(
      ConfirmationPurchaseDialog::PANEL, PanelBehavior::KeepActive, [](auto& popup) {
        popup.Populate({{"Wren_Tallow", 3}, {"Odo_Quill", 2}}, RarityType::COMMON, 1, RarityType::RARE, {},
                       {});
      });
  Play(
      "until text ConfirmationPurchaseDialog/Question Give 5 common tokens (Wren Tallow x3, Odo Quill x2) "
      "for 1 rare "
      "token?");
}

TEST_F(ShopScreen, AStoreThatFailsSaysSoButACancellationDoesNot) {
  Play(R"(tap StarterTile/Buy
          tap PurchaseSheet/Cancel
          wait 0.5
          expect gone Tooltip
          network off
          tap StarterTile/Buy)");
  AcceptPayment();
  RunUntil([this] { return !Game.Logged.Errors.empty(); });
  ExpectError("PaymentDeclined");
  Play("until text Tooltip That did not go through. Try again later.");
}

// The scout's kit holds 200 gems, 800 scrolls and a rare chest, whose 200 scrolls, 30 cogs, tokens and gear
// come with it: each currency has its card, the scrolls of both on one.
TEST_F(ShopScreen, ABundleShowsACardForEachOfItsCurrencies) {
  TileOf("offer_scout")->Purchase();
  Play(R"(until visible PurchaseSheet
          tap PurchaseSheet/Accept
          until visible ChestAnimation/TapHint
          tap ChestAnimation/Skip
          until visible RewardGridItem[2]/Content)");
  const std::vector<std::pair<std::string, std::string>> cards = {
      {"Gems", "x200"}, {"Scrolls", "x1.00 k"}, {"Cogs", "x30"}};
  for (int i = 0; i < Count(cards); ++i) {
    Play(fmt::format("expect text RewardGridItem[{0}]/Name {1}\nexpect text RewardGridItem[{0}]/Amount {2}",
                     i, cards[i].first, cards[i].second));
  }
}

TEST_F(ShopScreen, ABundleDeliveredAtTheNextLaunchIsSoldOut) {
  TileOf("offer_scout")->Purchase();
  AcceptPayment();
  ASSERT_EQ(Purchases("offer_scout"), 0);
  Play("relaunch\nuntil visible ExpeditionDialog/Site_1");
  EXPECT_EQ(Purchases("offer_scout"), 1);
  EXPECT_EQ(Shop().StockOf(*Shop().GetShopItemModel("offer_scout"))->Amount, 0);
}

// What was bought flies from the tile, which the purchase's refresh has pooled and taken again.
TEST_F(ShopScreen, ARefreshLeavesEachTileWithItsOffer) {
  const Ref<ShopGridItem> tile = TileOf("scrolls_1");
  for (int refresh = 0; refresh < 3; ++refresh) {
    Shop().UpdateEnabledShop();
    EXPECT_EQ(tile->GetItem()->Id, "scrolls_1");
  }
}

TEST_F(ShopScreen, AShopWithItsOwnPoolFillsItselfWhenLoadingEnds) {
  const Ref<ShopDialog> shop = Instantiate("shop/ShopDialog")->Get<ShopDialog>();
  shop->Pool = MainCanvas::Instance->UIPool;
  shop->SetActive(true);
  EXPECT_EQ(shop->SectionParent->ChildCount(), 0);
  DependencyManager::OnEverythingLoaded.Raise();
  EXPECT_EQ(shop->SectionParent->ChildCount(), Count(Shop().GetShopSectionModelsForPlacement("Shop")));
}

TEST(PlayerShopItem, StartsUnbought) {
  const PlayerShopItemModel record("keys");
  EXPECT_EQ(record.Id, "keys");
  EXPECT_EQ(record.Bought, 0);
}

}  // namespace
}  // namespace Zund

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/idle/modifiers/specialty_skills.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/character/runner.h"
#include "game/runners/character/runner_camera.h"
#include "game/runners/families/family_grid_item.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/gear/gear_slot_grid_item.h"
#include "game/runners/gear/sell_gear_dialog.h"
#include "game/runners/info/runner_info_dialog.h"
#include "game/runners/info/runner_info_main_dialog.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/widgets/tier_indicator.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/economy/transactions.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "tests/support/game_test.h"
#include "tools/driver/screen_view.h"

namespace Zund {
namespace {

using testing::ElementsAre;

// The runner list of the mid-game player, whose first three cards are Wren, Odo and Pip.
class RunnerScreens : public GameTest {
 protected:
  RunnerScreens() { Play("include common/midgame.play\ntap BottomBar/Runners"); }

  Ref<Node> InInfo(std::string_view path) { return RunnerInfoDialog::Instance->GetNode()->FindDeep(path); }
  double Production() {
    return std::stod(InInfo("Main/Production/Value")->Get<Label>()->GetText().substr(1));
  }
  RunnersManager& Roster() { return *RunnersManager::Instance; }

  // Gives the player a legendary lantern crown and puts it on Wren from her gear page.
  void PutOnALanternCrown() {
    ItemTransaction("lantern_crown", 1).ApplyTransaction("Test", false);
    Play(R"(tap RunnerGridItem[0]
            tap GearTab
            tap Gear/Head
            until visible AssignGearDialog/GearItemSlot[2]
            tap AssignGearDialog/GearItemSlot[2]
            tap AssignGearDialog/Equip)");
  }
};

TEST_F(RunnerScreens, QuickLevelUpsCountFromTheSettledValueToTheNewOne) {
  Play("tap RunnerGridItem[2]\nuntil enabled RunnerInfoDialog/LevelUp");
  const double before = Production();
  Play(
      "tap RunnerInfoDialog/LevelUp\ntap RunnerInfoDialog/LevelUp\nwait 0.5\nexpect visible Production/Rise");
  const double after = Roster().GetSiteCoinsMultiplier("Pip_Barley");
  EXPECT_EQ(Production(), before);
  EXPECT_NEAR(std::stod(InInfo("Rise")->Get<Label>()->GetText()), after - before, 0.11);

  Play("until gone Production/Rise");
  EXPECT_NEAR(Production(), after, 0.051);
}

// Each frame of the count shows a figure between the old value and the new, and a rise that is still to come.
TEST_F(RunnerScreens, ALevelUpCountsThroughRealFiguresOnly) {
  Play("tap RunnerGridItem[2]\nuntil enabled RunnerInfoDialog/LevelUp");
  const double before = Production();
  Play("tap RunnerInfoDialog/LevelUp\nuntil visible Production/Rise");
  const double after = Roster().GetSiteCoinsMultiplier("Pip_Barley");
  ASSERT_GT(after, before);
  std::set<std::string> shown, rises;
  for (int frame = 0; frame < 150; ++frame) {
    Play("wait 0.02");
    shown.insert(InInfo("Main/Production/Value")->Get<Label>()->GetText());
    const Ref<Node> rise = InInfo("Rise");
    if (rise->IsActiveInHierarchy()) rises.insert(rise->Get<Label>()->GetText());
  }
  // Figures are shown to one decimal.
  for (const std::string& text : shown) {
    EXPECT_GE(std::stod(text.substr(1)), before - 0.05) << text;
    EXPECT_LE(std::stod(text.substr(1)), after + 0.05) << text;
  }
  for (const std::string& text : rises) EXPECT_GT(std::stod(text), 0) << text;
  EXPECT_FALSE(rises.empty());
  EXPECT_NEAR(Production(), after, 0.05);
}

TEST_F(RunnerScreens, ArrowsSkipUnownedRunnersAndKeepTheOpenTab) {
  Play(R"(tap RunnerGridItem[0]
          tap GearTab
          tap RunnerInfoDialog/Stage/Prev
          wait 0.2
          expect text RunnerInfoDialog/Ribbon/Title Aurelia Dawn
          expect text Gear/ScoreCard Gear score: 0
          expect gone RunnerInfoDialog/LevelUp
          tap MainTab
          expect text LevelCard/Level Level 1)");
}

// Each specialty tile says what its skill does now, with the words of the new runner's reveal, and at which
// sites: Wren's specialty is the quarries' and Odo's the apiaries'. The run skill's tile names the skill
// first, as the new runner's card does.
TEST_F(RunnerScreens, ASpecialtysTipSaysWhatItsSkillDoesAndWhere) {
  const struct {
    const char* card;
    const char* tile;
    const char* tip;
  } cases[] = {
      {"RunnerGridItem[0]", "Specialty1", "Production x1.9 at quarries. Improves at level 18."},
      {"RunnerGridItem[0]", "Specialty2", "Work speed x1.3 at quarries. Improves at level 22."},
      {"RunnerGridItem[1]", "Specialty2", "Level prices x0.8 at apiaries. Improves at level 12."},
      {"RunnerGridItem[0]", "RunSkill",
       "Sprint: Adds 60% of this runner's speed to the team for 3 s. Improves at level 15."},
  };
  for (const auto& [card, tile, tip] : cases) {
    Play(fmt::format(R"(tap {}
                        until enabled RunnerInfoDialog/LevelUp
                        tap {}
                        until text TooltipController {}
                        tap RunnerInfoDialog/Window/Close
                        until gone RunnerInfoDialog)",
                     card, tile, tip));
  }

  const auto wren = Roster().GetRunnerUserModel("Wren_Tallow");
  const auto rarity = Roster().GetRunnerRarity(RarityType::COMMON);
  wren->Tier = rarity->InitTier + Count(rarity->Tiers) - 1;
  wren->Level = rarity->Tiers.back().MaxLevel;
  ASSERT_EQ(Roster().GetSkill2RankUpLevel("Wren_Tallow"), 0);
  const std::string effect =
      Text::Trim(Roster().GetSkill2("Wren_Tallow")->GetEffect(wren, Roster().GetSkill2Rank("Wren_Tallow")));
  Play(fmt::format(R"(tap RunnerGridItem[0]
                      until enabled RunnerInfoDialog/Window/Close
                      tap Specialty1
                      until text TooltipController {} at quarries. Fully trained.)",
                   effect));
}

TEST_F(RunnerScreens, ACardOfARunnerYetToBeFoundSaysHowOneIsFound) {
  Play(R"(until visible RunnerLockedGridItem[0]
          tap RunnerLockedGridItem[0]
          until text TooltipController Yet to be found. A runner joins with a first token, which chests, scouting and the shop hand out.)");
}

TEST_F(RunnerScreens, TheBackKeyGivesThe3DRunnerBack) {
  ObjectPool& pool = *MainCanvas::Instance->Pool3D;
  const Ref<Node> figure = pool.Take("Odo_Quill", nullptr);
  pool.PoolObject(figure);
  Play("tap RunnerGridItem[1]\nuntil enabled RunnerInfoDialog/LevelUp");
  ASSERT_TRUE(figure->IsActiveSelf());
  Play("back\nwait 0.5");
  EXPECT_FALSE(figure->IsActiveSelf());

  // Somebody else takes it, and the next opening must leave it alone.
  ASSERT_EQ(pool.Take("Odo_Quill", nullptr), figure);
  Play("tap RunnerGridItem[0]\nuntil enabled RunnerInfoDialog/LevelUp");
  EXPECT_TRUE(figure->IsActiveSelf());
}

// The level bar fills toward the cap of the runner's tier, and says so: the level over that cap, which a
// tier-up raises while the page is open.
TEST_F(RunnerScreens, TheLevelBarReadsTheLevelOverTheCapOfTheTier) {
  const auto wren = Roster().GetRunnerUserModel("Wren_Tallow");
  const auto rarity = Roster().GetRunnerRarity(RarityType::COMMON);
  Play("tap RunnerGridItem[0]\nuntil enabled RunnerInfoDialog/LevelUp");
  for (const int tier : {wren->Tier, wren->Tier + 1}) {
    SCOPED_TRACE(tier);
    wren->Tier = tier;
    RunnersManager::OnTierUp.Raise("Wren_Tallow");
    Play(fmt::format(R"(wait 0.1
                        expect text LevelCard/Level Level 14
                        expect text LevelCard/Bar/Text 14
                        expect text LevelCard/Bar/Cap /{})",
                     rarity->FindTier(tier)->MaxLevel));
  }
  EXPECT_NE(rarity->FindTier(wren->Tier)->MaxLevel, rarity->FindTier(wren->Tier - 1)->MaxLevel);
}

TEST_F(RunnerScreens, ATopRunnerHasAFullTokenBarAndNothingToBuy) {
  const auto wren = Roster().GetRunnerUserModel("Wren_Tallow");
  const auto rarity = Roster().GetRunnerRarity(RarityType::COMMON);
  wren->Tier = rarity->InitTier + Count(rarity->Tiers) - 1;
  wren->Level = rarity->Tiers.back().MaxLevel;
  Play(R"(tap FamiliesTab
          tap RunnersTab
          until visible RunnerGridItem[0]
          expect gone RunnerGridItem[0]/Tokens
          expect gone RunnerGridItem[0]/ArrowUp
          tap RunnerGridItem[0]
          until visible TierCard/MaxedOut
          expect visible LevelCard/MaxedOut
          expect gone MaxedOut/Hint
          expect gone RunnerInfoDialog/LevelUp
          expect text TierCard/Tokens 30/0)");
  EXPECT_EQ(InInfo("TierCard/Tokens")->Get<Slider>()->GetValue(), 1);
}

TEST_F(RunnerScreens, MissingTokensCanBeBoughtAreShownAsTheShopShowsThemAndTierTheRunnerUp) {
  Play("tap RunnerGridItem[4]\ntap RunnerInfoDialog/TierUp\ntap NoResourcesDialog/Buy");
  EXPECT_TRUE(RewardsHelper::RewardActive());
  RunUntil([&] { return Roster().GetRunnerUserModel("Bram_Cobble")->Tier == 2; });
  RunUntil([] { return !RewardsHelper::RewardActive(); });
}

TEST_F(RunnerScreens, TheTierUpTokenBarIsFullWhenMoreTokensAreOwnedThanThePriceAsks) {
  // Marta owns 40 tokens of a price of 10.
  Play(R"(tap RunnerGridItem[3]
          tap RunnerInfoDialog/TierUp
          until visible TierUpDialog/Confirm
          expect text TierUpDialog/Tokens 40/10)");
  EXPECT_EQ(MainCanvas::Instance->GetNode()
                ->FindDeep("TierUpDialog")
                ->FindDeep("Tokens")
                ->Get<Slider>()
                ->FillAmount(),
            1);
}

// The popup writes production before and after the tier as the runner page writes it, "x1.8".
TEST_F(RunnerScreens, TheTierUpPopupWritesProductionAsTheRunnerPageDoes) {
  Play("tap RunnerGridItem[3]\nuntil enabled RunnerInfoDialog/TierUp");
  const std::string now = Text::Trim(InInfo("Main/Production/Value")->Get<Label>()->GetText());
  const int tier = Roster().GetRunnerUserModel("Marta_Crumb")->Tier;
  const std::string then =
      fmt::format("x{}", Text::Trim(FormatHelper::FormatNumber(
                             Roster().GetSiteCoinsMultiplier("Marta_Crumb", tier + 1), "Multiplier")));
  Play("tap RunnerInfoDialog/TierUp\nuntil visible TierUpDialog/Confirm");
  std::string figures;
  for (const Ref<Label>& label :
       Tools::ScreenView().Find("TierUpDialog/Production")->GetAllInChildren<Label>())
    if (label->GetNode()->Name() != "Caption") figures += Text::Trim(label->GetText());
  EXPECT_EQ(figures, now + then);
}

TEST_F(RunnerScreens, ADoubleTapBuysNoSecondTierAndNoUpgrade) {
  // Marta has the tokens for two tiers.
  Play(R"(tap RunnerGridItem[3]
          tap RunnerInfoDialog/TierUp
          tap twice TierUpDialog/Confirm
          until gone TierUpDialog
          expect text TierCard/Tokens 30/25
          tap GearTab
          tap Gear/RightHand
          tap AssignGearDialog/GearItemSlot[0]
          tap twice AssignGearDialog/Equip
          expect state Currencies/gear_currency 150)");
}

// Two taps on Upgrade as quick as a double tap lands them upgrade once: the second was aimed at the price
// that the first paid, not at the next one that has come up there. Taps a moment apart, each after its result
// has shown, upgrade each time.
TEST_F(RunnerScreens, ADoubleTapOnUpgradeUpgradesOnceAndTapsAMomentApartEachUpgrade) {
  CurrencyTransaction("gear_currency", 200000).ApplyTransaction("Test", false);
  PutOnALanternCrown();
  Play("until enabled AssignGearDialog/Upgrade\nwait 1");
  const std::string crown = Roster().GetRunnerGear("Wren_Tallow", GearSlot::Head);
  const auto level = [&] { return GearManager::LevelOf(*GearManager::Instance->FindGear(crown)); };
  const Tools::ScreenView view;
  const Vec2 point = view.TouchPointOf(view.Find("AssignGearDialog/Upgrade")).value();
  const std::string tap = fmt::format("tap {} {}", point.x, Screen::Size().y - point.y);
  for (const auto& [gap, upgrades] : {std::pair{0.08, 1}, {0.15, 1}, {0.6, 2}}) {
    SCOPED_TRACE(gap);
    const int before = level();
    Play(fmt::format("{}\nwait {}\n{}\nwait 1", tap, gap, tap));
    EXPECT_EQ(level(), before + upgrades);
  }
}

TEST_F(RunnerScreens, APieceAtItsTopLevelOffersNoUpgrade) {
  // Three upgrades take Wren's common walking stick to its top level, and leave as much as a fourth would
  // cost.
  Play(R"(tap RunnerGridItem[0]
          tap GearTab
          tap Gear/RightHand
          tap AssignGearDialog/GearItemSlot[0]
          tap AssignGearDialog/Equip
          tap AssignGearDialog/Upgrade
          tap AssignGearDialog/Upgrade
          expect enabled AssignGearDialog/Upgrade
          tap AssignGearDialog/Upgrade
          expect state Currencies/gear_currency 80
          expect disabled AssignGearDialog/Upgrade
          expect text AssignGearDialog/Upgrade/Price Max level
          expect tidy)");
}

// Cogs as many as an upgrade of a legendary crown costs read as its price does, in the slot and in the sale.
TEST_F(RunnerScreens, TheCogBalanceReadsAsTheUpgradePriceDoes) {
  PutOnALanternCrown();
  const int price =
      GearManager::GetUpgradeCost(*GearManager::Instance->GetGearRarityModel(RarityType::LEGENDARY), 1);
  ASSERT_GE(price, 1000);
  const int cogs = PlayerManager::Instance->GetCurrencyBalance("gear_currency", "MainGame");
  CurrencyTransaction("gear_currency", price - cogs).ApplyTransaction("Test", false);
  const auto text = [](const std::string& path) {
    return Tools::ScreenView().Find(path)->Get<Label>()->GetText();
  };
  const std::string shown = text("AssignGearDialog/Upgrade/Price");
  EXPECT_EQ(shown, "<sprite name=\"icons_gear_currency\"> " + text("AssignGearDialog/Cogs/Text"));
  Play("tap AssignGearDialog/Window/Close\ntap Gear/Sell\nuntil visible SellGearDialog/Cogs");
  EXPECT_EQ(shown, "<sprite name=\"icons_gear_currency\"> " + text("SellGearDialog/Cogs/Text"));
}

TEST_F(RunnerScreens, AnEmptySlotOffersGearOnlyWhereThePlayerHasSomeThatFits) {
  GearManager::Instance->SellGear(GearManager::Instance->GetAllGearItemsForSlot(GearSlot::Boots));
  Play(R"(tap RunnerGridItem[0]
          tap GearTab
          until visible Gear/Boots/SlotName
          expect gone Gear/Boots/Plus
          expect visible Gear/LeftHand/Plus)");
}

// Wren wears no boots. While some are owned, the card of her empty slot asks for a pick from the list below;
// once none are, it asks for nothing, and the list says where more come from.
TEST_F(RunnerScreens, AnEmptySlotAsksForAPickOnlyWhereTheListHoldsGear) {
  Play(R"(tap RunnerGridItem[0]
          tap GearTab
          tap Gear/Boots
          until visible AssignGearDialog/GearItemSlot
          expect text AssignGearDialog/Description Nothing is worn here. Pick a piece of gear below.
          tap AssignGearDialog/Window/Close)");
  GearManager::Instance->SellGear(GearManager::Instance->GetAllGearItemsForSlot(GearSlot::Boots));
  Play(R"(tap Gear/Boots
          until visible AssignGearDialog/List/Empty
          expect text AssignGearDialog/Description Nothing is worn here yet.
          expect gone AssignGearDialog/GearItemSlot)");
}

// Of the two boots, the clogs go and Wren wears the hiking boots: Pip has no boots to be offered, but the
// straw hat that nobody wears still fits her head.
TEST_F(RunnerScreens, AnEmptySlotOffersNoGearThatAnotherRunnerWears) {
  GearManager::Instance->SellGear({GearManager::Instance->FindGear("g8")});
  Roster().AssignGear("g7", "Wren_Tallow");
  Play(R"(tap RunnerGridItem[2]
          tap GearTab
          until visible Gear/Boots/SlotName
          expect gone Gear/Boots/Plus
          expect visible Gear/Head/Plus)");
}

TEST_F(RunnerScreens, AnEmptySlotOffersNoMoveAndTheMoveDialogsItemIgnoresTaps) {
  // The arrows step through the slots, so the slot's name stands between them, under the runner's.
  Play(R"(tap RunnerGridItem[0]
          tap GearTab
          tap Gear/RightHand
          tap AssignGearDialog/GearItemSlot[1]
          tap AssignGearDialog/Move
          until enabled ReassignGearDialog/Cancel
          expect text ReassignGearDialog/Question Pip Barley is wearing this. Hand it over to Wren Tallow?
          tap 270 400
          expect gone ReassignGearDialog/Unselect
          tap ReassignGearDialog/Cancel
          expect text AssignGearDialog/Ribbon/Title Wren Tallow
          tap AssignGearDialog/Next
          expect text AssignGearDialog/Heading/Slot Boots
          expect gone AssignGearDialog/Move
          expect disabled AssignGearDialog/Equip)");
}

TEST_F(RunnerScreens, GearOnAWorkingRunnerShowsInTheIslandsIncome) {
  const auto income = [this] {
    Play("tap BottomBar/Expedition\nuntil visible ExpeditionDialog/Rate\nwait 1.5");
    return MainCanvas::Instance->GetNode()->FindDeep("Rate/Amount")->Get<Label>()->GetText();
  };
  const std::string before = income();
  Play(R"(tap BottomBar/Runners
          tap RunnerGridItem[0]
          tap GearTab
          tap Gear/RightHand
          tap AssignGearDialog/GearItemSlot[2]
          tap AssignGearDialog/Equip
          tap AssignGearDialog/Window/Close
          tap RunnerInfoDialog/Window/Close)");
  EXPECT_NE(income(), before);
}

TEST_F(RunnerScreens, TheSaleKeepsItsSelectionOverACancelByButtonOrBackKeyButNotOverAFilter) {
  Play(R"(tap RunnerGridItem[0]
          tap GearTab
          tap Gear/Sell
          tap SellGearDialog/GearItemSlot[1]
          tap SellGearDialog/Auto
          expect text SellGearDialog/Total + 130
          expect disabled SellGearDialog/Auto
          tap SellGearDialog/GearItemSlot[1]/Unselect
          expect enabled SellGearDialog/Auto
          tap SellGearDialog/Sell
          tap Confirmation/No
          expect text SellGearDialog/Total + 120
          tap SellGearDialog/Sell
          until visible Confirmation/Question
          back
          until gone Confirmation/Question
          wait 1
          expect text SellGearDialog/Total + 120
          tap SellGearDialog/Heads
          expect gone SellGearDialog/GearItemSlot[2]
          expect gone SellGearDialog/Total
          expect disabled SellGearDialog/Sell
          back
          until gone SellGearDialog
          expect visible Gear/Sell)");
}

// The sale lists worn pieces too, and its question names who wears what it would sell, since a sold piece
// comes off its wearer; with nothing worn in the selection it says only the price.
TEST_F(RunnerScreens, TheSalesQuestionNamesWhoWearsWhatItSells) {
  Play("tap RunnerGridItem[0]\ntap GearTab\ntap Gear/Sell\nuntil visible SellGearDialog/GearItemSlot[1]");
  const auto cells = SellGearDialog::Instance->GetNode()->GetAllInChildren<GearSlotGridItem>();
  const auto worn = std::ranges::find_if(
      cells, [](const auto& cell) { return !GearManager::WearerOf(*cell->PlayerItemModel()).empty(); });
  const auto free = std::ranges::find_if(
      cells, [](const auto& cell) { return GearManager::WearerOf(*cell->PlayerItemModel()).empty(); });
  ASSERT_NE(worn, cells.end());
  ASSERT_NE(free, cells.end());
  const auto item = (*worn)->PlayerItemModel();
  const std::string wearer = GearManager::WearerOf(*item);
  const GearSlot slot = GearManager::Instance->GetGearItemModel(item->Name)->Slot;
  const auto question = [this] {
    Play("tap SellGearDialog/Sell\nuntil visible Confirmation/Question");
    return Tools::ScreenView().Find("Confirmation/Question")->Get<Label>()->PlainText();
  };
  const auto tap = [&](auto cell) {
    Play(fmt::format("tap SellGearDialog/GearItemSlot[{}]", cell - cells.begin()));
  };

  // The worn piece's badge is its wearer's face.
  const Ref<Image> badge = (*worn)->GetNode()->FindDeep("Worn/Icon")->Get<Image>();
  EXPECT_EQ(badge->GetSprite()->Key(), "Runners/" + wearer + "_icon");

  tap(free);
  EXPECT_EQ(question().find("Worn"), std::string::npos);
  Play("tap Confirmation/No\nuntil gone Confirmation/Question");
  tap(worn);
  EXPECT_THAT(question(), testing::EndsWith(
                              fmt::format("\nWorn gear comes off {}.", Localization::Get(wearer + "_name"))));
  Play("expect tidy\ntap Confirmation/Yes\nuntil gone Confirmation/Question");
  EXPECT_EQ(Roster().GetRunnerGear(wearer, slot), "");
}

// The question counts the pieces it would sell and names those finer than common, so that a rare find that
// "Pick spares" or a stray tap took is seen before it goes: the walking stick is common, the hammer epic.
TEST_F(RunnerScreens, TheSalesQuestionCountsThePiecesAndNamesTheFineOnes) {
  const auto question = [this](std::string_view taps) {
    Play(fmt::format("{}\ntap SellGearDialog/Sell\nuntil visible Confirmation/Question", taps));
    const std::string text = Tools::ScreenView().Find("Confirmation/Question")->Get<Label>()->PlainText();
    Play("tap Confirmation/No\nuntil gone Confirmation/Question");
    return text;
  };
  Play("tap RunnerGridItem[0]\ntap GearTab\ntap Gear/Sell\nuntil visible SellGearDialog/GearItemSlot[3]");
  EXPECT_EQ(question("tap SellGearDialog/GearItemSlot[1]"), "1 piece of gear will be sold for\n 10");
  EXPECT_EQ(question("tap SellGearDialog/GearItemSlot[3]"),
            "2 pieces of gear will be sold for\n 1010\nAmong them: Epic Forge Hammer.");
  // Past three fine pieces the rest are counted, so that the question keeps to its card.
  const std::string all = question(
      "tap SellGearDialog/GearItemSlot[0]\ntap SellGearDialog/GearItemSlot[2]\n"
      "tap SellGearDialog/GearItemSlot[6]");
  EXPECT_EQ(all,
            "5 pieces of gear will be sold for\n 1410\nAmong them: Epic Forge Hammer, Rare Feather Cap and 2 "
            "more.\nWorn gear comes off Wren Tallow and Pip Barley.");
}

TEST_F(RunnerScreens, OnlyAFamilysNextLevelCanBeActivatedAndOnlyOnceItIsEarned) {
  Play(R"(tap FamiliesTab
          tap Family1/Next
          expect disabled Family1/Activate
          tap Family1/Prev
          tap Family1/Activate
          until text Family1/Badge 2
          tap Family1/Activate
          until text Family1/Badge 3
          expect disabled Family1/Activate)");
}

TEST_F(RunnerScreens, EveryLevelOfAFamilyReadsDifferentlyFromTheOthers) {
  Play("tap FamiliesTab\nuntil visible Family1");
  const auto cards = Scenes::FindAll<FamilyGridItem>();
  ASSERT_FALSE(cards.empty());
  const auto textOf = [](const Ref<FamilyGridItem>& card, std::string_view name) {
    return card->GetNode()->FindDeep(name)->Get<Label>()->GetText();
  };
  for (const Ref<FamilyGridItem>& card : cards) {
    for (int i = 0; i < 10; ++i) card->PrevLevel();
    std::vector<std::string> bonuses{textOf(card, "Bonus")};
    for (std::string level = textOf(card, "Level");;) {
      card->NextLevel();
      if (textOf(card, "Level") == level) break;
      level = textOf(card, "Level");
      bonuses.push_back(textOf(card, "Bonus"));
    }
    EXPECT_GT(bonuses.size(), 1u) << textOf(card, "Banner/Title");
    EXPECT_EQ(std::set<std::string>(bonuses.begin(), bonuses.end()).size(), bonuses.size())
        << textOf(card, "Banner/Title") << ": " << Text::Join(bonuses, " | ");
  }
}

TEST_F(RunnerScreens, TheCollectionShowsAFindWhileItIsOpen) {
  Play("tap BottomBar/Artifacts\nuntil text ArtifactSetGridItem[0]/Amount 1/3");
  ItemTransaction grant;
  grant.ItemName = "artifact_1";
  grant.Amount = 1;
  grant.ApplyTransaction("Test", false);
  Play("until text ArtifactSetGridItem[0]/Amount 2/3");
}

TEST_F(RunnerScreens, StarsChangeColourEveryFiveTiersAndANumberCanFlash) {
  Play("tap RunnerGridItem[0]\nuntil enabled RunnerInfoDialog/LevelUp");
  const Ref<Node> stars = InInfo("TierCard/Stars");
  const auto shown = [&](int tier) {
    stars->Get<TierIndicator>()->SetValue(tier);
    Play("wait 0.1");
    return std::array{stars->Child(0)->Get<Image>()->GetSprite()->Name(),
                      stars->Child(4)->Get<Image>()->GetSprite()->Name()};
  };
  EXPECT_THAT(shown(5), ElementsAre("star_big1", "star_big1"));
  EXPECT_THAT(shown(6), ElementsAre("star_big2", "star_big_empty"));

  const Ref<Label> power = InInfo("Main/Power/Value")->Get<Label>();
  RunnerInfoMainDialog::Instance->DoNumberUpdateAnimation(power, 42, "", "default");
  EXPECT_EQ(power->GetText(), "42");
  EXPECT_LT(power->GetColor().R, 0.5f);
  Play("wait 1.6");
  EXPECT_EQ(power->GetColor(), Color::WHITE);
}

}  // namespace
}  // namespace Zund

namespace Zund {
namespace {

// The highest point of a figure's parts, as a share of its camera's view from the bottom.
float TopOf(const Runner& runner, const Camera& camera) {
  float top = 0;
  for (const MeshRenderer::Part& part : runner.GetNode()->GetInChildren<MeshRenderer>()->Parts()) {
    if (!part.Joint || !part.Joint->IsActiveInHierarchy()) continue;
    for (const Vertex& corner : part.Shape->Data().Vertices) {
      const Vec3 point = Vec3(part.Joint->LocalToWorld() * Vec4(corner.Position, 1));
      top = std::max(top, camera.WorldToViewport(point).y);
    }
  }
  return top;
}

// Every runner, standing, waving and cheering with a hop, stays inside the picture of her page, whose top the
// camera's view overhangs: the tallest cheer went above the view itself, cutting off a helmet.
TEST_F(RunnerScreens, EveryRunnersFigureStaysInsideItsPictureAsSheCheers) {
  Play("tap RunnerGridItem[0]\nuntil enabled RunnerInfoDialog/LevelUp");
  RunnerInfoDialog& page = *RunnerInfoDialog::Instance;
  const Rect view = ScreenRectOf(*page.GetNode()->FindDeep("Stage/View"));
  const Rect picture = ScreenRectOf(*page.GetNode()->FindDeep("Stage/Light"));
  // Screen rects count up from the bottom, as the view does.
  const float pictureTop = (picture.Max.y - view.Min.y) / (view.Max.y - view.Min.y);
  ASSERT_LT(pictureTop, 1) << "the picture's top lies below the view's";
  const Camera& camera = *RunnerCamera::Instance->Cam;
  ObjectPool& pool = *MainCanvas::Instance->Pool3D;
  for (const auto& model : Roster().Runners) {
    SCOPED_TRACE(model->RunnerName);
    if (!Roster().GetRunnerUserModel(model->RunnerName))
      Roster().UnlockRunner(model->RunnerName, false, false);
    // The next figure of that name that the pool gives is this one.
    const Ref<Runner> figure = pool.Take<Runner>(model->RunnerName, nullptr);
    pool.PoolObject(figure);
    page.Populate(model, 0, false);
    ASSERT_TRUE(figure->IsActiveInHierarchy());
    const Ref<Animator> animator = figure->GetNode()->GetInChildren<Animator>();
    float highest = 0;
    for (const char* gesture : {"Gesture0", "Gesture1"}) {
      animator->SetTrigger(gesture);
      for (int frame = 0; frame < 60; ++frame) {
        Play("wait 0.03");
        highest = std::max(highest, TopOf(*figure, camera));
      }
    }
    EXPECT_LE(highest, pictureTop);
  }
}

}  // namespace
}  // namespace Zund

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/expeditions/decor/workers/worker.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/sites/expedition_runner_grid_item.h"
#include "game/expeditions/sites/expedition_site_dialog.h"
#include "game/expeditions/sites/site_type_grid_item.h"
#include "game/runners/character/runner.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/modifiers/generator_multipliers.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "tests/game/expeditions/island_test.h"

namespace Zund {
namespace {

constexpr const char* WREN = RunnersManager::FIRST_RUNNER;

class SiteOverlay : public IslandTest {
 protected:
  static void Staff(int site, const std::string& runner) {
    ExpeditionSitesManager::Instance->ConfirmAssignment(runner, Site(site).Generator);
  }

  static void LevelWrenToAutomation() {
    RunnersManager::Instance->GetRunnerUserModel(WREN)->Level = Site(1).AutomationLevel;
    RunnersManager::OnLevelUp.Raise(WREN);
  }

  static std::vector<std::string> PropsOf(int site) {
    std::vector<std::string> props;
    for (const Prop& slot : Building(site).Props) {
      if (slot.Instance)
        props.push_back(fmt::format("{} {:.2f}", slot.Instance->Name(), slot.Instance->LocalEuler().y));
    }
    return props;
  }

  static std::vector<std::string> CellsOf(const Ref<Node>& grid) {
    std::vector<std::string> names;
    for (const auto& cell : grid->GetAllInChildren<ExpeditionRunnerGridItem>())
      names.push_back(cell->RunnerName());
    return names;
  }
};

TEST_F(SiteOverlay, BuyingTheMostStopsAtTheNextRankAndAtTheSitesMaximum) {
  Site(1).MaxLevel = 12;
  Dialog().Refresh();
  Play("island points 1e9\ntap Site_1/LevelUp\nuntil visible Site_1/RankUp\nexpect text Site_1/Level 10");
  EXPECT_EQ(Text::Trim(Overlay(1).NewMultiplier->GetText()), "x2");
  Play(
      "tap Site_1/LevelUp\nuntil visible Site_1/Maxed\nexpect gone Site_1/LevelUp\nuntil gone Site_1/RankUp");
  EXPECT_EQ(LevelOf(1), 12);
}

TEST_F(SiteOverlay, TheBuyAmountAlternatesAndIsRemembered) {
  Play("island points 1e9\nexpect text BuyMax Max\ntap BuyMax/Toggle\ntap Site_1/LevelUp\nwait 0.2");
  EXPECT_EQ(LevelOf(1), 2);
  Play("relaunch\nuntil visible Site_1\nwait 1\nexpect text BuyMax x1");
  EXPECT_EQ(Dialog().GetPurchaseAmount(), 1);
}

// The switch's knob slides from under the finger to the other end of its track, so a double tap switches it
// once, and so does the next.
TEST_F(SiteOverlay, ADoubleTapOnTheBuyAmountSwitchSwitchesItOnce) {
  for (const char* amount : {"x1", "Max"}) {
    SCOPED_TRACE(amount);
    Play(fmt::format("tap twice BuyMax/Toggle\nwait 1\nexpect text BuyMax {}", amount));
  }
}

TEST_F(SiteOverlay, TheUnlockPriceAndTheRateFollowModifiers) {
  Play("island points 600\nexpect disabled Site_2/Pay\nexpect text Site_2/Pay/Price 890");
  const auto discount = std::make_shared<SpecificGeneratorCostMultiplier>();
  discount->AimAt(Site(2).Generator);
  discount->Multiplier = 0.5;
  GameplayModifiersManager::Instance->ApplyGameplayModifier(discount);
  Play("expect enabled Site_2/Pay\nexpect text Site_2/Pay/Price 445");

  const auto bonus = std::make_shared<SpecificGeneratorBonusMultiplier>();
  bonus->AimAt(Site(1).Generator);
  bonus->Multiplier = 100;
  GameplayModifiersManager::Instance->ApplyGameplayModifier(bonus);
  Play("expect text Rate/Amount 250");
}

// A haul is seldom a whole number of points. From nothing, the coin of one haul, the balance that it makes
// and the site's "Each haul" show that amount alike, small or large: at each level, and with bonuses on top.
TEST_F(SiteOverlay, OneHaulReadsAlikeOnTheCoinInTheBalanceAndInThePopup) {
  struct Row {
    int Level;
    double Bonus;  // On top of those before.
  };
  const Row rows[] = {{1, 1}, {2, 1}, {9, 1}, {40, 1}, {41, 1000}, {42, 1000}, {43, 1e6}};
  const std::string& quarry = Site(1).Generator;
  const auto textOf = [](const std::string& path) {
    return Tools::ScreenView().Find(path)->Get<Label>()->GetText();
  };
  Staff(1, WREN);
  for (const Row& row : rows) {
    if (row.Bonus != 1) {
      const auto bonus = std::make_shared<SpecificGeneratorBonusMultiplier>();
      bonus->AimAt(quarry);
      bonus->Multiplier = row.Bonus;
      GameplayModifiersManager::Instance->ApplyGameplayModifier(bonus);
    }
    RaiseTo(1, row.Level);
    Play("until visible Site_1/Collect\ntap Site_1/Collect\nuntil visible Site_1/Collect");
    const double haul = IdleUserManager::Instance->GetGeneratorFromUser(quarry)->Generated;
    const std::string coin = Overlay(1).GeneratedAmount->GetText();
    Play("island points 0\ntap Site_1/Collect\nwait 0.5");
    EXPECT_EQ(textOf("TopBar/Points/Text"), coin) << row.Level << ": " << haul;
    Play("tap Site_1/Building\nuntil visible SitePopupDialog/Yield/Text");
    EXPECT_EQ(textOf("SitePopupDialog/Yield/Text"), coin) << row.Level << ": " << haul;
    Play("tap SitePopupDialog/Close\nuntil gone SitePopupDialog");
  }
}

TEST_F(SiteOverlay, TheCoinShakesWhileTheSiteWaitsAndJumpsOnceItIsAutomated) {
  Staff(1, WREN);
  RunUntil([] { return Overlay(1).CollectButtonAnimator->CurrentState() == "CollectButtonShake"; });
  const auto waitingFill = Overlay(1).GenerationFIll->GetSprite();
  LevelWrenToAutomation();
  RunUntil([] { return Overlay(1).CollectButtonAnimator->CurrentState() == "CollectButtonJump"; });
  EXPECT_NE(Overlay(1).GenerationFIll->GetSprite(), waitingFill);
}

TEST_F(SiteOverlay, ACollectionSendsOneWorkerFromThatBuildingForTheLengthOfACycle) {
  RaiseTo(2, 1);
  Staff(1, WREN);
  Play("until visible Site_1/Collect\ntap CollectAll\nwait 0.2\nexpect gone Site_1/Collect");
  const auto workers = Scenes::FindAll<Worker>();
  ASSERT_EQ(workers.size(), 1);
  EXPECT_EQ(workers[0]->GetNode()->Parent(), Building(1).GetNode());
  EXPECT_FLOAT_EQ(workers[0]->TravelDuration,
                  Generators().GetProductionInterval(*Generators().GetGeneratorByName(Site(1).Generator)));
}

TEST_F(SiteOverlay, ARunnerStandsAtOneBuildingOnlyAndLeavesWithTheScene) {
  RaiseTo(2, 1);
  Staff(1, WREN);
  Staff(2, WREN);
  Dialog().Refresh();
  const auto standing = Scenes::FindAll<Runner>();
  ASSERT_EQ(standing.size(), 1);
  EXPECT_EQ(standing[0]->GetNode()->Parent(), Island().Anchor(Site(2).Position));
  Play("expect visible Site_1/Vacant");

  Dialog().UnloadScene();
  Play("wait 0.2");
  ASSERT_TRUE(standing[0]);
  EXPECT_FALSE(standing[0]->IsActiveInHierarchy());
}

// The bubble by the level-up button shows the site's runner, or a plus where there is none; its level mark
// draws no person, so an empty site does not read as having one at work.
TEST_F(SiteOverlay, OnlyARunnerAtTheSiteShowsAFigureInItsBubble) {
  const auto figuresShown = [](int site) {
    std::vector<std::string> figures;
    for (const auto& image : Overlay(site).RunnerBubble->GetAllInChildren<Image>()) {
      const auto sprite = image->GetSprite();
      if (!image->IsEnabled() || !sprite) continue;
      if (sprite->Key().starts_with("Runners/") || sprite->Key() == "UI/icon_runner" ||
          sprite->Key() == "UI/icon_worker")
        figures.push_back(sprite->Key());
    }
    return figures;
  };
  RaiseTo(2, 3);
  Staff(1, WREN);
  Play("wait 0.2\nexpect visible Site_2/Vacant\nexpect text Site_2/Level 3");
  EXPECT_THAT(figuresShown(2), testing::IsEmpty());
  EXPECT_THAT(figuresShown(1), testing::ElementsAre("Runners/Wren_Tallow_icon"));
}

TEST_F(SiteOverlay, AHintComesAfterFiveSecondsAndGoesWithItsButton) {
  Play("island points 1000");
  Staff(1, WREN);
  Overlay(1).StartBagArrowTimer();
  Overlay(1).StartLevelUpArrowTimer();
  Play(R"(wait 4.5
    expect gone Site_1/BagArrow
    until visible Site_1/BagArrow 1
    tap Site_1/Collect
    until gone Site_1/BagArrow 1
    expect visible Site_1/LevelUpArrow
    tap Site_1/LevelUp
    until gone Site_1/LevelUpArrow 1)");
}

TEST_F(SiteOverlay, ABuildingGainsAPropAtEachThresholdAndKeepsThoseThatItHad) {
  EXPECT_EQ(PropsOf(2).size(), Building(2).Props.size());
  const std::vector<int>& thresholds = ExpeditionsManager::Instance->SiteVisualUpgradesProgression();
  Building(1).SetVisuals(thresholds[2] - 1);
  const std::vector<std::string> before = PropsOf(1);
  ASSERT_EQ(before.size(), 3);
  EXPECT_THAT(before[0], testing::StartsWith("GoldCart"));

  RaiseTo(1, thresholds[2]);
  Play("relaunch\nuntil visible Site_1");
  std::vector<std::string> after = PropsOf(1);
  ASSERT_EQ(after.size(), 4);
  after.pop_back();
  EXPECT_EQ(after, before);
}

TEST_F(SiteOverlay, ABuildingWithNothingToHangARopeFromGetsNoClimber) {
  Building(1).Prop1by1 = {"RopeWorker", "TentBlue"};
  Building(1).RopeAttachPoints.clear();
  Building(1).SetVisuals(1000);
  EXPECT_THAT(PropsOf(1), testing::Each(testing::Not(testing::StartsWith("RopeWorker"))));
}

TEST_F(SiteOverlay, ThePopupSortsRunnersIntoRowsOfThreeAndOffersOnlyTheSitesType) {
  for (const char* name : {"Odo_Quill", "Hazel_Comb", "Fenn_Sprocket", "Pip_Barley"}) {
    RunnersManager::Instance->UnlockRunner(name, false, false);
  }
  Play("tap Site_1/Building\nuntil enabled OfType/Wren_Tallow");
  const ExpeditionSiteDialog& popup = *ExpeditionSiteDialog::Instance;
  EXPECT_THAT(CellsOf(popup.TypeRunnersParent),
              testing::UnorderedElementsAre(WREN, "Odo_Quill", "Hazel_Comb", "Fenn_Sprocket", "", ""));
  EXPECT_THAT(CellsOf(popup.OtherRunnersParent), testing::ElementsAre("Pip_Barley", "", ""));

  Play("tap OfType/Wren_Tallow\nuntil visible Post/Wren_Tallow\nexpect visible Staff/Glow");
  EXPECT_THAT(CellsOf(popup.TypeRunnersParent),
              testing::UnorderedElementsAre("Odo_Quill", "Hazel_Comb", "Fenn_Sprocket"));
  Play("expect disabled Others/Pip_Barley\nexpect visible Automation/Required");
  LevelWrenToAutomation();
  Play("expect gone Automation/Required\nexpect visible Automation/State");

  // The tick must not stay for a site that has nobody.
  RaiseTo(2, 1);
  Play("tap SitePopupDialog/Close\nuntil gone SitePopupDialog");
  Overlay(2).OpenSitePopup();
  Play("until visible OfType/Pip_Barley\nexpect gone Automation/State\nexpect gone Staff/Glow");
  // Its bar counts levels, and so speaks of no one at work.
  Play("expect text SitePopupDialog/Workers Level 1");
}

// The cells of a type that no one else fills stay, with words that say so, whether or not the site is
// staffed.
TEST_F(SiteOverlay, ThePopupSaysWhenNoOneElseOfTheSitesTypeIsThere) {
  Play("tap Site_1/Building\nuntil enabled OfType/Wren_Tallow\nexpect gone Heading/Alone");
  Play("tap OfType/Wren_Tallow\nuntil visible Post/Wren_Tallow\nwait 0.5");
  const ExpeditionSiteDialog& popup = *ExpeditionSiteDialog::Instance;
  EXPECT_THAT(CellsOf(popup.TypeRunnersParent), testing::ElementsAre("", "", ""));
  Play("expect text Heading/Alone No one else yet.\nexpect tidy");

  RaiseTo(2, 1);
  Play("tap SitePopupDialog/Close\nuntil gone SitePopupDialog");
  Overlay(2).OpenSitePopup();
  Play("until visible SitePopupDialog/Candidates\nwait 0.5");
  EXPECT_THAT(CellsOf(popup.TypeRunnersParent), testing::ElementsAre("", "", ""));
  Play("expect text Heading/Alone None yet.\nexpect tidy");
}

// A site's popup opens with its list at the top, its own type's runners first, wherever another site's list
// was left.
TEST_F(SiteOverlay, ThePopupOpensWithItsListAtTheTop) {
  for (const auto& runner : RunnersManager::Instance->Runners) {
    if (!RunnersManager::Instance->GetRunnerUserModel(runner->RunnerName))
      RunnersManager::Instance->UnlockRunner(runner->RunnerName, false, false);
  }
  RaiseTo(2, 1);
  Play("tap Site_1/Building\nuntil visible SitePopupDialog/Candidates\nwait 0.5");
  const auto list = [] {
    return ExpeditionSiteDialog::Instance->GetNode()->FindDeep("Candidates")->Get<ScrollView>();
  };
  list()->SetVerticalPosition(0);
  Play("wait 0.5\ntap SitePopupDialog/Close\nuntil gone SitePopupDialog");
  Overlay(2).OpenSitePopup();
  Play("until visible SitePopupDialog/Candidates\nwait 0.5");
  EXPECT_EQ(list()->VerticalPosition(), 1);
}

// The heading of the site's own type heads its runners wherever the list is scrolled: it scrolls with them,
// and out of view with them, so that it never stands over the other runners.
TEST_F(SiteOverlay, ThePopupsTypeHeadingScrollsWithItsRunners) {
  for (const auto& runner : RunnersManager::Instance->Runners) {
    if (!RunnersManager::Instance->GetRunnerUserModel(runner->RunnerName))
      RunnersManager::Instance->UnlockRunner(runner->RunnerName, false, false);
  }
  Play("tap Site_1/Building\nuntil visible SitePopupDialog/Candidates\nwait 0.5");
  const Ref<Node> popup = ExpeditionSiteDialog::Instance->GetNode();
  const Ref<ScrollView> list = popup->FindDeep("Candidates")->Get<ScrollView>();
  const Ref<Node> heading = ExpeditionSiteDialog::Instance->TypeLabel->GetNode();
  const Ref<Node> firstCell = ExpeditionSiteDialog::Instance->TypeRunnersParent->Child(0);
  const auto gap = [&] { return ScreenRectOf(*heading).Min.y - ScreenRectOf(*firstCell).Max.y; };
  const float atTop = gap();
  EXPECT_TRUE(Tools::ScreenView().IsVisible(heading));
  for (const float position : {0.5f, 0.0f}) {
    SCOPED_TRACE(position);
    list->SetVerticalPosition(position);
    Play("wait 0.2");
    EXPECT_NEAR(gap(), atTop, 1);
  }
  EXPECT_FALSE(Tools::ScreenView().IsVisible(heading));
}

// The popup stands as tall as the screen leaves it, so a taller screen shows more rows of runners whole
// before the list has to be scrolled: three at 9:21, where it showed two as at 9:16.
TEST_F(SiteOverlay, ATallerScreenShowsMoreRowsOfThePopupsRunners) {
  for (const auto& runner : RunnersManager::Instance->Runners) {
    if (!RunnersManager::Instance->GetRunnerUserModel(runner->RunnerName))
      RunnersManager::Instance->UnlockRunner(runner->RunnerName, false, false);
  }
  for (const auto& [height, rows] : {std::pair(960.0f, 2), std::pair(1260.0f, 3)}) {
    SCOPED_TRACE(height);
    Screen::Resize({540, height});
    Play("tap Site_1/Building\nuntil visible SitePopupDialog/Candidates\nwait 0.5");
    const Ref<Node> list = ExpeditionSiteDialog::Instance->GetNode()->FindDeep("Candidates");
    const Rect view = ScreenRectOf(*list);
    std::set<float> whole;
    for (const auto& cell : list->GetAllInChildren<ExpeditionRunnerGridItem>()) {
      const Rect shown = ScreenRectOf(*cell->GetNode());
      if (shown.Min.y >= view.Min.y && shown.Max.y <= view.Max.y) whole.insert(std::round(shown.Min.y));
    }
    EXPECT_EQ(Count(whole), rows);
    Play("tap SitePopupDialog/Close\nuntil gone SitePopupDialog");
  }
}

// A double tap on a runner's card seats that runner: the second tap presses nothing of the card that the
// list, closing up, brings under the finger, whether the runner seated stood first in it or came after
// another.
TEST_F(SiteOverlay, ADoubleTapOnARunnersCardSeatsThatRunner) {
  RunnersManager::Instance->UnlockRunner("Odo_Quill", false, false);
  Play("tap Site_1/Building\nuntil enabled OfType/Wren_Tallow");
  const ExpeditionSiteDialog& popup = *ExpeditionSiteDialog::Instance;
  const std::vector<std::string> order = CellsOf(popup.TypeRunnersParent);
  ASSERT_THAT(order, testing::ElementsAre(testing::_, testing::_, ""));
  for (const std::string& runner : {order[0], order[1], order[0]}) {
    SCOPED_TRACE(runner);
    Play(fmt::format("tap twice OfType/{}\nwait 1", runner));
    EXPECT_EQ(ExpeditionSitesManager::Instance->GetRunnerAssigned(Site(1).Generator), runner);
  }
}

TEST_F(SiteOverlay, ASiteTypeCellCallsBackOnceWithBothIcons) {
  const auto cell = MainCanvas::Instance->UIPool->Take<SiteTypeGridItem>("SiteTypeGridItem",
                                                                         MainCanvas::Instance->GetNode());
  int calls = 0;
  cell->Populate(Site(3).Generator, *cell, [&] { ++calls; });
  Play("wait 0.5");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cell->SiteIcon->GetSprite(), Assets::Get<Sprite>("Specialties/specialty_icon_5"));
  EXPECT_EQ(cell->TypeIcon->GetSprite(), Assets::Get<Sprite>("Types/icon_type_3"));
}

}  // namespace
}  // namespace Zund

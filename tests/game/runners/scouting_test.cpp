#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/backend/zund_transactions.h"
#include "game/expeditions/bars/idle_scene_top_dialog.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/idle/widgets/balance_labels.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/scouting/runners_scouting_dialog.h"
#include "game/runners/scouting/runners_scouting_floor_section_grid_item.h"
#include "game/runners/scouting/runners_scouting_quest_grid_item.h"
#include "game/runners/scouting/scouting_board.h"
#include "game/runners/scouting/scouting_party.h"
#include "game/shell/help/tooltip_controller.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

constexpr const char* MAIN = "MainGame";

class ScoutingTest : public GameTest {
 protected:
  // Two floors, of rare and of legendary chests, and four quests of an hour that pay 7 hard, each for a
  // runner of 1 star and one of 2, a Clever and a Brave one, unless they are asked otherwise.
  void Arrive(std::string_view stars = "[1, 2]", std::string_view types = "[1, 3]") {
    WriteContent("tables/scouting_doors.json", R"([{"FLoor": 1, "Rare": 1}, {"FLoor": 2, "Legendary": 5}])");
    std::vector<std::string> quests;
    for (const char* stem : {"parrot", "stile", "cave", "tide"}) {
      quests.push_back(fmt::format(
          R"({{"Id": "1_{}", "Expedition": 1, "Duration": 3600, "RequiredStars": {}, "RequiredTypes": {}}})",
          stem, stars, types));
    }
    WriteContent("tables/scouting_quests.json", "[" + Text::Join(quests, ",") + "]");
    WriteContent(
        "tables/scouting_quests_rewards.json",
        R"([{"Expedition": 1, "Weight": 1, "Reward": {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 7}}, {"Expedition": 1}])");
    Play("include common/arrive.play");
  }
  // The quests' offers are then Pip (heroic) and Bram (brave) of tier 2, and Wren (clever) of tier 1.
  void ArriveWithPipAndBramAtTier2(std::string_view stars = "[1, 2]", std::string_view types = "[1, 3]") {
    Arrive(stars, types);
    Give("token_Pip_Barley", 10);
    Give("token_Bram_Cobble", 10);
    ASSERT_TRUE(RunnersManager::Instance->TierUp("Pip_Barley") &&
                RunnersManager::Instance->TierUp("Bram_Cobble"));
    OpenTab();
  }
  void OpenTab() { Play("tap BottomBar/Runners\ntap ScoutingTab\nuntil visible RunnersScoutingDialog"); }
  static void Give(const std::string& item, int amount) {
    ItemTransaction(item, amount).ApplyTransaction("", false);
    RunnersManager::Instance->ClearRewardedRunners();
  }
  static int Floor() { return PlayerManager::Instance->GetCounter(ScoutingKeys::FLOOR, MAIN, 1); }
  static int Hard() { return PlayerManager::Instance->GetCurrencyBalance("hard", MAIN); }
  static std::string SoftShown() { return IdleSceneTopDialog::Instance->SoftLabel->Get<Label>()->GetText(); }
  static std::string SoftBalanceText() {
    return FormatHelper::FormatNumber(PlayerManager::Instance->GetCurrencyBalance("soft", MAIN),
                                      IdleSceneTopDialog::Instance->SoftLabel->NumberFormatterName);
  }
};

TEST_F(ScoutingTest, APickSpendsAKeyAndStoresItsChestTogetherWithTheNextFloor) {
  Arrive();
  RunnersManager& roster = *RunnersManager::Instance;
  bool opened = false;
  RarityType chest{};
  EXPECT_FALSE(roster.TryPickAScoutingDoor(opened, chest));
  Give(ScoutingKeys::DOOR_KEY_ITEM, 302);
  ASSERT_TRUE(roster.TryPickAScoutingDoor(opened, chest));
  EXPECT_THAT(roster.GetScoutingBag(), testing::ElementsAre(2));
  EXPECT_EQ(Floor(), 2);

  for (int pick = 0; pick < 300; ++pick) roster.TryPickAScoutingDoor(opened, chest);
  EXPECT_NEAR(std::ranges::count(roster.GetScoutingBag(), 4), 99, 25);
  EXPECT_EQ(Floor(), 2);
  EXPECT_EQ(PlayerManager::Instance->GetItemBalance(ScoutingKeys::DOOR_KEY_ITEM, MAIN), 1);
}

TEST_F(ScoutingTest, RefillingTheTabWhileADoorOpensLeavesOneWorkingFloor) {
  Arrive();
  Give(ScoutingKeys::DOOR_KEY_ITEM, 1);
  OpenTab();
  Play(R"(expect text Luck/Text 33%
          tap Door2
          tap RunnersTab
          tap ScoutingTab
          wait 4
          expect text Floors/Floor "Floor 2"
          tap Door1
          until text TooltipController/Text "You need a key. Tasks and scouting quests give them."
          wait 0.3
          expect tidy
          tap Bag
          until visible RunnersScoutingBagPopupDialog/Icon
          expect gone RunnersScoutingBagPopupDialog/Amount)");
}

// What the door game's numbers mean and what a door just did is said on the screen: the chest flies in front
// of the balances to the bag, a note names it, and the bag names what it holds.
TEST_F(ScoutingTest, TheChestOfAnOpenedDoorIsSeenToReachTheBagWhichNamesWhatItHolds) {
  Arrive();
  Give(ScoutingKeys::DOOR_KEY_ITEM, 2);
  OpenTab();
  // The luck that the pill shows on Floor 1 counts from Floor 2 on, as its tip says.
  Play(R"(expect text Luck/Text 33%
          tap Luck
          until text TooltipController/Text "The chance that a door opens above Floor 1. On Floor 1, every door opens."
          wait 0.5
          tap Door1
          wait 1.6)");
  const Ref<Node> tab = RunnersScoutingDialog::Instance->GetNode();
  const Ref<Node> chest = tab->FindDeep("Chest");
  ASSERT_TRUE(chest && chest->IsActiveInHierarchy());
  const CanvasContents contents(*Canvas::RootOf(*tab));
  const auto drawn = [&](const Ref<Node>& node) {
    return std::ranges::find(contents.Items(), node.Get(), &CanvasContents::Item::Holder) -
           contents.Items().begin();
  };
  EXPECT_GT(drawn(chest), drawn(RunnersScoutingDialog::Instance->RewardBagIcon));
  EXPECT_GT(drawn(chest), drawn(tab->FindDeep("Luck/Text")));
  Play(R"(expect gone Bag/Count
          until text TooltipController/Text "Rare Chest into the bag!"
          expect text Bag/Count 1
          wait 0.9
          expect text Floors/Floor "Floor 2"
          expect visible TooltipController/Tooltip)");
  // Below the bag, clear of the title of the floor that comes in and of the keys and the luck beside it.
  const Rect note = ScreenRectOf(*TooltipController::Instance->Box());
  for (const Ref<Node>& clear : {tab->FindDeep("Floors")->FindDeep("Floor"), tab->FindDeep("Keys"),
                                 tab->FindDeep("Luck"), tab->FindDeep("Bag")})
    EXPECT_FALSE(note.Overlaps(ScreenRectOf(*clear))) << clear->Path();
  // It hangs over the last door, so it has gone by the time the new floor takes a pick.
  const auto floors = [] { return Scenes::FindAll<RunnersScoutingFloorSectionGridItem>(); };
  RunUntil([&] { return floors().size() == 1 && floors().front()->TakesPicks(); }, 5);
  EXPECT_FALSE(TooltipController::Instance->Box()->IsActiveInHierarchy());
  Play("expect tidy");
  Play(R"(wait 1
          tap Bag
          until visible RunnersScoutingBagPopupDialog/Icon
          until visible RunnersScoutingBagGridItem/Content/Name
          expect text RunnersScoutingBagGridItem/Content/Name "Rare Chest")");
}

TEST_F(ScoutingTest, AShutDoorPaysEveryChestOfTheBagAndStartsOverOnFloorOne) {
  Arrive();
  PlayerManager& player = *PlayerManager::Instance;
  player.SetPlayerData(ScoutingKeys::BAG, std::string("[1,3,1]"), MAIN);
  player.SetCounter(ScoutingKeys::FLOOR, 2, MAIN);
  OpenTab();
  Play(R"(tap Bag
          until visible RunnersScoutingBagPopupDialog/RunnersScoutingBagGridItem[1]/Icon
          expect text RunnersScoutingBagPopupDialog/RunnersScoutingBagGridItem[0]/Amount x2
          expect gone RunnersScoutingBagPopupDialog/RunnersScoutingBagGridItem[1]/Amount
          tap RunnersScoutingBagPopupDialog/Close
          until gone RunnersScoutingBagPopupDialog)");

  const int soft = player.GetCurrencyBalance("soft", MAIN);
  Play("remember TopBar/Soft/Text");
  RunnersScoutingDialog::Instance->GameOver();
  EXPECT_GT(player.GetCurrencyBalance("soft", MAIN), soft) << "The chests were opened at once";
  EXPECT_EQ(Floor(), 1);
  EXPECT_THAT(RunnersManager::Instance->GetScoutingBag(), testing::IsEmpty());
  EXPECT_FALSE(player.GetFlag(ScoutingKeys::ACTIVE, MAIN, true));
  // The counter waits for the bag to be opened and its goods shown.
  Play(R"(until text Payout/Floor "Floor 2"
          expect unchanged TopBar/Soft/Text
          tap OpenPayout
          until visible RewardBackdrop
          expect unchanged TopBar/Soft/Text
          tap through RewardBackdrop
          until visible GameOver/Explore
          wait 0.6
          expect changed TopBar/Soft/Text)");
  EXPECT_EQ(SoftShown(), SoftBalanceText());
  // The title still names the floor on which the climb ended, also once the game has been left, until the
  // next climb starts on Floor 1.
  Play(R"(expect text GameOver/Floor "Floor 2"
          expect tidy
          relaunch
          until visible ExpeditionDialog/Overlays)");
  OpenTab();
  Play(R"(until visible GameOver/Explore
          expect text GameOver/Floor "Floor 2"
          tap GameOver/Explore
          until text Floors/Floor "Floor 1"
          expect gone GameOver/Floor)");
}

TEST_F(ScoutingTest, StartedQuestsSurviveRefreshesAndExpeditionsAndPayOnceWhenDue) {
  Arrive();
  ScoutingBoard board;
  board.RefreshQuestList();
  ASSERT_TRUE(board.StartQuest("1_cave", {"Wren_Tallow"}));
  board.RefreshQuestList();
  EXPECT_EQ(board.Quests().size(), 4u) << "Only three are left to deal";
  EXPECT_THAT(board.BusyRunners(), testing::ElementsAre("Wren_Tallow"));
  EXPECT_FALSE(board.CompleteQuest("1_cave"));
  EXPECT_FALSE(board.CompleteQuest("1_tide"));

  Game.Away(3600);
  ExpeditionsManager::Instance->CurrentExpedition = 2;
  EXPECT_FALSE(board.LoadAssignedQuests());
  EXPECT_EQ(board.Quests().size(), 1u);
  EXPECT_THAT(board.BusyRunners(), testing::IsEmpty());
  const int before = Hard();
  EXPECT_TRUE(board.CompleteQuest("1_cave"));
  EXPECT_FALSE(board.CompleteQuest("1_cave"));
  EXPECT_EQ(Hard(), before + 7);
}

// A quest that names the runners sent on it was started, even when its start cannot be read: it runs
// again from the load, with its runners busy, and pays when due, rather than go with the next refresh.
TEST_F(ScoutingTest, ASentQuestWhoseStartCannotBeReadRunsAgainAndIsReported) {
  Arrive();
  const std::pair<const char*, bool> starts[] = {{R"("StartedAt": 1772452000)", false},
                                                 {R"("StartTime": "an hour ago")", true}};
  for (const auto& [start, damaged] : starts) {
    SCOPED_TRACE(start);
    PlayerManager::Instance->SetPlayerData(
        "assigned_scouting_quests",
        fmt::format(
            R"([{{"Id": "1_cave", "Expedition": 1, "Duration": 3600, "RequiredStars": [1], {}, "AssignedRunners": ["Wren_Tallow"], "Reward": {{"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 7}}}}])",
            start),
        MAIN);
    ScoutingBoard board;
    board.LoadAssignedQuests();
    if (damaged) ExpectError("cannot be read in full");
    ExpectError("1_cave\" was sent with Wren_Tallow, but its start cannot be read");
    board.RefreshQuestList();
    ASSERT_EQ(board.Quests().size(), 4u);
    EXPECT_THAT(board.BusyRunners(), testing::ElementsAre("Wren_Tallow"));
    EXPECT_FALSE(board.CompleteQuest("1_cave"));
    Game.Away(3600);
    ScoutingBoard reloaded;
    reloaded.LoadAssignedQuests();
    const int before = Hard();
    EXPECT_TRUE(reloaded.CompleteQuest("1_cave"));
    EXPECT_EQ(Hard(), before + 7);
  }
}

TEST_F(ScoutingTest, ACardShowsTheFirstLayerOfATokenAndTheDefaultPictureForGear) {
  Arrive();
  ScoutingBoard board;
  board.RefreshQuestList();
  board.Quests()[0]->Reward = std::make_shared<ZundItemTransaction>("token_Pip_Barley", 1);
  board.Quests()[1]->Reward = std::make_shared<ZundItemTransaction>("pickaxe", 1);
  board.SaveAssignedQuests();
  OpenTab();
  Play("wait 0.2");
  const auto cards =
      RunnersScoutingDialog::Instance->GetNode()->GetAllInChildren<RunnersScoutingQuestGridItem>();
  const auto picture = [&](int card) {
    return cards.at(card)->GetNode()->FindDeep("Reward/Icon")->Get<Image>()->GetSprite()->Name();
  };
  EXPECT_EQ(picture(0), "Pip_Barley_icon");
  EXPECT_EQ(picture(1), "default");
}

// As the shop and the scouting bag draw them.
TEST_F(ScoutingTest, AQuestThatPaysAChestShowsTheChestOfItsRarityOnItsCardAndItsSheet) {
  Arrive();
  ScoutingBoard board;
  board.RefreshQuestList();
  const std::vector<std::string> chests = {"chest_common", "chest_rare", "chest_epic", "chest_legendary"};
  for (int i = 0; i < Count(chests); ++i)
    board.Quests()[i]->Reward = std::make_shared<ZundItemTransaction>(chests[i], 1);
  board.SaveAssignedQuests();
  OpenTab();
  Play("wait 0.2");
  const auto cards =
      RunnersScoutingDialog::Instance->GetNode()->GetAllInChildren<RunnersScoutingQuestGridItem>();
  const auto picture = [](const Node& shown) {
    return shown.FindDeep("Reward/Icon")->Get<Image>()->GetSprite()->Name();
  };
  for (int i = 0; i < Count(chests); ++i) EXPECT_EQ(picture(*cards.at(i)->GetNode()), "icons_" + chests[i]);
  Play(R"(tap RunnersScoutingQuestGridItem[1]/Send
          until visible RunnersScoutingQuestDialog/Reward/Icon
          expect text RunnersScoutingQuestDialog/Pays Pays Rare Chest)");
  EXPECT_EQ(picture(*MainCanvas::Instance->GetNode()->FindDeep("RunnersScoutingQuestDialog")),
            "icons_chest_rare");
}

TEST_F(ScoutingTest, TheSheetOfAQuestShowsTheAmountOfItsRewardAsItsCardDoes) {
  Arrive();
  OpenTab();
  Play(R"(expect text RunnersScoutingQuestGridItem[0]/Amount 7
          tap RunnersScoutingQuestGridItem[0]/Send
          until visible RunnersScoutingQuestDialog/Reward/Icon
          expect text RunnersScoutingQuestDialog/Reward/Amount 7)");
}

TEST_F(ScoutingTest, ACardAndTheSheetOfAQuestNameWhatItPays) {
  Arrive();
  ScoutingBoard board;
  board.RefreshQuestList();
  board.Quests()[1]->Reward = std::make_shared<ZundItemTransaction>(ScoutingKeys::DOOR_KEY_ITEM, 2);
  board.Quests()[2]->Reward = std::make_shared<CurrencyTransaction>("gear_currency", 40);
  board.SaveAssignedQuests();
  OpenTab();
  Play(R"(expect text RunnersScoutingQuestGridItem[0]/Pays Pays 7 Gems
          expect text RunnersScoutingQuestGridItem[1]/Pays Pays 2 Scouting Keys
          expect text RunnersScoutingQuestGridItem[2]/Pays Pays 40 Cogs
          tap RunnersScoutingQuestGridItem[1]/Send
          until visible RunnersScoutingQuestDialog/Reward/Icon
          expect text RunnersScoutingQuestDialog/Pays Pays 2 Scouting Keys)");
}

// Scrolls that a multiplier raises are shown as the reward cards show them: what the quest was dealt with
// under its picture and in its caption, with the bonus beside, and the two together paid.
TEST_F(ScoutingTest, TheScrollsOfAQuestAgreeUnderItsPictureAndInItsCaptionAndArePaid) {
  Arrive();
  GameplayModifiersManager::Instance->ApplyGameplayModifier(FromJson<std::shared_ptr<GameplayModifierModel>>(
      R"({"$type": "SoftCurrencyMultiplier", "Multiplier": 1.5})"));
  ScoutingBoard board;
  board.RefreshQuestList();
  board.Quests()[0]->Reward = std::make_shared<ZundCurrencyTransaction>("soft", 500);
  board.SaveAssignedQuests();
  OpenTab();
  Play(R"(expect text RunnersScoutingQuestGridItem[0]/Amount 500
          expect text RunnersScoutingQuestGridItem[0]/Pays Pays 500<color=#00BB00> +250</color> Scrolls
          tap RunnersScoutingQuestGridItem[0]/Send
          until visible RunnersScoutingQuestDialog/Reward/Icon
          expect text RunnersScoutingQuestDialog/Reward/Amount 500
          expect text RunnersScoutingQuestDialog/Pays Pays 500<color=#00BB00> +250</color> Scrolls)");
  ScoutingBoard sent;
  ASSERT_TRUE(sent.LoadAssignedQuests());
  const std::string id = sent.Quests()[0]->Id;
  ASSERT_TRUE(sent.StartQuest(id, {"Wren_Tallow"}));
  Game.Away(3600);
  const int before = PlayerManager::Instance->GetCurrencyBalance("soft", MAIN);
  ASSERT_TRUE(sent.CompleteQuest(id));
  EXPECT_EQ(PlayerManager::Instance->GetCurrencyBalance("soft", MAIN), before + 750);
}

TEST_F(ScoutingTest, AQuestNeedsEverySlotFilledAndEveryTypeCovered) {
  ArriveWithPipAndBramAtTier2();
  // The offers are Pip (heroic), Bram (brave) and Wren (clever, of tier 1).
  Play(R"(tap RunnersScoutingQuestGridItem[0]/Send
          tap Offers/FamilyRunnerGridItem[0]
          tap Offers/FamilyRunnerGridItem[2]
          tap Offers/FamilyRunnerGridItem[1]
          expect disabled RunnersScoutingQuestDialog/Send
          tap Slots/FamilyRunnerGridItem[0]
          tap Offers/FamilyRunnerGridItem[1]
          tap RunnersScoutingQuestDialog/Send
          until gone RunnersScoutingQuestDialog
          expect disabled RunnersScoutingQuestGridItem[0]/Claim
          tap RunnersScoutingQuestGridItem[1]/Send
          until visible Offers/FamilyRunnerGridItem[0]
          expect gone Offers/FamilyRunnerGridItem[1])");
}

TEST_F(ScoutingTest, ASheetThatCannotBeSentSaysWhatIsMissing) {
  // Wren alone, clever, for a quest of two that needs a brave runner too.
  Arrive();
  OpenTab();
  Play(R"(tap RunnersScoutingQuestGridItem[0]/Send
          until visible Offers/FamilyRunnerGridItem[0]
          expect text RunnersScoutingQuestDialog/Choose You have no Brave runner yet. You have too few runners for this quest.
          wait 1
          back
          until gone RunnersScoutingQuestDialog)");
  Give("token_Pip_Barley", 10);
  Give("token_Bram_Cobble", 10);
  ASSERT_TRUE(RunnersManager::Instance->TierUp("Pip_Barley") &&
              RunnersManager::Instance->TierUp("Bram_Cobble"));
  // Pip (heroic) and Wren (clever) fill both slots and leave the brave runner out.
  Play(R"(tap RunnersScoutingQuestGridItem[0]/Send
          until visible Offers/FamilyRunnerGridItem[2]
          expect text RunnersScoutingQuestDialog/Choose Choose a Clever and a Brave runner.
          tap Offers/FamilyRunnerGridItem[0]
          expect text RunnersScoutingQuestDialog/Choose Take Pip Barley out to make room for a Clever and a Brave runner.
          tap Offers/FamilyRunnerGridItem[2]
          expect text RunnersScoutingQuestDialog/Choose Take Pip Barley out to make room for a Brave runner.
          expect tidy
          tap Slots/FamilyRunnerGridItem[0]
          expect text RunnersScoutingQuestDialog/Choose Choose a Brave runner.
          tap Offers/FamilyRunnerGridItem[1]
          expect enabled RunnersScoutingQuestDialog/Send
          expect text RunnersScoutingQuestDialog/Choose Your party is ready. Send them off!)");
}

TEST_F(ScoutingTest, ATapOnATypeThatAQuestNeedsNamesIt) {
  Arrive();
  OpenTab();
  Play(R"(tap RunnersScoutingQuestGridItem[0]/Send
          until visible Offers/FamilyRunnerGridItem[0]
          tap Types/RunnersScoutingQuestTypeGridItem[1]
          until text TooltipController/Text "This quest needs a Brave runner."
          wait 0.3
          expect tidy
          tap Types/RunnersScoutingQuestTypeGridItem[0]
          until text TooltipController/Text "This quest needs a Clever runner.")");
}

TEST_F(ScoutingTest, OnlyAChosenRunnerIsTickedAndOneThatFitsNoOpenSlotIsFaded) {
  ArriveWithPipAndBramAtTier2();
  // Pip and Bram, of tier 2, fill both slots, after which Wren, of tier 1, fits none.
  Play(R"(tap RunnersScoutingQuestGridItem[0]/Send
          until visible Offers/FamilyRunnerGridItem[2]
          expect gone Offers/FamilyRunnerGridItem[0]/Tick
          expect gone Offers/FamilyRunnerGridItem[2]/Tick
          expect gone Offers/FamilyRunnerGridItem[0]/Cover
          expect gone Offers/FamilyRunnerGridItem[2]/Dim
          tap Offers/FamilyRunnerGridItem[0]
          expect visible Offers/FamilyRunnerGridItem[0]/Cover/Shade/Chosen
          expect gone Offers/FamilyRunnerGridItem[1]/Tick
          expect gone Offers/FamilyRunnerGridItem[2]/Dim
          tap Offers/FamilyRunnerGridItem[1]
          expect visible Offers/FamilyRunnerGridItem[2]/Dim
          expect gone Offers/FamilyRunnerGridItem[0]/Dim
          expect gone Offers/FamilyRunnerGridItem[2]/Tick
          expect tidy
          tap Offers/FamilyRunnerGridItem[1]/Cover
          expect gone Offers/FamilyRunnerGridItem[1]/Cover
          expect gone Offers/FamilyRunnerGridItem[2]/Dim)");
}

// A chosen runner is ticked only where she counts: she brings a type that the quest needs, or the party
// already has every type. On the mid-game save, the first quest wants one Clever runner: Pip, heroic, is
// faded among the offers, and chosen all the same, she is not ticked.
TEST_F(ScoutingTest, ARunnerOfATypeThatIsNotNeededIsFadedAndIfChosenNotTicked) {
  Play(R"(include common/midgame.play
          tap BottomBar/Runners
          tap ScoutingTab
          tap RunnersScoutingQuestGridItem[0]/Send
          until visible Offers/FamilyRunnerGridItem[1]
          expect text RunnersScoutingQuestDialog/Choose Choose a Clever runner.
          expect gone Offers/FamilyRunnerGridItem[0]/Dim
          expect visible Offers/FamilyRunnerGridItem[1]/Dim
          tap Offers/FamilyRunnerGridItem[1]
          expect visible Slots/FamilyRunnerGridItem[0]/Portrait/Icon
          expect gone Slots/FamilyRunnerGridItem[0]/Tick
          expect disabled RunnersScoutingQuestDialog/Send
          tap Slots/FamilyRunnerGridItem[0]
          tap Offers/FamilyRunnerGridItem[0]
          expect visible Slots/FamilyRunnerGridItem[0]/Tick
          expect enabled RunnersScoutingQuestDialog/Send)");
}

// Of a quest of two for a Clever and a Brave runner: Pip, heroic, counts once the two types are in.
TEST_F(ScoutingTest, ARunnerWhoBringsNoNeededTypeIsTickedOnceThePartyHasEveryType) {
  ArriveWithPipAndBramAtTier2();
  Play(R"(tap RunnersScoutingQuestGridItem[0]/Send
          until visible Offers/FamilyRunnerGridItem[2]
          tap Offers/FamilyRunnerGridItem[0]
          expect gone Slots/FamilyRunnerGridItem[0]/Tick
          tap Offers/FamilyRunnerGridItem[2]
          expect gone Slots/FamilyRunnerGridItem[0]/Tick
          expect visible Slots/FamilyRunnerGridItem[1]/Tick
          tap Slots/FamilyRunnerGridItem[0]
          tap Offers/FamilyRunnerGridItem[1]
          expect visible Slots/FamilyRunnerGridItem[0]/Tick
          expect visible Slots/FamilyRunnerGridItem[1]/Tick
          expect enabled RunnersScoutingQuestDialog/Send)");
}

// A free runner who could not help the party go is faded, as one who fits no open place is, and can still be
// chosen: one of a type that the quest does not want, while every open place is wanted for a type still
// missing. Of a quest of two for a Clever runner: Pip and Bram may go along with Wren, but not in her place.
TEST_F(ScoutingTest, ARunnerWhoCannotHelpThePartyGoIsFadedButCanBeChosen) {
  ArriveWithPipAndBramAtTier2("[1, 1]", "[1]");
  Play(R"(tap RunnersScoutingQuestGridItem[0]/Send
          until visible Offers/FamilyRunnerGridItem[2]
          expect gone Offers/FamilyRunnerGridItem[0]/Dim
          expect gone Offers/FamilyRunnerGridItem[1]/Dim
          tap Offers/FamilyRunnerGridItem[0]
          expect visible Offers/FamilyRunnerGridItem[1]/Dim
          expect gone Offers/FamilyRunnerGridItem[2]/Dim
          tap Offers/FamilyRunnerGridItem[1]
          expect visible Slots/FamilyRunnerGridItem[1]/Portrait/Icon
          expect disabled RunnersScoutingQuestDialog/Send
          tap Slots/FamilyRunnerGridItem[1]
          tap Offers/FamilyRunnerGridItem[2]
          expect enabled RunnersScoutingQuestDialog/Send)");
}

// A quick double tap on a runner picks her once, wherever on her card it lands, and one on her picked face
// drops her once: the face of a picked runner is a control of its own, which the second tap finds has just
// come up under it. A tap a moment later drops her.
TEST_F(ScoutingTest, ADoubleTapOnARunnerPicksHerOnceAndOneOnHerPickedFaceDropsHerOnce) {
  ArriveWithPipAndBramAtTier2();
  Play("tap RunnersScoutingQuestGridItem[0]/Send\nuntil visible Offers/FamilyRunnerGridItem[2]");
  const std::string picked = R"(expect visible Offers/FamilyRunnerGridItem[0]/Cover/Shade/Chosen
                                expect visible Slots/FamilyRunnerGridItem[0])";
  const std::string dropped = R"(expect gone Offers/FamilyRunnerGridItem[0]/Cover
                                 expect gone Slots/FamilyRunnerGridItem[0])";
  for (const char* spot : {"", "/TierIndicator", "/Portrait"}) {
    SCOPED_TRACE(spot);
    Play(fmt::format("tap twice Offers/FamilyRunnerGridItem[0]{}\nwait 1\n{}", spot, picked));
    Play("tap twice Offers/FamilyRunnerGridItem[0]/Cover\nwait 1\n" + dropped);
  }
  Play("tap Offers/FamilyRunnerGridItem[0]\n" + picked + "\ntap Offers/FamilyRunnerGridItem[0]/Cover\n" +
       dropped);
}

// What a quest's sheet says while it cannot be sent: the whole reason, and what to do where a choice mends
// it.
TEST_F(ScoutingTest, TheSheetSaysTrulyWhatAPartyStillNeedsOrWhyItCannotGo) {
  Arrive();
  using enum RunnerType;
  const PartyRunner wren{CLEVER, 3, "Wren_Tallow"};
  const PartyRunner pip{HEROIC, 1, "Pip_Barley"};
  const PartyRunner marta{HEROIC, 1, "Marta_Crumb"};
  const PartyRunner bram{BRAVE, 1, "Bram_Cobble"};
  const PartyRunner ada{BRAVE, 1, "Ada"};
  const PartyRunner odo{CLEVER, 3, "Odo_Quill"};
  const PartyRunner pip3{HEROIC, 3, "Pip_Barley"};
  const PartyRunner bram3{BRAVE, 3, "Bram_Cobble"};
  struct Case {
    std::vector<PartyRunner> Free;
    std::vector<PartyRunner> Away;
    std::vector<PartyChoice> Chosen;
    std::vector<int> Open;
    std::vector<int> Places;
    std::vector<RunnerType> Types;
    std::string Says;
  };
  const std::vector<Case> cases = {
      // A quest for a Clever and a Heroic runner of 2 and 1 stars, before and after a Brave runner is chosen.
      {{wren, marta, bram}, {}, {}, {2, 1}, {2, 1}, {CLEVER, HEROIC}, "Choose a Clever and a Heroic runner."},
      {{wren, marta, bram},
       {},
       {{"Bram_Cobble", 1}},
       {2},
       {2, 1},
       {CLEVER, HEROIC},
       "Take Bram Cobble out to make room for a Heroic runner."},
      {{wren, marta, bram},
       {},
       {{"Bram_Cobble", 1}, {"Wren_Tallow", 2}},
       {},
       {2, 1},
       {CLEVER, HEROIC},
       "Take Bram Cobble out to make room for a Heroic runner."},
      {{wren, marta, bram},
       {},
       {{"Wren_Tallow", 2}, {"Marta_Crumb", 1}},
       {},
       {2, 1},
       {CLEVER, HEROIC},
       "Your party is ready. Send them off!"},
      // Of two chosen runners who both keep a place from the types, the one chosen last is named.
      {{wren, {CLEVER, 2, "Odo_Quill"}, pip, bram},
       {},
       {{"Wren_Tallow", 2}, {"Odo_Quill", 1}},
       {1},
       {2, 1, 1},
       {CLEVER, HEROIC, BRAVE},
       "Take Odo Quill out to make room for a Heroic and a Brave runner."},
      // Once the types are in, the places are left.
      {{wren, marta, bram},
       {},
       {{"Wren_Tallow", 1}},
       {1, 1},
       {1, 1, 1},
       {CLEVER},
       "Choose a runner for each empty place."},
      // A runner who has the stars but is away is named as away, with every type that is.
      {{bram, ada},
       {wren, pip},
       {},
       {1, 1, 1},
       {1, 1, 1},
       {CLEVER, HEROIC, BRAVE},
       "Your Clever and Heroic runners are away scouting."},
      {{bram, ada, pip},
       {wren, {HEROIC, 2, "Marta_Crumb"}},
       {},
       {2},
       {2},
       {HEROIC},
       "Your Heroic runners with enough stars are away scouting."},
      // Two reasons, each told.
      {{wren, pip}, {}, {}, {2, 1}, {2, 1}, {CLEVER, BRAVE}, "You have no Brave runner yet."},
      {{pip, marta},
       {},
       {},
       {2, 1},
       {2, 1},
       {HEROIC, BRAVE},
       "You have no Brave runner yet. None of your free runners has 2 stars."},
      {{pip, wren}, {}, {}, {3, 3}, {3, 3}, {}, "Too few of your free runners have 3 stars."},
      // Where one more runner would let the party go, what she lacks: the stars, and the types that could
      // bring them, as the runners chosen leave her to be.
      {{pip, marta}, {}, {}, {4}, {4}, {HEROIC}, "No free Heroic runner has 4 stars."},
      {{odo, pip3, bram3},
       {},
       {},
       {4, 3},
       {4, 3},
       {HEROIC, BRAVE},
       "No free Heroic or Brave runner has 4 stars."},
      {{odo, pip3, bram3},
       {},
       {{"Bram_Cobble", 3}},
       {4},
       {4, 3},
       {HEROIC, BRAVE},
       "No free Heroic runner has 4 stars."},
      {{{HEROIC, 5, "Marta_Crumb"}, pip3, bram, {CLEVER, 1, "Odo_Quill"}, {CLEVER, 1, "Wren_Tallow"}},
       {},
       {},
       {5, 3, 1},
       {5, 3, 1},
       {HEROIC, BRAVE, CLEVER},
       "No free Brave or Clever runner has 3 stars."},
      // Where it would take more, the types that lack them.
      {{wren, odo, {CLEVER, 3, "Sol"}, pip, bram},
       {},
       {},
       {3, 3, 3},
       {3, 3, 3},
       {CLEVER, HEROIC, BRAVE},
       "No Heroic or Brave runner has 3 stars."},
      {{pip}, {wren}, {}, {1, 1}, {1, 1}, {}, "Too few of your runners are free."},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(PartyShortfall(test.Free, test.Away, test.Chosen, test.Open, test.Places, test.Types),
              test.Says);
  }
}

}  // namespace
}  // namespace Zund

#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/backend/zund_transactions.h"
#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/map/map_dialog.h"
#include "game/expeditions/map/map_manager.h"
#include "game/expeditions/map/poi_expedition_dialog.h"
#include "game/expeditions/map/poi_grid_item.h"
#include "game/expeditions/map/poi_quest_dialog.h"
#include "game/expeditions/quests/quest_animations.h"
#include "game/expeditions/quests/quest_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

constexpr const char* MAIN = "MainGame";
// The expeditions that the map has a point for.
constexpr int ISLANDS = 16;

class MapTest : public GameTest {
 protected:
  // A player on the second island, who owns the first region's map.
  void ArriveWithMap() {
    Play("include common/arrive.play");
    PlayerManager::Instance->SetCounter("currentExpedition", 2, MAIN);
    Store("completedExpeditions", "[1]");
    Give("map_meadow", 1);
    Relaunch();
  }
  void Relaunch() {
    Play("relaunch\nuntil visible ExpeditionDialog/Site_1\nuntil gone LoadingScreen/Background");
  }
  void OpenMap() { Play("tap BottomBar/Map\nuntil visible MapDialog/Point2/Pointer"); }
  // At either shape of screen, empty and holding every quest item, the panel that the bag opens lies on the
  // screen and leaves the bag in its place, and it, with its ribbon and close button, which stand out of the
  // card, keeps off the player's pin, the marker that the pin stands on and the regions' names: the card may
  // reach over the end of a name's scroll, which a full satchel cannot always leave clear on a short screen,
  // but not over its words.
  void ExpectTheSatchelClearOfItsBagAndOfThePin() {
    ExpectTheSatchelClearAtBothShapes("empty");
    GiveEveryQuestItem();
    ExpectTheSatchelClearAtBothShapes("full");
  }
  static void GiveEveryQuestItem() {
    for (const char* item : {"sun_cog", "powder_keg", "frost_berries", "ice_fish", "fire_pepper"})
      Give(item, 2);
  }
  void ExpectTheSatchelClearAtBothShapes(std::string_view holds) {
    for (const float height : {960.0f, 1260.0f}) {
      SCOPED_TRACE(fmt::format("{} at 540x{}", holds, height));
      Game.Options.ScreenSize.y = height;
      Relaunch();
      Play("tap BottomBar/Map\nuntil visible MapDialog/Pointer\nwait 1.5");
      const Ref<Node> map = MapDialog::Instance->GetNode();
      const Rect bag = ScreenRectOf(*map->FindDeep("Satchel"));
      Play("tap Satchel\nwait 0.5\nexpect visible Inventory/Ribbon\nexpect tidy");
      EXPECT_EQ(ScreenRectOf(*map->FindDeep("Satchel")), bag);
      // What each part keeps clear of, by its name: the pin and its marker, and the names' scrolls, or, for
      // the card, where no place leaves them all in view, at least their words.
      std::vector<std::pair<std::string, Rect>> pins, scrolls, words;
      const Ref<Node> pointer = map->FindDeep("Pointer");
      for (const Ref<Node>& pin : {pointer, pointer->Parent()->Parent()->FindDeep("Marker")}) {
        if (pin && pin->IsActiveInHierarchy()) pins.emplace_back(pin->Path(), ScreenRectOf(*pin));
      }
      for (const char* region : {"Meadow", "Canyon", "Tundra"}) {
        const Ref<Node> name = map->FindDeep(fmt::format("Chart/{}/Name", region));
        if (!name || !name->IsActiveInHierarchy()) continue;
        scrolls.emplace_back(name->Path(), ScreenRectOf(*name));
        const Ref<Node> title = name->FindDeep("Title");
        const Rect fitted = title->Get<Label>()->FittedRect();
        const Vec2 one = LocalToScreen(*title, fitted.Min);
        const Vec2 other = LocalToScreen(*title, fitted.Max);
        words.emplace_back(title->Path(), Rect{glm::min(one, other), glm::max(one, other)});
      }
      const Rect screen = ScreenRectOf(*map);
      for (const char* part : {"Inventory", "Inventory/Ribbon", "Inventory/Close"}) {
        const Rect drawn = ScreenRectOf(*map->FindDeep(part));
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(drawn.Min, screen.Min)) &&
                    glm::all(glm::lessThanEqual(drawn.Max, screen.Max)))
            << part << " off the screen";
        std::vector<std::pair<std::string, Rect>> kept = pins;
        const auto& names = part == std::string_view("Inventory") ? words : scrolls;
        kept.insert(kept.end(), names.begin(), names.end());
        for (const auto& [path, rect] : kept) EXPECT_FALSE(drawn.Overlaps(rect)) << part << " over " << path;
      }
      Play("tap Satchel\nuntil gone Inventory/Ribbon");
      EXPECT_EQ(ScreenRectOf(*map->FindDeep("Satchel")), bag);
    }
  }
  // A player at the start of that island, with the maps that the islands before it gave.
  void ArriveAt(int island) {
    PlayerManager::Instance->SetCounter("currentExpedition", island, MAIN);
    std::string completed;
    for (int before = 1; before < island; ++before)
      completed += (before > 1 ? "," : "") + std::to_string(before);
    Store("completedExpeditions", "[" + completed + "]");
    for (const auto& [last, map] :
         {std::pair(1, "map_meadow"), std::pair(6, "map_canyon"), std::pair(11, "map_tundra")}) {
      if (island == last + 1) Give(map, 1);
    }
  }
  static void Store(const std::string& key, std::string text) {
    PlayerManager::Instance->SetPlayerData(key, text, MAIN);
  }
  static void Give(const std::string& item, int amount) {
    ItemTransaction(item, amount).ApplyTransaction("", false);
  }
  void Visit(int quest) {
    PanelsEvents::Show<POIQuestDialog>("POIQuestDialog", PanelBehavior::KeepActive,
                                       [quest](POIQuestDialog& dialog) {
                                         dialog.Populate(QuestManager::Instance->GetQuest(quest),
                                                         MapDialog::Instance->FindItem(100 + quest));
                                       });
    Game.Wait(0.2);
  }
  // Taps through whatever story or reward is on the screen.
  void TapUntil(const std::function<bool()>& done) {
    for (int taps = 0; taps < 100 && !done(); ++taps) Play("tap 270 820\nwait 0.5");
    ASSERT_TRUE(done());
  }
  static bool VisitIsOver() {
    return !POIQuestDialog::Instance->IsActiveInHierarchy() && !RewardsHelper::RewardActive();
  }
};

std::vector<int> Ids(const POIList& points) {
  std::vector<int> ids;
  for (const auto& point : points) ids.push_back(point->Id);
  return ids;
}

TEST_F(MapTest, TheChainRunsToTheNextLandmarkOrIsNone) {
  ArriveWithMap();
  MapManager& map = *MapManager::Instance;
  EXPECT_THAT(Ids(*map.GetPOIsUntilNextSpecial()), testing::ElementsAre(2, 3));
  EXPECT_THAT(Ids(map.GetAvailablePOIs(POIType::Expedition)), testing::ElementsAre(2));
  EXPECT_FALSE(map.HasMap("map_canyon"));

  map.GetPOI(3)->IsSpecial = false;
  for (const std::vector<int>& nexts : {std::vector<int>{}, std::vector<int>{2}}) {
    map.GetPOI(3)->Nexts = nexts;
    EXPECT_FALSE(map.GetPOIsUntilNextSpecial());
  }
  OpenMap();
}

TEST_F(MapTest, OnlyOwnedRegionsAndTheRevealedStretchAreShown) {
  ArriveWithMap();
  OpenMap();
  Play(R"(expect visible Point1/Pin
          expect visible Point3/Flag
          expect gone Point4/Marker
          expect gone Chart/Canyon)");
  MapDialog& map = *MapDialog::Instance;
  const Ref<Image> path = map.FindItem(2)->GetNode()->FindDeep("Path")->Get<Image>();
  map.Hideaths();
  EXPECT_EQ(path->FillAmount(), 0);
  map.EnablePaths();
  EXPECT_EQ(path->FillAmount(), 1);
  const size_t listed = std::exchange(map.POIGridItems, {map.FindItem(5)}).size();
  map.AddPOIs();
  EXPECT_EQ(map.POIGridItems.size(), listed);
}

TEST_F(MapTest, AfterALandmarkThePointerWaitsForTheRevealAndThenGlidesOn) {
  Play("include common/arrive.play");
  ExpeditionsManager::Instance->CompleteExpedition(
      [] { IdleSceneBottomDialog::Instance->ShowMapEvenIfLocked({}); });
  Play("tap ChestAnimation/Skip\ntap ChestAnimation/Tap\nuntil visible MapDialog/Pointer");
  const MapDialog& map = *MapDialog::Instance;
  const Ref<Node> pointer = map.GetNode()->FindDeep("Pointer");
  const auto distanceTo = [&](int point) {
    return glm::distance(LocalToScreen(*pointer), LocalToScreen(*map.FindItem(point)->PointerPos));
  };
  const float wholeWay = distanceTo(2);

  // The back key, which on the map goes to the island, waits for the handover as the bar does.
  Play("back\nwait 0.8");
  EXPECT_LT(distanceTo(1), 1);
  Play("until visible Point2/Pointer 1\nexpect visible Point3/Flag\nwait 0.5");
  EXPECT_NEAR(distanceTo(2), wholeWay / 2, wholeWay / 4);
  Play("wait 0.6");
  EXPECT_LT(distanceTo(2), 1);
}

TEST_F(MapTest, WithNoPointForTheNextExpeditionTheHandoverStillGoesOn) {
  WriteContent("tables/POIs.json", R"([{"Id": 1, "Type": 1, "ReferencedId": 1}])");
  Play("include common/arrive.play");
  ExpeditionsManager::Instance->CompleteExpedition(
      [] { IdleSceneBottomDialog::Instance->ShowMapEvenIfLocked({}); });
  TapUntil([] { return ExpeditionsManager::Instance->GetJustCompleted() == 0; });
  EXPECT_EQ(ExpeditionsManager::Instance->CurrentExpedition, 2);
}

TEST_F(MapTest, AQuestStartsAtTheFirstVisitAndCompletesOnceItsItemsAreHeld) {
  ArriveWithMap();
  Give("powder_keg", 2);
  OpenMap();
  Visit(2);
  TapUntil(VisitIsOver);
  QuestManager& quests = *QuestManager::Instance;
  EXPECT_THAT(quests.ActiveQuests(), testing::ElementsAre(2));
  Play(R"(tap QuestGridItem
          until text Bubble/Amount 2/3
          until gone Bubble 6
          tap Satchel
          until text Inventory/Amount x2)");
  quests.CompleteQuest(2, {});
  EXPECT_FALSE(quests.IsQuestCompleded(2));

  Give("powder_keg", 2);
  Visit(2);
  EXPECT_FALSE(IdleSceneBottomDialog::Instance->IsEnabled);
  TapUntil(VisitIsOver);
  RunUntil([] { return MapDialog::Instance->FindItem(102)->GetNode()->Find("Pin")->IsActiveSelf(); });
  Play("expect gone QuestGridItem");
  EXPECT_TRUE(IdleSceneBottomDialog::Instance->IsEnabled);
  EXPECT_EQ(QuestManager::Holding("powder_keg"), 1);

  Visit(2);
  RunUntil(VisitIsOver);
  Relaunch();
  EXPECT_THAT(QuestManager::Instance->ActiveQuests(), testing::IsEmpty());
  EXPECT_TRUE(MapManager::Instance->IsCompleted(102));
}

// The satchel holds the quest items alone: the map that opens a region and the scouting keys are kept
// elsewhere, so a player who has only those finds the satchel empty, and its card closes by its own button.
TEST_F(MapTest, TheSatchelHoldsTheQuestItemsAndClosesByItsButton) {
  ArriveWithMap();
  Give("scouting_door_key", 2);
  OpenMap();
  Play(R"(tap Satchel
          wait 0.5
          expect visible Inventory/Empty
          expect gone Inventory/QuestItemGridItem
          expect tidy
          tap Inventory/Close
          until gone Inventory/Ribbon)");

  Give("powder_keg", 2);
  Relaunch();
  OpenMap();
  Play(R"(tap Satchel
          until text Inventory/Amount x2
          expect gone Inventory/Empty
          back
          until gone Inventory/Ribbon
          expect visible MapDialog)");
}

// A quick double tap on the bag opens the satchel once, and another shuts it once; taps a moment apart each
// switch it, also after the satchel was shut by its own button or the back key.
TEST_F(MapTest, ADoubleTapOnTheBagSwitchesTheSatchelOnce) {
  ArriveWithMap();
  OpenMap();
  const std::string open = "wait 1\nexpect visible Inventory/Ribbon";
  const std::string shut = "wait 1\nexpect gone Inventory/Ribbon";
  Play("tap twice Satchel\n" + open + "\ntap twice Satchel\n" + shut);
  Play("tap Satchel\n" + open + "\ntap Satchel\n" + shut);
  for (const char* close : {"tap Inventory/Close", "back"}) {
    SCOPED_TRACE(close);
    Play(fmt::format("tap Satchel\n{}\n{}\n{}\ntap Satchel\n{}", open, close, shut, open));
    Play("tap Satchel\n" + shut);
  }
}

// A quick double tap on a quest's icon opens its bubble once, and another shuts it once; taps a moment apart
// each switch it, also after the bubble closed by itself or by the back key.
TEST_F(MapTest, ADoubleTapOnAQuestSwitchesItsBubbleOnce) {
  ArriveWithMap();
  OpenMap();
  Visit(2);
  TapUntil(VisitIsOver);
  const std::string open = "wait 0.5\nexpect visible Bubble/Amount";
  const std::string shut = "wait 0.5\nexpect gone Bubble/Amount";
  Play("tap twice QuestGridItem\n" + open + "\ntap twice QuestGridItem\n" + shut);
  Play("tap QuestGridItem\n" + open + "\ntap QuestGridItem\n" + shut + "\nwait 6");
  for (const char* close : {"back", "wait 6"}) {
    SCOPED_TRACE(close);
    Play(fmt::format("tap QuestGridItem\n{}\n{}\n{}\ntap QuestGridItem\n{}", open, close, shut, open));
    Play("tap QuestGridItem\n" + shut);
  }
}

// The bag stays where it was tapped while the satchel is open, and the card leaves the player's pin and the
// regions' names in view, on the map of every island from the second, the first whose player owns a map.
TEST_F(MapTest, TheSatchelOpensClearOfItsBagAndOfThePlayersPin) {
  Play("include common/arrive.play");
  for (int island = 2; island <= ISLANDS; ++island) {
    SCOPED_TRACE(fmt::format("island {}", island));
    ArriveAt(island);
    ExpectTheSatchelClearOfItsBagAndOfThePin();
    PlayerManager& player = *PlayerManager::Instance;
    player.ConsumeItems(player.GetPlayerItemsByClass("QuestItem", MAIN), MAIN);
  }
}

// A newcomer who has played the first island and the second island's first run.
TEST_F(MapTest, TheSatchelOpensClearOfThePinAfterTheSecondIslandsFirstRun) {
  Play("include common/first_tutorial.play\ninclude common/second_island.play");
  ExpectTheSatchelClearOfItsBagAndOfThePin();
}

// On the Clover Isles of the mid-game save the pin stands near the region's name.
TEST_F(MapTest, TheSatchelOpensClearOfThePinAndTheNamesOnTheMidGameMap) {
  Play("include common/midgame.play");
  ExpectTheSatchelClearOfItsBagAndOfThePin();
}

// On the Frostfloes of the late save the pin stands so high that at 9:16 a full satchel has no room above
// it, and at 9:21 the name of the Ember Steps lies where the card opens beside its bag.
TEST_F(MapTest, TheSatchelOpensClearOfThePinAndTheNamesOnTheLastIsland) {
  Play("include common/late.play");
  ExpectTheSatchelClearOfItsBagAndOfThePin();
}

// The satchel's card is as tall as what it holds, at either shape of screen: the note of an empty satchel, or
// its row of items, with no more than the margins of the card's body around them.
TEST_F(MapTest, TheSatchelsCardFitsWhatItHolds) {
  constexpr float SPARE_UNITS = 48;  // Of the reference canvas, above and below what the body shows.
  ArriveWithMap();
  for (const bool holds : {false, true}) {
    if (holds) Give("powder_keg", 2);
    for (const float height : {960.0f, 1260.0f}) {
      SCOPED_TRACE(fmt::format("{} at 540x{}", holds ? "an item" : "empty", height));
      Game.Options.ScreenSize.y = height;
      Relaunch();
      OpenMap();
      Play("tap Satchel\nwait 0.5\nexpect visible Inventory/Ribbon\nexpect tidy");
      const Ref<Node> card = MapDialog::Instance->GetNode()->FindDeep("Inventory");
      const Rect body = ScreenRectOf(*card->FindDeep("Body"));
      const Ref<Node> note = card->FindDeep("Empty");
      const float scale = body.Height() / card->FindDeep("Body")->Size().y;
      const float held = holds ? ScreenRectOf(*card->FindDeep("QuestItemGridItem")).Height()
                               : note->Get<Label>()->FittedSize().y * scale;
      EXPECT_GT(held, 0);
      EXPECT_LE(body.Height() - held, SPARE_UNITS * scale);
      Play("tap Satchel\nuntil gone Inventory/Ribbon");
    }
  }
}

TEST_F(MapTest, AQuestWhoseStoryEndsDuringAnotherRewardCompletesOnceThatRewardIsOver) {
  ArriveWithMap();
  OpenMap();
  Give("powder_keg", 3);
  Visit(2);
  // Told without a touch, since the other reward covers the story.
  const auto skipStory = [this] {
    Ref<Node> skip;
    RunUntil([&] {
      skip = MainCanvas::Instance->GetNode()->FindDeep("SpeechBox/Content/Skip");
      return skip && skip->IsActiveInHierarchy();
    });
    skip->Get<Button>()->Click();
    RunUntil([&] { return !skip || !skip->IsActiveInHierarchy(); });
  };
  skipStory();
  RewardsHelper::ShowChestReward(ItemTransaction("map_canyon", 1).ApplyTransaction("", false), {}, true);
  skipStory();
  Play("wait 1");
  EXPECT_FALSE(QuestManager::Instance->IsQuestCompleded(2));
  EXPECT_FALSE(IdleSceneBottomDialog::Instance->IsEnabled);

  TapUntil(VisitIsOver);
  EXPECT_TRUE(QuestManager::Instance->IsQuestCompleded(2));
  EXPECT_TRUE(IdleSceneBottomDialog::Instance->IsEnabled);
}

TEST_F(MapTest, UnreadableQuestListsCountAsEmpty) {
  Play("include common/arrive.play");
  Store("activeQuests", "[1,");
  Store("completedQuests", R"({"a": 1})");
  Game.Quit();
  RunUntil([] { return QuestManager::Instance && QuestManager::Instance->IsLoaded; });
  ExpectError("cannot be read in full");
  EXPECT_THAT(QuestManager::Instance->ActiveQuests(), testing::IsEmpty());
}

TEST_F(MapTest, TheQuestScenesTakeTheirTime) {
  Play("include common/arrive.play");
  for (const auto& [scene, seconds] :
       {std::pair("Quest1BG", 4.8), std::pair("Quest2BG", 1.8), std::pair("Quest3BG", 4.0)}) {
    const double began = Time::Game();
    bool ended = false;
    Instantiate(scene)->Get<QuestAnimation>()->StartCompleteAnimation([&] { ended = true; });
    RunUntil([&] { return ended; });
    EXPECT_NEAR(Time::Game() - began, seconds, 0.05) << scene;
  }
}

TEST_F(MapTest, AnExpeditionsDialogSaysWhichIslandIsBeingExplored) {
  ArriveWithMap();
  OpenMap();
  for (const auto& [id, state] : {std::pair(2, "Your runners are exploring this island."),
                                  std::pair(3, "Your runners are busy on another island.")}) {
    PanelsEvents::Show<POIExpeditionDialog>(
        "POIExpeditionDialog", PanelBehavior::KeepActive,
        [id](auto& dialog) { dialog.Populate(id, *ExpeditionsManager::Instance->GetExpedition(id), {}); });
    Play(id == 2 ? "until visible POIExpeditionDialog/SiteTypeGridItem" : "until visible NoSites");
    Play(fmt::format(
        "until text Exploring \"{}\"\ntap POIExpeditionDialog/Close\nuntil gone POIExpeditionDialog", state));
  }
  MapManager::Instance->Complete(2, [] { FAIL(); });
  EXPECT_TRUE(Game.Logged.Contains("completing expedition through map"));
}

}  // namespace
}  // namespace Zund

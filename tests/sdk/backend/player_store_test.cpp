/*
 * Tests the player's store of texts, counters, flags, timers, currencies and items, in the main
 * record and in that of a limited time event. Tests boot with planted tables, change values
 * through the player and read them back, often after a restart to prove that they were saved. A
 * write moves the save stamp, and some changes also reach listeners or analytics.
 */
#include "sdk/backend/items/items_manager.h"
#include "sdk/backend/player/player_loaders.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

constexpr const char* EVENT = GameModeConstants::LIMITED_TIME_EVENT;
// The largest balance for currencies and items; additions stop here and do not wrap around.
constexpr int MOST = std::numeric_limits<int>::max();

class PlayerStoreTest : public BackendTest {
 protected:
  PlayerStoreTest() {
    SetTable("items", R"([{"ItemName": "key", "IsStackable": true, "Class": "Key"}, {"ItemName": "hat"}])");
  }

  // The event is active until the date in its prerequisite is reached. It brings its own items
  // table, and its record is named after number and name: 3 and Fair give 3_Fair.
  void BootWithEvent() {
    SetTable("events", R"({"Events": [{"Number": 3, "Name": "Fair", "Configurations": {"items": "fair_items"},
      "Prerequisites": [{"$type": "TimePrereq", "Date": "2100-01-01", "Comparison": "gt"}]}]})");
    SetTable("fair_items", R"([{"ItemName": "ticket"}])");
    Boot();
  }

  static std::shared_ptr<PlayerItemModel> Item(std::string id, std::string name, int amount) {
    return std::make_shared<PlayerItemModel>(
        PlayerItemModel{.Id = id, .Name = name, .AmountRemaining = amount});
  }
};

TEST_F(PlayerStoreTest, AnUpdateAddsToTheStoredText) {
  Boot();
  // An update adds to the number in the stored text: 10 + 7 = 17. A text that is no number counts
  // as 0, and the last case shows that the sum is not cut to 32 bits.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"10", "17"}, {"ten", "7"}, {"4294967296", "4294967303"}};
  for (const auto& [stored, sum] : cases) {
    Player().SetPlayerData("n", stored, MAIN);
    Player().SetPlayerData("n", {7, true}, MAIN);
    EXPECT_EQ(Player().GetFromPlayerData("n", MAIN), sum);
  }
  Player().RemovePlayerDataLocal("n", MAIN, true);
  // With nothing stored and nothing to add, the new text is kept as given.
  Player().SetPlayerData("n", {"seven", true}, MAIN);
  EXPECT_EQ(Player().GetFromPlayerData("n", MAIN), "seven");
}

TEST_F(PlayerStoreTest, WritingStampsButDeletingDoesNot) {
  Boot();
  RunFor(2);
  Player().SetCounter("c", 5, MAIN, true);
  Player().SetCounter("c", 5, MAIN, true);
  Player().SetTimer("t", 9, MAIN);
  // The flag is false and yet this is no longer a first open: what counts is that the flag exists,
  // which is why deleting it below brings the first open back.
  Player().SetFlag("IsOldPlayer", false, MAIN);
  const int64_t stamp = TimeHelper::GetTimeInServer();
  EXPECT_EQ(Player().GetCounter("c", MAIN), 10);
  EXPECT_FALSE(Player().FirstOpen());

  // Moves the clock on, so a stamp written by the deletions, or by the counter of an unknown
  // event, would show as a later time.
  RunFor(2);
  Player().DeleteTimer("t", MAIN);
  Player().DeleteFlag("IsOldPlayer", MAIN);
  Player().SetCounterForSpecificEvent("c", 1, "no such event");
  EXPECT_EQ(Player().GetTimer("t", MAIN, -1), -1);
  EXPECT_TRUE(Player().FirstOpen());
  EXPECT_EQ(Player().GetPlayerModel().LastSave, stamp);
}

TEST_F(PlayerStoreTest, BalancesAnnounceTheirChangeAndStopAtTheLimit) {
  Boot();
  std::vector<int> changes;
  LaunchOwner().Listen(PlayerEvents::OnCurrencyBalanceChanged,
                       [&](const std::string&, int delta) { changes.push_back(delta); });
  GiveCurrency("soft", -5);
  EXPECT_EQ(Analytics->Properties.GetOr("soft"), "-5");
  GiveCurrency("soft", MOST);
  GiveCurrency("soft", 100);
  EXPECT_EQ(Balance("soft"), MOST);
  // A listener gets the amount asked for, not what was added. The last grant announces 100,
  // although the balance was 5 short of the limit.
  EXPECT_THAT(changes, testing::ElementsAre(-5, MOST, 100));
  GiveItem("key", MOST);
  GiveItem("key", 1);
  EXPECT_EQ(ItemBalance("key"), MOST);
}

TEST_F(PlayerStoreTest, AnEventHasItsOwnRecordButSharesHardCurrency) {
  BootWithEvent();
  // Hard currency given to the event lands in the main balance, while soft stays in the event's
  // record.
  Player().ChangeCurrency("hard", 5, EVENT);
  Player().ChangeCurrency("soft", 7, EVENT);
  Player().SetFlagForSpecificEvent("won", true, "3_Fair");
  EXPECT_EQ(Balance("hard"), 5);
  EXPECT_EQ(Balance("soft"), 0);

  Restart();
  EXPECT_EQ(Player().GetCurrencyBalance("hard", EVENT), 5);
  EXPECT_EQ(Player().GetCurrencyBalance("soft", EVENT), 7);
  EXPECT_EQ(Player().GetCounterForSpecificEvent("EventNumber", "3_Fair"), 3);
  EXPECT_TRUE(Player().GetFlag("won", EVENT));
}

TEST_F(PlayerStoreTest, WithoutAnActiveEventItsRecordIsMissing) {
  Boot();
  // Both writes go nowhere without an active event. The read gives its fallback, and no record is
  // created.
  Player().SetCounter("c", 1, EVENT);
  Player().ChangeCurrency("soft", 1, EVENT);
  EXPECT_EQ(Player().GetCounter("c", EVENT, -1), -1);
  EXPECT_EQ(Player().GetAllPlayerInfoModels().size(), 1u);
}

TEST_F(PlayerStoreTest, TheCatalogueFollowsTheGameMode) {
  BootWithEvent();
  std::vector<std::string> firstItems;
  LaunchOwner().Listen(ItemsManager::OnItemListUpdated,
                       [&](const CatalogueItems& items) { firstItems.push_back(items.at(0)->ItemName); });
  GameModeManager::ChangeToLimitedTimeEvent();
  GameModeManager::ChangeToMainGame();
  EXPECT_THAT(firstItems, testing::ElementsAre("ticket", "key"));
  // An empty class matches items that have none, and the key has one, so the hat comes first.
  EXPECT_EQ(ItemsManager::Instance->GetAllItemsOfClass("").at(0)->ItemName, "hat");
}

TEST_F(PlayerStoreTest, OnlyStackableItemsMergeAndUnknownOnesAreSkipped) {
  Boot();
  size_t announced = 0;
  LaunchOwner().Listen(PlayerManager::OnItemsAdded,
                       [&](const PlayerItems& items) { announced = items.size(); });
  Player().AddItems({Item("a", "key", 2), Item("b", "key", 3), Item("c", "hat", 1), Item("d", "hat", 1),
                     Item("e", "ghost", 1)},
                    MAIN);
  // All five are announced, but three entries are stored: the second key joins the first as 2 + 3
  // = 5, the two hats stay apart and the unknown item is skipped.
  EXPECT_EQ(announced, 5u);
  EXPECT_EQ(Player().GetPlayerItems(MAIN).size(), 3u);
  EXPECT_EQ(Player().GetPlayerItemById("a", MAIN)->AmountRemaining, 5);
  EXPECT_FALSE(Player().HasItem("ghost", MAIN));

  // Items are found by id, so the name may be empty and an unknown id changes nothing despite its
  // known name. The keys drop to 5 - 7 = -2, while the hat that reaches 0 is removed.
  Player().ConsumeItems({Item("a", "", 7), Item("c", "", 1), Item("unknown", "hat", 1)}, MAIN);
  Player().UpdateItemCustomData("d", {{"Level", 2}}, MAIN);
  Restart();
  EXPECT_EQ(ItemBalance("key"), -2);
  EXPECT_EQ(Player().GetPlayerItemsByName("hat", MAIN).size(), 1u);
  EXPECT_EQ(Player().GetPlayerItemById("d", MAIN)->Data.at("Level").AsInt(), 2);
}

// Counts how often it is in force.
class TallyModifier final : public Cloneable<TallyModifier, GameplayModifierModel> {
 public:
  void Apply() override { ++Tally; }
  void Undo() override { --Tally; }
  Value GetValue() const override { return Tally; }

  int Tally = 0;
};

TEST_F(PlayerStoreTest, EveryUnitOfAModifierItemCountsAfterARestart) {
  SetTable(
      "items",
      R"([{"$type": "KolbrinSdk.Backend.GameplayModifierItemModel", "ItemName": "charm", "IsStackable": true}])");
  Boot();
  GiveItem("charm", 3);
  Restart();
  const auto modifier = std::make_shared<TallyModifier>();
  // Set after the restart, on the catalogue now in use. The loader then applies the modifier once
  // for each of the three stored units.
  ItemsManager::Instance->GetAllItemsOfType<GameplayModifierItemModel>().at(0)->Modifiers = {modifier};
  Load<PlayerItemsLoader>();
  EXPECT_EQ(modifier->Tally, 3);
  // Loading again must not add to what is already in force, or the tally would be 6.
  Player().LoadPlayerItemsModifiers();
  EXPECT_EQ(modifier->Tally, 3);
}

TEST_F(PlayerStoreTest, StartsAndActiveDaysAreCounted) {
  Boot();
  EXPECT_EQ(Analytics->Properties.GetOr("InstallVersion"), Options.Version);
  Restart(23 * SECONDS_PER_HOUR);
  // After 23 hours it is still the first active day; 2 hours later, at 25, the second is counted.
  EXPECT_EQ(Player().GetCounter("DaysActive", MAIN), 1);
  Restart(2 * SECONDS_PER_HOUR);
  EXPECT_EQ(Player().GetCounter("DaysActive", MAIN), 2);
  EXPECT_EQ(Player().GetCounter("SessionsAmount", MAIN), 3);
  EXPECT_EQ(Player().GetTimer("LastActiveDate", MAIN), TimeHelper::GetTimeInServer());
  EXPECT_EQ(Analytics->Properties.GetOr("DaysRetained"), "1");
  EXPECT_EQ(Analytics->Properties.GetOr("LastActiveDate"), "03/03/2026");

  // Without the first login there is nothing to count from, and the retention falls back to 0
  // days.
  Player().DeleteTimer("FirstLogin", MAIN);
  Restart();
  EXPECT_EQ(Analytics->Properties.GetOr("DaysRetained"), "0");
}

}  // namespace
}  // namespace KolbrinSdk

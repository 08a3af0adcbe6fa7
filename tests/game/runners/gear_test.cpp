/*
 * Checks gear from its arrival to its sale: upgrades, moves between runners, automatic picks and
 * what a worn piece does for its wearer's site. The store holds the items and their levels, while
 * the roster puts them on and takes them off, so tests drive both and compare the two views: the
 * runner's slot and the item's wearer. Effects are read as a site's yield or interval or as the
 * runner's coins multiplier. The constructor has already begun the game, so a table set later
 * needs a Reopen to count.
 */
#include "game/runners/gear/gear_manager.h"
#include "game/runners/gear/sell_gear_dialog.h"
#include "tests/support/expedition_test.h"

namespace Zund {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A cap doubles production and a crown triples it; boots halve the cycle. Each level adds 1.
class Gear : public ExpeditionTest {
 protected:
  Gear() {
    SetTable("items", R"([{"ItemName": "cap", "Class": "Gear"}, {"ItemName": "crown", "Class": "Gear"},
                          {"ItemName": "boots", "Class": "Gear"}])");
    SetTable("gear", R"([{"Id": "cap", "Slot": 1, "Rarity": 1, "Mods": [1]},
                         {"Id": "crown", "Slot": 1, "Rarity": 3, "Mods": [2]},
                         {"Id": "boots", "Slot": 4, "Rarity": 1, "Mods": [3]}])");
    SetTable("gear_rarities", R"([{"Rarity": 1, "MaxLevel": 3, "BaseCost": 100, "CostMultiplier": 1.5},
                                  {"Rarity": 3, "MaxLevel": 9, "BaseCost": 1, "CostMultiplier": 1}])");
    SetTable("gear_mods", R"([
        {"$type": "GearProductionMultiplier", "ModId": 1, "BaseMultiplier": 2, "LevelUpMultiplier": 1},
        {"$type": "GearProductionMultiplier", "ModId": 2, "BaseMultiplier": 3, "LevelUpMultiplier": 1},
        {"$type": "GearTimeMultiplier", "ModId": 3, "BaseMultiplier": 2, "LevelUpMultiplier": 1}])");
    Begin();
    SetLevel("Odo", 1);
  }

  GearManager& Store() { return *GearManager::Instance; }
  // Gives one more item of that name and returns its Id. It takes the last in the player's list,
  // so it counts on new items being added at the end.
  std::string Find(const std::string& name) {
    GiveItem(name);
    return Player().GetPlayerItemsByName(name, MAIN).back()->Id;
  }
  // FindGear's result is dereferenced unchecked, so the id must be one that the store knows.
  std::string Wearer(const std::string& id) { return GearManager::WearerOf(*Store().FindGear(id)); }
};

TEST_F(Gear, ArrivesFreeAndAtLevelOneWhateverItCameWith) {
  const auto arrived = Heard(GearManager::OnNewGearItem);
  const auto item =
      std::make_shared<PlayerItemModel>(PlayerItemModel{.Id = "x",
                                                        .Name = "cap",
                                                        .Class = "Gear",
                                                        .AmountRemaining = 1,
                                                        .Data = {{"level", 5}, {"runner", WREN}}});
  // The item claims level 5 and a wearer, and both must be reset on arrival: otherwise Wren would
  // count as wearing a piece that none of her slots holds.
  Player().AddItems({item}, MAIN);
  EXPECT_THAT(*arrived, ElementsAre("x"));
  EXPECT_EQ(Value(Store().FindGear("x")->Data).ToJson(), R"({"level":1,"runner":null})");
}

TEST_F(Gear, UpgradesRaiseTheWearersSiteUntilTheTopLevelAndAreKept) {
  Sites().ConfirmAssignment(WREN, "A_1");
  Generators().UpgradeGenerator("A_1", 1, true);
  // Measured with Wren already at the site, so that the later ratios come from the cap alone.
  const double bare = Yield("A_1");
  const std::string cap = Find("cap");
  Roster().AssignGear(cap, WREN);
  EXPECT_EQ(Yield("A_1"), bare * 2);

  // The two upgrades cost 100 and 200. 299 pays the first and leaves 199, one short of the second,
  // until the next line but two adds the missing 1.
  GiveCurrency("gear_currency", 299);
  EXPECT_TRUE(Store().UpgradeGear(cap));
  EXPECT_FALSE(Store().UpgradeGear(cap));
  GiveCurrency("gear_currency", 1);
  EXPECT_TRUE(Store().UpgradeGear(cap));
  EXPECT_EQ(Balance("gear_currency"), 0);
  GiveCurrency("gear_currency", 1000);
  // The cap is at level 3, the MaxLevel of its rarity, so money no longer helps.
  EXPECT_FALSE(Store().UpgradeGear(cap));
  // 2 from the base and 1 for each of the two upgrades.
  EXPECT_EQ(Yield("A_1"), bare * 4);

  Reopen();
  EXPECT_EQ(Yield("A_1"), bare * 4);
  EXPECT_EQ(Store().GetGearScore(*Roster().GetRunnerUserModel(WREN)), 15);
}

TEST_F(Gear, PricesDropTheFractionOfThePowerAndNeverWrap) {
  const GearRarityModel& common = *Store().GetGearRarityModel(RarityType::COMMON);
  // The power of 1.5 loses its fraction before the base cost multiplies it: level 2 gives 2.25, so
  // 2 * 100 = 200, and level 4 gives 5.06, so 500. At level 90 the product is far beyond an int,
  // and the price stays at the largest one.
  for (const auto [level, cost] : {std::pair{1, 100}, {2, 200}, {3, 300}, {4, 500}, {90, INT32_MAX}}) {
    EXPECT_EQ(GearManager::GetUpgradeCost(common, level), cost) << level;
  }
}

TEST_F(Gear, MovingAnItemEmptiesTheOldSlotAndFreesWhatItReplaces) {
  const std::string cap = Find("cap"), crown = Find("crown");
  Roster().AssignGear(crown, WREN);
  Roster().AssignGear(cap, "Odo");
  // Heard from here on, so that the two assignments above don't count.
  const auto updated = Heard(RunnersManager::OnGearUpdated);
  Roster().AssignGear(crown, "Odo");

  // The runner who loses the crown is reported before the one who gets it.
  EXPECT_THAT(*updated, ElementsAre(WREN, "Odo"));
  EXPECT_EQ(Roster().GetRunnerGear(WREN, GearSlot::Head), "");
  EXPECT_EQ(Wearer(cap), "");
  EXPECT_EQ(Wearer(crown), "Odo");
  EXPECT_EQ(Roster().GetSiteCoinsMultiplier(WREN), 1);
  EXPECT_EQ(Roster().GetSiteCoinsMultiplier("Odo"), 3);
}

TEST_F(Gear, ASiteBonusFollowsItsWearerFromSiteToSiteAndIntoTheNextExpedition) {
  Roster().AssignGear(Find("boots"), WREN);
  // Wren wears the boots but works nowhere yet, so no site gains.
  EXPECT_EQ(Interval("A_1"), 10);
  Sites().ConfirmAssignment(WREN, "A_1");
  EXPECT_EQ(Interval("A_1"), 5);
  // Odo takes Wren's place, and the bonus of her boots has to leave the site with her.
  Sites().ConfirmAssignment("Odo", "A_1");
  EXPECT_EQ(Interval("A_1"), 10);

  Expeditions().CompleteExpedition({});
  Sites().ConfirmAssignment(WREN, "B_1");
  EXPECT_EQ(Interval("B_1"), 5);
}

TEST_F(Gear, ASalePaysOnceAndTakesWornItemsOff) {
  Roster().AssignGear(Find("crown"), WREN);
  Find("cap");
  const PlayerItems all = Store().GetAllGearItemsForSlot(GearSlot::All);
  Store().SellGear(all);
  // The same list again: its pieces are gone by now, and paying for them a second time would make
  // 2020.
  Store().SellGear(all);

  EXPECT_EQ(Balance("gear_currency"), 1000 + 10);
  EXPECT_THAT(Player().GetPlayerItems(MAIN), IsEmpty());
  EXPECT_EQ(Roster().GetRunnerGear(WREN, GearSlot::Head), "");
  EXPECT_EQ(Roster().GetSiteCoinsMultiplier(WREN), 1);
}

TEST_F(Gear, TheBestFreeItemsFillOnlyEmptySlots) {
  const std::string cap = Find("cap"), crown = Find("crown"), boots = Find("boots");
  // Wren picks first and gets the crown, which beats the cap, and the boots; the cap is what
  // remains for Odo.
  Roster().AssignGear(WREN);
  Roster().AssignGear("Odo");
  EXPECT_THAT((std::array{Wearer(crown), Wearer(boots), Wearer(cap)}), ElementsAre(WREN, WREN, "Odo"));

  Roster().RemoveGear(WREN);
  // Odo's head is taken, so he keeps the cap although the better crown is free, and just his empty
  // boots slot is filled.
  Roster().AssignGear("Odo");
  EXPECT_THAT((std::array{Wearer(crown), Wearer(boots), Wearer(cap)}), ElementsAre("", "Odo", "Odo"));
}

TEST_F(Gear, AWornItemThatLeftTheTableIsSkippedButKept) {
  const std::string crown = Find("crown");
  Roster().AssignGear(crown, WREN);
  SetTable("gear", "[]");
  Reopen();
  ExpectError("'crown'");
  ExpectError(crown);

  EXPECT_EQ(Roster().GetSiteCoinsMultiplier(WREN), 1);
  EXPECT_THAT(Store().GetAllGearItemsForSlot(GearSlot::All), IsEmpty());
  // The effect and the listing are gone, but the slot and the player's items still hold the crown.
  EXPECT_EQ(Roster().GetRunnerGear(WREN, GearSlot::Head), crown);
  EXPECT_EQ(ItemBalance("crown"), 1);
}

TEST(GearSale, EpicGearCountsAsSpareOnlyAfterExpedition14) {
  // The arguments are the expedition and the rarity: the highest rarity that counts as spare goes
  // from 2 to 3 between expeditions 14 and 15.
  EXPECT_TRUE(SellGearDialog::IsLowRarity(14, 2));
  EXPECT_FALSE(SellGearDialog::IsLowRarity(14, 3));
  EXPECT_TRUE(SellGearDialog::IsLowRarity(15, 3));
  EXPECT_FALSE(SellGearDialog::IsLowRarity(15, 4));
}

}  // namespace
}  // namespace Zund

/*
 * Exercises the shop's rules without real money: paying and granting, conditions of items and
 * sections, stored stock, and the timers that restock. Each test describes its sections and items
 * as JSON, opens the shop and then buys or edits stock records directly. Results are read from
 * Outcomes, which collects one text per purchase in the order of their answers, and from balances
 * and stock records.
 */
#include "sdk/core/helpers/time_helper.h"
#include "tests/support/shop_test.h"

namespace KolbrinSdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ShopRules : public ShopTest {
 protected:
  // The shop's data has to be in place before Boot, and the shop is opened only after it.
  void Begin(std::string_view sections, std::string_view items) {
    SetShop(sections, items);
    Boot();
    OpenShop();
  }

  // The timer tests read the removal of this record as a restock.
  bool HasStockRecord(const std::string& id) { return Shop().GetPlayerShopItemModel(id) != nullptr; }
};

TEST_F(ShopRules, APurchaseChargesGrantsAndCountsOnlyWhenItCanBePaid) {
  Begin(
      "",
      R"({"Id": "a", "ItemName": "key", "Cost": {"$type": "CurrencyCost", "CurrencyKey": "soft", "Amount": 30}},
               {"Id": "free", "ItemName": "key"}, {"Id": "ghost", "ItemName": "nothing"})");
  GiveCurrency("soft", 50);
  // 50 soft pays for "a" once and leaves 20, too little for a second 30. "free" has no cost and is
  // granted, while "ghost" names an item that does not exist.
  for (const char* id : {"a", "a", "free", "ghost"}) Buy(id);

  EXPECT_THAT(Outcomes, ElementsAre("a ok", HasSubstr("don't have enough currency for item a"), "free ok",
                                    HasSubstr("item ghost does not exist")));
  EXPECT_EQ(Balance("soft"), 20);
  EXPECT_EQ(ItemBalance("key"), 2);
  EXPECT_EQ(Player().GetCounter("Purchased_a", MAIN), 1);
  ExpectError("ShopManager ::");
}

TEST_F(ShopRules, ASectionsConditionSeesTheItemsOfTheSamePass) {
  // The section needs one item of its own, and that item needs the flag, so both stay closed until
  // the flag is set.
  Begin(
      R"({"Id": "s", "Placement": "P", "Prereqs": [{"$type": "ShopItemsPrereq", "Section": "s", "Amount": 1}]})",
      R"({"Id": "a", "SectionId": "s", "Prereqs": [{"$type": "FlagPrereq", "Key": "f", "Value": true, "Comparison": "eq"}]})");
  EXPECT_THAT(Shop().GetShopSectionModelsForPlacement("P"), testing::IsEmpty());

  Player().SetFlag("f", true, MAIN);
  // A single call is enough: the item is enabled first, and the section's condition already counts
  // it in the same pass.
  Shop().UpdateEnabledShop();
  EXPECT_EQ(Shop().GetShopSectionModelsForPlacement("P").size(), 1);
  EXPECT_THAT(Shop().GetShopSectionModelsForPlacement("Other"), testing::IsEmpty());
}

TEST_F(ShopRules, StockIsStoredWithoutZeroesAndUnreadableStockIsTakenFromTheCloudCopy) {
  Begin("", "");
  // An item without a stock record cannot be reset, and none is created for it.
  EXPECT_EQ(Shop().ResetPlayerShopItem("a", 5), nullptr);
  Shop().AddPlayerShopItemModel("a", 1);
  Shop().AddPlayerShopItemModel("b", 1);
  // Takes "a" from 1 to 0. The saved text then leaves Amount out, and reading it back gives 0
  // again.
  Shop().UpdatePlayerShopItemModel("a");
  Shop().ResetPlayerShopItem("b", 4);
  EXPECT_EQ(Player().GetFromPlayerData("shop_stock", MAIN), R"([{"Id":"a"},{"Id":"b","Amount":4}])");

  Restart();
  OpenShop();
  EXPECT_EQ(Shop().GetPlayerShopItemModel("a")->Amount, 0);

  // Spoils just the local copy. The record of "a" can then come only from the copy in the cloud.
  Player().SetPlayerData("shop_stock", std::string("[{oops"), MAIN);
  OpenShop();
  EXPECT_TRUE(HasStockRecord("a"));
  ExpectError("and the cloud copy's is taken");
}

TEST_F(ShopRules, ASectionIsRestockedOnTimeBesideAnIdleTimerAndAWithdrawnItem) {
  // Nothing is bought in "idle", so its purchase timer has not started. It must not hold up the
  // timer of "s".
  Begin(R"({"Id": "idle", "Timer": {"$type": "PurchaseSectionShopTimer", "SectionId": "idle", "Duration": 5}},
           {"Id": "s", "Timer": {"$type": "ShopTimer", "Duration": 10}})",
        R"({"Id": "a", "SectionId": "s"}, {"Id": "b", "SectionId": "other"})");
  // "withdrawn" has a stock record but no item in the shop, and "b" belongs to a section that is
  // not listed.
  for (const char* id : {"withdrawn", "a", "b"}) Shop().AddPlayerShopItemModel(id, 0);

  RunFor(9);
  EXPECT_TRUE(HasStockRecord("a"));
  // 11 seconds in all, past the 10 of the timer: "a" is restocked, and "b" keeps its record.
  RunFor(2);
  EXPECT_FALSE(HasStockRecord("a"));
  EXPECT_TRUE(HasStockRecord("b"));
}

TEST_F(ShopRules, APurchaseTimerRunsFromItsOwnPurchaseAndThroughARestart) {
  Begin(
      "",
      R"({"Id": "a", "ItemName": "key", "Timer": {"$type": "PurchaseItemShopTimer", "ItemId": "a", "Duration": 100}},
               {"Id": "b", "ItemName": "key"})");
  // Looks the item up at each call, so it also works on the models loaded after the restart.
  const auto left = [&] { return Shop().GetShopItemModel("a")->Timer->GetRemainingTime(); };
  Buy("b");
  EXPECT_EQ(left(), 0);
  Buy("a");
  // Marks "a" as sold out, so that the end of the timer has a record to remove.
  Shop().AddPlayerShopItemModel("a", 0);

  // The 60 seconds spent between the launches count: 100 - 60 leaves 40.
  Restart(60);
  OpenShop();
  EXPECT_NEAR(left(), 40, 2);
  EXPECT_TRUE(HasStockRecord("a"));
  RunFor(41);
  EXPECT_EQ(left(), 0);
  EXPECT_FALSE(HasStockRecord("a"));
}

TEST_F(ShopRules, ADaytimeTimerStepsFromTodaysAnchor) {
  Begin("", "");
  struct Case {
    int AnchorFromNow, Duration, Left;
  };
  // An anchor still ahead is waited for: 600. One that is past is stepped forward by Duration:
  // from -250 the steps are -150, -50 and 50, so 50 are left. A step that falls exactly on the
  // present counts as over, so -200 and 0 give a full 100. A Duration of 0 leaves nothing to wait
  // for.
  for (const Case row :
       {Case{600, 100, 600}, {-250, 100, 50}, {-200, 100, 100}, {0, 100, 100}, {-250, 0, 0}}) {
    DaytimeShopTimer timer;
    timer.Duration = row.Duration;
    // The date lies 40 days back, which shows that just its time of day matters.
    timer.StartingTime =
        DateTime::Utc(TimeHelper::GetTimeInServer() + row.AnchorFromNow - 40 * SECONDS_PER_DAY);
    // Removes the timer stored by the previous row, which would otherwise carry over under the
    // same key.
    Player().DeleteTimer("t", MAIN);
    EXPECT_TRUE(timer.UpdateTimer("t"));
    EXPECT_EQ(timer.GetRemainingTime(), row.Left) << row.AnchorFromNow;
  }
}

}  // namespace
}  // namespace KolbrinSdk

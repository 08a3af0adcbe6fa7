/*
 * Exercises costs and transactions against a small catalogue, checking three things: the balances
 * they leave, the result they return and the report they send to analytics. Tests prepare balances
 * with the fixture's helpers, apply a cost or transaction, then drain the recorded reports through
 * Reported(). Since that call empties the record, its place among the other calls decides which
 * reports a check sees.
 */
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/economy/transactions.h"
#include "sdk/backend/items/items_manager.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

class EconomyTest : public BackendTest {
 protected:
  EconomyTest() {
    // The sack lists an unknown item, an empty object and a null, which a grant must pass over.
    // The hen and the egg contain each other, and the dud has no entries. The table is set before
    // Boot() so that the session starts with it.
    SetTable("items", R"([
      {"ItemName": "key", "IsStackable": true, "Class": "Key"},
      {"ItemName": "hat", "Class": "Gear"},
      {"$type": "KolbrinSdk.Backend.BundleItemModel", "ItemName": "sack", "Class": "Chest", "Items": [
        {"$type": "DropableCurrencyModel", "CurrencyKey": "soft", "Amount": 2},
        {"$type": "DropableItemModel", "ItemName": "key"},
        {"$type": "DropableItemModel", "ItemName": "ghost"}, {}, null]},
      {"$type": "DroptableItemModel", "ItemName": "lottery", "Items": [
        {"$type": "DropableItemModel", "ItemName": "key"},
        {"$type": "DropableCurrencyModel", "CurrencyKey": "soft", "Weight": 3}]},
      {"$type": "DroptableItemModel", "ItemName": "hen", "Items": [{"$type": "DropableItemModel", "ItemName": "egg"}]},
      {"$type": "BundleItemModel", "ItemName": "egg", "Items": [
        {"$type": "DropableItemModel", "ItemName": "hen"}, {"$type": "DropableItemModel", "ItemName": "key"}]},
      {"$type": "DroptableItemModel", "ItemName": "dud"}])");
    Boot();
  }

  // The transaction reports since the last call: "Type -sink:amount:type +source:amount:type;".
  std::string Reported() {
    std::string text;
    // The exchange leaves an empty list behind, so a report is read once and a call with nothing
    // new gives an empty text.
    for (const auto& event : std::exchange(Analytics->Transactions, {})) {
      text += event.TransactionType;
      for (const auto& sink : event.Sinks)
        text += fmt::format(" -{}:{}:{}", sink.Key, sink.Amount, sink.Type);
      for (const auto& source : event.Sources)
        text += fmt::format(" +{}:{}:{}", source.Key, source.Amount, source.Type);
      text += ';';
    }
    return text;
  }

  // Hats do not stack, so each grant stays a separate entry and the list shows which ones a cost
  // has used up.
  std::vector<int> Hats() {
    std::vector<int> stacks;
    for (const auto& hat : Player().GetPlayerItemsByName("hat", MAIN)) stacks.push_back(hat->AmountRemaining);
    return stacks;
  }
};

TEST_F(EconomyTest, AnItemCostTakesStacksInOrderAndGivesThemBackOnce) {
  // The stacks hold 9 in all, so 10 is too many. Taking 6 uses up the 3 and the 2 and one of the
  // 4, which leaves a single stack of 3. The second revert must add nothing, or the balance would
  // be 15.
  for (const int amount : {3, 2, 4}) GiveItem("hat", amount);
  EXPECT_FALSE(ItemCost("hat", 10).HasEnough());
  ItemCost cost("hat", 6);
  cost.DeductCost("Test", true);
  EXPECT_THAT(Hats(), testing::ElementsAre(3));
  EXPECT_EQ(Reported(), "ItemCost -hat:6:Item;");
  cost.RevertDeductCost();
  cost.RevertDeductCost();
  EXPECT_EQ(ItemBalance("hat"), 9);
}

TEST_F(EconomyTest, ACompositeCostSumsItsPartsPerBalance) {
  const auto cost =
      FromJson<std::shared_ptr<ICost>>(R"({"$type": "KolbrinSdk.Backend.CompositeCost", "Costs": [
    {"$type": "CurrencyCost", "CurrencyKey": "soft", "Amount": 60}, null,
    {"$type": "ItemCost", "ItemName": "key", "Amount": 1},
    {"$type": "RealMoneyCost", "GoogleSKU": "pack"},
    {"$type": "CompositeCost", "Costs": [{"$type": "CurrencyCost", "CurrencyKey": "soft", "Amount": 60}]}]})");
  // The soft parts, one of them nested, need 60 + 60 = 120 together. With 119 each part would pass
  // alone, so this fails only if they are summed. The null part is skipped and the real money part
  // does not stand in the way.
  GiveCurrency("soft", 119);
  GiveItem("key");
  EXPECT_FALSE(cost->HasEnough());
  GiveCurrency("soft", 1);
  EXPECT_TRUE(cost->HasEnough());

  cost->DeductCost("Test", true);
  EXPECT_EQ(Balance("soft") + ItemBalance("key"), 0);
  EXPECT_EQ(Reported(), "CompositeCost -soft:60:Currency -key:1:Item -RM:0:RM -soft:60:Currency;");
  cost->RevertDeductCost();
  EXPECT_EQ(Balance("soft") + ItemBalance("key"), 121);
}

TEST_F(EconomyTest, OnlyAPositiveCurrencyGrantIsASource) {
  // The balance ends at 7 + 0 - 5 = 2. Zero and negative amounts are reported as sinks, and the
  // amount keeps its sign, hence the -5 after the sink mark.
  for (const int amount : {7, 0, -5}) CurrencyTransaction("hard", amount).ApplyTransaction("Test", true);
  EXPECT_EQ(Balance("hard"), 2);
  EXPECT_EQ(Reported(),
            "CurrencyTransaction +hard:7:Currency;CurrencyTransaction -hard:0:Currency;CurrencyTransaction "
            "-hard:-5:Currency;");
}

TEST_F(EconomyTest, APricedBundleIsPaidOnceAndReportedOnce) {
  ItemTransaction sacks(ItemsManager::Instance->GetItem("sack"), 3,
                        std::make_shared<CurrencyCost>("hard", 10));
  GiveCurrency("hard", 9);
  // With 9 of the 10 needed, the purchase stops before anything is granted, and a refused
  // transaction sends no report.
  EXPECT_EQ(sacks.ApplyTransaction("Test", true).Error, "not_enough");
  EXPECT_EQ(ItemTransaction("ghost", 1).ApplyTransaction("Test", true).Error, "Item doesn't exist.");
  EXPECT_EQ(Reported(), "");

  GiveCurrency("hard", 1);
  const TransactionResultModel result = sacks.ApplyTransaction("Test", true);
  EXPECT_EQ(result.Error, "");
  // The price covers the whole transaction: three sacks cost 10, not 30. Each sack gives 2 soft
  // and 1 key, so three give 6 and 3. The report names the sacks as well as what came out of them.
  EXPECT_EQ(result.ToText(), "Items: key (3)/  \n Currencies: soft:6 / ");
  EXPECT_EQ(Balance("hard"), 0);
  EXPECT_EQ(Balance("soft"), 6);
  EXPECT_EQ(ItemBalance("key"), 3);
  EXPECT_EQ(Reported(), "ItemTransaction -hard:10:Currency +sack:3:Chest +soft:6:Currency +key:3:Key;");
}

TEST_F(EconomyTest, ADropTableDrawsByWeight) {
  const Dropables entries = ItemsManager::Instance->GetAllItemsOfType<DroptableItemModel>().at(0)->Items;
  // The key's weight is left out and counts as 1 against 3, so its share ends at 1 / 4 = 0.25,
  // that roll included.
  EXPECT_EQ(ItemTransaction::EntryAtRoll(entries, 0.25f), entries[0]);
  EXPECT_EQ(ItemTransaction::EntryAtRoll(entries, 0.26f), entries[1]);
  EXPECT_EQ(ItemTransaction::EntryAtRoll(entries, 1), entries[1]);
  GiveItem("lottery", 400);
  // Of 400 draws a quarter, 100, should be keys. The margin of 30 is over three standard
  // deviations, and each draw gives one unit of either kind.
  EXPECT_NEAR(ItemBalance("key"), 100, 30);
  EXPECT_EQ(ItemBalance("key") + Balance("soft"), 400);

  // With a total weight of 0 there are no shares to compare, and the first entry is drawn.
  for (const auto& entry : entries) entry->Weight = 0;
  EXPECT_EQ(ItemTransaction::EntryAtRoll(entries, 0.9f), entries[0]);
}

TEST_F(EconomyTest, CyclicAndEmptyContainersEnd) {
  GiveItem("dud");
  // Each hen opens to an egg, whose own hen is cut off as a cycle while its key is still granted.
  // Two hens therefore give 2 keys.
  GiveItem("hen", 2);
  EXPECT_EQ(ItemBalance("key"), 2);
  EXPECT_TRUE(Logged.Contains("hen contains itself"));
}

TEST_F(EconomyTest, AUnionMergesOnlyWhatStacksAndLeavesItsPartsAlone) {
  TransactionResultModel part = ItemTransaction("key", 5).ApplyTransaction("Test", false);
  part.Union(ItemTransaction("hat", 1).ApplyTransaction("Test", false));
  // Adding this amount twice would overflow an int, so the merged sum stops at 2147483647.
  part.Currencies["soft"] = 2'000'000'000;
  part.Resources["points"] = 1.5;
  part.CustomResult["note"] = Value(1);
  TransactionResultModel sum;
  sum.Union(part);
  // The second union brings another value under a name the sum already has, and the first one, 1,
  // stays.
  part.CustomResult["note"] = Value(2);
  sum.Union(part);

  EXPECT_EQ(sum.ToText(), "Items: key (10)/ hat (1)/ hat (1)/  \n Currencies: soft:2147483647 / ");
  EXPECT_EQ(sum.Resources.at("points"), 3);
  EXPECT_EQ(std::get<Value>(sum.CustomResult.at("note")).AsInt(), 1);
  // The keys add up to 10 in the sum, yet the part and the player still hold 5, so a union must
  // not write into the items it was given.
  EXPECT_EQ(part.Items.at(0)->AmountRemaining, 5);
  EXPECT_EQ(ItemBalance("key"), 5);
}

TEST_F(EconomyTest, ACompositeGrantKeepsItsResultsApart) {
  Player().SetCounter("wins", 3, MAIN);
  const auto result = FromJson<CompositeTransaction>(R"({"Transactions": [
    {"$type": "SetCounterTransaction", "Key": "wins", "Value": 2, "Increment": true},
    {"$type": "SetFlagTransaction", "Key": "vip", "Value": true}]})")
                          .ApplyTransaction("Test", true);
  EXPECT_EQ(Player().GetCounter("wins", MAIN), 5);
  EXPECT_TRUE(Player().GetFlag("vip", MAIN));
  // Each part's result is kept under its index as text. The counter goes from 3 to 5, but the
  // result holds the 2 that was passed in.
  const auto first = std::get<std::shared_ptr<TransactionResultModel>>(result.CustomResult.at("0"));
  EXPECT_EQ(std::get<Value>(first->CustomResult.at("wins")).AsInt(), 2);
}

}  // namespace
}  // namespace KolbrinSdk

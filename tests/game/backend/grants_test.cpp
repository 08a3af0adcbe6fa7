/*
 * Checks the amounts that grants and gem costs come to, with soft currency multiplied by 1.5
 * throughout the fixture. The items table is set before the boot and the multiplier after it; the
 * tests then apply transactions and compare the returned amounts, the analytics and the balance.
 * Gem costs are checked apart from the grants, against a roster of one runner.
 */
#include "game/backend/cost_helper.h"
#include "game/backend/zund_transactions.h"
#include "game/idle/modifiers/zund_modifiers_model.h"
#include "game/runners/roster/runners_manager.h"
#include "tests/support/backend_test.h"

namespace Zund {
namespace {

class GameGrantsTest : public BackendTest {
 protected:
  GameGrantsTest() {
    SetTable("items", R"([
      {"$type": "BundleItemModel", "ItemName": "purse", "Items": [{"$type": "DropableCurrencyModel", "CurrencyKey": "soft", "Amount": 10}]},
      {"$type": "DroptableItemModel", "ItemName": "chest", "Items": [{"$type": "DropableItemModel", "ItemName": "purse"}]}])");
    Boot();
    Make<ZundModifiersModel>()->SoftCurrencyMultipliersByGroup.Apply(1.5f, "");
  }
};

TEST_F(GameGrantsTest, OnlySoftCurrencyIsScaledAndTheGrantItselfNeverChanges) {
  ZundCurrencyTransaction soft("soft", 101);
  soft.ApplyTransaction("Test", false);
  // 101 x 1.5 = 151.5, cut to 151. The second use of the same object must give 151 again; had the
  // first changed its amount, this would be 226. Both uses count towards the balance: 2 x 151 =
  // 302.
  EXPECT_EQ(soft.ApplyTransaction("Test", true).Currencies.at("soft"), 151);
  EXPECT_EQ(Analytics->Transactions.at(0).Sources.at(0).Amount, 151);
  EXPECT_EQ(Balance("soft"), 302);
  ZundCurrencyTransaction("hard", 101).ApplyTransaction("Test", false);
  EXPECT_EQ(Balance("hard"), 101);
  // 2,000,000,000 x 1.5 is beyond the range of int, so the balance must stop at the maximum
  // instead of wrapping round.
  ZundCurrencyTransaction("soft", 2'000'000'000).ApplyTransaction("Test", false);
  EXPECT_EQ(Balance("soft"), std::numeric_limits<int>::max());
}

TEST_F(GameGrantsTest, NestedContainersOpenByTheGamesRulesAndErrorsAreDropped) {
  // The ghost is not in the items table, yet it neither stops the later transactions nor leaves an
  // error. Both chests lead through the purse to 10 soft: the game's own transaction scales them
  // to 15, the plain one leaves 10.
  const auto result = FromJson<MultipleTransaction>(R"({"Transactions": [
    {"$type": "ZundItemTransaction", "ItemName": "ghost", "Amount": 1},
    {"$type": "ZundItemTransaction", "ItemName": "chest", "Amount": 1},
    {"$type": "ItemTransaction", "ItemName": "chest", "Amount": 1}]})")
                          .ApplyTransaction("Test", false);
  EXPECT_EQ(result.Error, "");
  EXPECT_EQ(result.Currencies.at("soft"), 15 + 10);
}

TEST_F(GameGrantsTest, OnlyTheTotalOfMissingResourcesIsRoundedUp) {
  Make<RunnersManager>()->Runners = {
      FromJson<std::shared_ptr<RunnerModel>>(R"({"RunnerName": "Hazel", "Rarity": 2})")};
  // A tenth of a gem for each soft fits the first two cases: 1.9 becomes 2 and 1 stays 1. In the
  // third, 15 and 15 make 3 gems together, where rounding each would make 4. Resources without a
  // gem price, such as a token of a runner outside the roster, add 0.
  const std::vector<std::pair<std::vector<ResourceModel>, int>> cases = {
      {{{"Currency", "soft", 19}}, 2},
      {{{"Currency", "soft", 10}}, 1},
      {{{"Currency", "soft", 15}, {"Currency", "soft", 15}, {"Token", "token_Hazel", 2}}, 33},
      {{{"Currency", "hard", 5}, {"Token", "token_Nobody", 1}, {"Token", "x", 1}}, 0},
  };
  for (const auto& [missing, gems] : cases) EXPECT_EQ(CostHelper::GetGemCost(missing).Amount, gems);
}

}  // namespace
}  // namespace Zund

#include "sdk/idle/resources/resource_cost.h"
#include "sdk/idle/resources/resource_transaction.h"
#include "tests/support/expedition_test.h"

namespace Zund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SiteGenerators = ExpeditionTest;
using IdleUser = ExpeditionTest;

TEST_F(IdleUser, StartsWithTheExpeditionsSitesAndIsStoredCompactly) {
  Begin();
  IdleUserManager::Instance->PersistUser(false);

  const std::string waits = R"("WaitForGeneration":true,"WaitForCollection":true,"Data":{"Runner":null}})";
  EXPECT_EQ(Player().GetFromPlayerData("idle_user", MAIN),
            R"({"Generators":{"A_1":{"Amount":1,)" + waits + R"(,"A_2":{)" + waits + R"(,"A_3":{)" + waits +
                R"(},"Resources":{"points":25.0},"SavedStats":{}})");
}

TEST_F(IdleUser, WithoutAnExpeditionHasOnlyTheStartingBalance) {
  Boot();
  Player().SetCounter("currentExpedition", -1, MAIN);
  LoadGame();

  EXPECT_TRUE(IdleUserManager::Instance->GetAllGeneratorsFromUser().empty());
  EXPECT_EQ(Points(), 3);
}

TEST_F(IdleUser, GainsWhatItsStoredFormLacksAndKeepsTheRest) {
  Boot();
  Player().SetPlayerData("idle_user", std::string(R"({"Resources": {"points": 9},
      "Generators": {"A_1": {"Amount": 12}, "A_2": null, "Gone_1": {"Amount": 4}}})"),
                         MAIN);
  LoadGame();
  Step();

  EXPECT_EQ(Points(), 9);
  EXPECT_EQ(Yield("A_1"), 5 * 12 * 2);
  EXPECT_TRUE(Site("A_1").Data.contains("Runner"));
  EXPECT_TRUE(Site("A_2").WaitForCollection);
  EXPECT_EQ(Site("A_3").Amount, 0);
  EXPECT_EQ(Site("Gone_1").Amount, 4);
}

TEST_F(IdleUser, StartsOverWhenItsStoredFormIsUnreadable) {
  Boot();
  Player().SetPlayerData("idle_user", std::string("{broken"), MAIN);
  LoadGame();

  ExpectError("{broken");
  EXPECT_EQ(Points(), 25);
  EXPECT_EQ(Site("A_1").Amount, 1);
}

TEST_F(IdleUser, IsPersistedByPricesAndGrantsWhichAreReported) {
  Begin();
  ResourceTransaction("points", 30).ApplyTransaction("Gift", true);
  ResourceTransaction("points", -5).ApplyTransaction("Fine", true);
  ResourceCost price("points", 50);
  ASSERT_TRUE(price.HasEnough());
  price.DeductCost("Shop", true);
  EXPECT_THAT(Player().GetFromPlayerData("idle_user", MAIN), HasSubstr(R"("points":0.0)"));
  price.RevertDeductCost();
  EXPECT_THAT(Player().GetFromPlayerData("idle_user", MAIN), HasSubstr(R"("points":50.0)"));

  RunUntil([&] { return Analytics->Transactions.size() == 3; }, 120);
  EXPECT_EQ(Analytics->Transactions[0].Sources.at(0).Amount, 30);
  EXPECT_EQ(Analytics->Transactions[1].Sinks.at(0).Amount, -5);
  EXPECT_EQ(Analytics->Transactions[2].TransactionType, "ResourceCost");
}

TEST_F(SiteGenerators, UnlockOnceAtTheDiscountedPriceOfTheSite) {
  Begin();
  const auto first = Heard(GeneratorManager::OnGeneratorFirstPurchase);
  Apply(R"({"$type": "AllGeneratorCostMultiplier", "Multiplier": 0.5})");
  EXPECT_FALSE(Generators().PurchaseGenerator("A_2", 5, false));

  Points() = 500;
  EXPECT_TRUE(Generators().PurchaseGenerator("A_2", 5, false));
  EXPECT_FALSE(Generators().UnlockGenerator("A_2", false));
  EXPECT_FALSE(Generators().UnlockGenerator("B_1", true));
  EXPECT_FALSE(Generators().UnlockGenerator("Nowhere_1", true));

  EXPECT_EQ(Site("A_2").Amount, 1);
  EXPECT_EQ(Points(), 450);
  EXPECT_THAT(*first, ElementsAre("A_2"));
}

TEST_F(SiteGenerators, LevelsCostAGeometricSeriesAndStopAtTheSitesMaximum) {
  Begin();
  Points() = 140;
  for (const int quantity : {4, 0, -3}) EXPECT_FALSE(Generators().UpgradeGenerator("A_1", quantity, false));
  EXPECT_TRUE(Generators().UpgradeGenerator("A_1", 3, false));
  EXPECT_EQ(Points(), 140 - (20 + 40 + 80));

  Site("A_1").Amount = 28;
  Points() = 1e10;
  EXPECT_TRUE(Generators().PurchaseGenerator("A_1", 100, false));
  EXPECT_EQ(Site("A_1").Amount, 30);
  EXPECT_EQ(Points(), 1e10 - 10.0 * (1 << 28) - 10.0 * (1 << 29));
  EXPECT_TRUE(Generators().IsGeneratorAtMax("A_1"));
  EXPECT_FALSE(Generators().UpgradeGenerator("A_1", 1, true));
}

TEST_F(SiteGenerators, CountTheLevelsThatTheBalanceCovers) {
  Begin();
  struct Case {
    double Balance;
    int Cap, Levels;
  };
  for (const Case& test : {Case{-500, 0, 1}, {19, 0, 1}, {59, 0, 1}, {61, 0, 2}, {301, 0, 4}, {301, 3, 3}}) {
    Points() = test.Balance;
    EXPECT_EQ(Generators().GetMaxGeneratorsPurchasable("A_1", test.Cap), test.Levels) << test.Balance;
  }
  Site("A_1").Amount = 40;
  EXPECT_EQ(Generators().GetMaxGeneratorsPurchasable("A_1", 0), 0);
}

TEST_F(SiteGenerators, GainEveryRankThatAPurchaseCrossesAndKeepThemAtRestart) {
  Begin();
  const auto rankUps = Heard(GeneratorManager::OnGeneratorRankUp);
  Generators().UpgradeGenerator("A_1", 7, true);
  EXPECT_EQ(Generators().GetAmountOfGeneratorsUntilNextRank("A_1"), 2);
  EXPECT_EQ(Yield("A_1"), 5 * 8);

  Generators().UpgradeGenerator("A_1", 20, true);
  Generators().UpgradeGenerator("A_1", 1, true);
  EXPECT_THAT(*rankUps, ElementsAre("A_1"));
  EXPECT_EQ(Generators().GetCurrentRank("A_1"), 2);
  EXPECT_EQ(Generators().GetAmountOfGeneratorsInThisRank("A_1"), 4);
  EXPECT_EQ(Yield("A_1"), 5 * 29 * 4);

  Reopen();
  EXPECT_EQ(Yield("A_1"), 5 * 29 * 4);
  Site("A_2").Amount = 1;
  EXPECT_EQ(Yield("A_2"), 50);
}

TEST_F(SiteGenerators, IgnoreMultipliersThatLeaveNothingToScaleBy) {
  Begin();
  for (const char* kind : {"Cost", "Time"}) {
    const std::string discount = fmt::format(
        R"({{"$type": "SpecificGenerator{}Multiplier", "GeneratorNames": ["A_1"], "Group": "G", "Multiplier": 0.25}})",
        kind);
    Apply(discount);
    Apply(discount);
  }
  EXPECT_EQ(Generators().GetGeneratorUpgradeCost("A_1")->Amount, 20);
  EXPECT_EQ(Interval("A_1"), 10);
}

}  // namespace
}  // namespace Zund

// The SDK's own idle managers and widgets, which the game replaces or leaves unused.

#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/ads/ad_card.h"
#include "platform/cloud/embedded_cloud.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/generators/resource_generation_manager.h"
#include "sdk/idle/levels/level_manager.h"
#include "sdk/idle/modifiers/generator_modifiers_model.h"
#include "sdk/idle/reset/soft_reset_manager.h"
#include "sdk/idle/resources/resource_cost.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/upgrades/upgrades_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/liveops/ads/ad_bonus_manager.h"
#include "sdk/liveops/ads/ads_configuration.h"
#include "sdk/liveops/ads/ads_manager.h"
#include "sdk/services/audio/audio_manager.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

// Sets up a small economy with round numbers, so that the balances the tests expect can be worked
// out by hand from the tables.
class IdleEngine : public BackendTest {
 protected:
  IdleEngine() {
    SetTable("game", R"({"StartingBalance": 100, "MinOfflineTime": 60, "CustomData": {"Motto": "Onward"}})");
    // Well has a CostMultiplier of 1, so each level costs a flat 10. Mine has a Time of 0, which
    // gives it no production cycle to divide by.
    SetTable("generators", R"({"MaxAmountOfGenerators": 20, "Generators": [
        {"Name": "Well", "Time": 10, "BaseBonus": 5, "LevelUpBonus": 2, "CostMultiplier": 1,
         "UpgradeCost": {"ResourceKey": "points", "Amount": 10}, "Ranks": [{"RequiredAmount": 4}]},
        {"Name": "Mine", "Time": 0, "BaseBonus": 1, "CostMultiplier": 1.07, "ResourceGenerated": "ore",
         "UnlockCost": {"$type": "CurrencyCost", "CurrencyKey": "soft", "Amount": 25},
         "UpgradeCost": {"ResourceKey": "points", "Amount": 10}}]})");
    SetTable("soft_reset", R"({"SoftResetEffects": [
        {"$type": "AllGeneratorBonusMultiplier", "Tag": "SoftReset", "Multiplier": 3}]})");
    SetTable("ads", R"({"MaxAdsStacked": 1, "AdBonusDuration": 100, "AdBonusMultiplier": 2})");
    SetTable("levels", R"({"LevelBase": 100, "LevelGrowth": 2,
        "LevelRewards": [{"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 3}]})");
    SetTable("upgrades", R"({"Upgrades": [{"UpgradeName": "Bucket",
        "Cost": {"$type": "ResourceCost", "ResourceKey": "points", "Amount": 30},
        "GameplayModifiers": [{"$type": "AllGeneratorTimeMultiplier", "Multiplier": 2}]}]})");
    // The tables have to be in place before this, since the managers are loaded against them right
    // after.
    Boot();
    LoadIdle();
  }

  // Kept apart from the constructor because Reopen has to load the same managers again after a
  // restart.
  void LoadIdle() {
    Make<FormatHelper>();
    Make<GeneratorModifiersModel>();
    Load<IdleUserManager>();
    Load<ResourceManager>();
    Load<GeneratorManager>();
    Load<SoftResetManager>();
    Load<LevelManager>();
    Load<UpgradesManager>();
    Load<AdBonusManager>();
    Load<ResourceGenerationManager>();
  }
  void Reopen(double secondsLater = 0) {
    // Saves first: the restart would otherwise lose whatever the test did since the last save.
    IdleUserManager::Instance->PersistUser(false);
    Restart(secondsLater);
    LoadIdle();
  }

  void Open(const std::string& templateKey) {
    LoadTexts();
    // Cuts the production text down to its number, so that tests can compare it without the
    // surrounding words.
    Localization::ReplaceKey("GeneratorsDialog_ProductionRate", "{total}");
    _screen = Instantiate(templateKey);
    // The managers were loaded one by one, so the signal that the screen's widgets wait for is
    // raised by hand.
    DependencyManager::OnEverythingLoaded.Raise();
  }
  void Click(std::string_view path) { _screen->FindDeep(path)->Get<Button>()->Click(); }
  bool IsLit(std::string_view path) { return _screen->FindDeep(path)->Get<Button>()->IsInteractable(); }
  std::string Shown(std::string_view path) {
    const Ref<Label> label = _screen->FindDeep(path)->Get<Label>();
    // A label that is switched off still has its old text; answering hidden keeps a test from
    // taking that for something the player sees.
    return label->IsActiveInHierarchy() ? Text::Trim(label->GetText()) : "hidden";
  }

  GeneratorManager& Generators() { return *GeneratorManager::Instance; }
  double Points() { return ResourceManager::Instance->GetResourceAmount("points"); }
  void Earn(double points) { ResourceManager::Instance->ModifyResource("points", points, true); }
  double WellInterval() {
    return Generators().GetProductionInterval(*Generators().GetGeneratorByName("Well"));
  }

 private:
  Ref<Node> _screen;
};

TEST_F(IdleEngine, GeneratorsPayStraightIntoTheBalanceAndOneWithoutACycleIsSkipped) {
  EXPECT_TRUE(Generators().PurchaseGenerator("Well", 3, false));
  EXPECT_TRUE(Generators().PurchaseGenerator("Mine", 1, true));
  ResourceGenerationManager::Instance->CalculateProduction(25);

  // Three levels cost 30. In 25 seconds Well completes two cycles of 10, each paying 5 + 2 * (3 -
  // 1) = 9; the remaining 5 seconds pay nothing.
  EXPECT_EQ(Points(), 100 - 3 * 10 + 2 * 9);
  // Mine was bought but has no cycle, so its ore never comes into being as a resource.
  EXPECT_FALSE(ResourceManager::Instance->IsValidResource("ore"));
  EXPECT_EQ(IdleUserManager::Instance->GetCustomDataValue("Motto").ToText(), "Onward");
}

TEST_F(IdleEngine, PricesGrowInSinglePrecisionAndACurrencyPriceIsTruncatedOnce) {
  // Ten levels at a growth of 1.07 cost about 138.164480 in double precision. The expected value
  // comes from 1.07 held as a float, and the tolerance is tight enough to tell the two apart.
  EXPECT_NEAR(Generators().GetGeneratorUpgradeCost("Mine", 10)->Amount, 138.164514, 1e-6);
  GeneratorModifiersModel::Instance->AllGeneratorCostMultiplierByGroup.Apply(0.5, "");
  GeneratorModifiersModel::Instance->SpecificGeneratorsCostMultipliersByGroup.Apply("Mine", 1.5, "");
  // 25 * 0.5 * 1.5 = 18.75, which is cut to 18; rounding would give 19.
  EXPECT_EQ(Generators().GetGeneratorUnlockCost("Mine")->GetCost().AsInt(), 18);
}

TEST_F(IdleEngine, OnlyALongAbsenceIsCaughtUpAndTheAdBonusScalesJustItsReport) {
  Generators().PurchaseGenerator("Well", 1, true);
  // 50 seconds away is less than the MinOfflineTime of 60, so nothing is paid.
  Reopen(50);
  EXPECT_EQ(Points(), 100);

  double reported = 0;
  LaunchOwner().Listen(ResourceGenerationManager::OnProcessOfflineFinished,
                       [&](const TextMap<double>& produced) { reported = produced.at("points"); });
  const int64_t left = TimeHelper::GetTimeInServer() - 300;
  Player().SetTimer("LastIdle", left, MAIN);
  // The ad bonus starts at the moment the player left, and with a duration of 100 it covers the
  // first 100 of the 300 seconds away.
  Player().SetTimer("AdsStarted", left, MAIN);
  Player().SetCounter("AdsStacked", 1, MAIN);
  ResourceGenerationManager::Instance->ProcessOffline();
  // 300 seconds are 30 cycles of 5 each, paid without the bonus.
  EXPECT_EQ(Points(), 100 + 30 * 5);
  // The report doubles the 10 cycles under the bonus and counts the other 20 plainly: 100 + 100 =
  // 200, against the 150 that were credited.
  EXPECT_EQ(reported, 10 * 10 + 20 * 5);
}

TEST_F(IdleEngine, AResetStartsOverAndItsEffectComesWithTheNextLoad) {
  Open("idle/GeneratorDialog");
  Click("Buy");
  Click("Timewarp");
  // Buying one level leaves 90, and the time warp pays 360 cycles of 10 seconds, an hour's worth.
  EXPECT_EQ(Points(), 90 + 360 * 5);
  Click("Reset");
  EXPECT_EQ(Points(), 100);
  EXPECT_EQ(Generators().GetGeneratorAmount("Well"), 0);

  Reopen();
  // The base bonus of 5 times the reset's multiplier of 3. The restart is needed because the
  // effect is applied when the managers load.
  EXPECT_EQ(Generators().GetGeneratorProductionPerInterval(*Generators().GetGeneratorByName("Well"), 1), 15);
}

TEST_F(IdleEngine, TheWidgetOffersWhatEachQuantityBuys) {
  Generators().PurchaseGenerator("Well", 2, true);
  Open("idle/GeneratorDialog");
  EXPECT_EQ(Shown("Balance"), "<sprite name=\"points\">100");
  struct Case {
    const char *Quantity, *Offer, *Price;
    bool Lit;
  };
  // Well stands at 2 of at most 20 levels, so the larger quantities shrink to 18, and their 180 is
  // more than the balance of 100. The next rank needs 4 levels, so 2 more for 20. Max shows up
  // twice in a row: first it stops at the rank, then it offers the 10 levels that 100 points buy.
  for (const Case& test : {Case{"x10", "Level +10", "100", true},
                           {"x20", "Level +18", "180", false},
                           {"x50", "Level +18", "180", false},
                           {"x100", "Level +18", "180", false},
                           {"Next rank", "Rank up", "20", true},
                           {"Max", "Rank up", "20", true},
                           {"Max", "Level +10", "100", true}}) {
    Click("Quantity");
    EXPECT_EQ(Shown("Quantity/Caption"), test.Quantity);
    EXPECT_EQ(Shown("Buy/Caption"), test.Offer);
    EXPECT_EQ(Shown("Buy/Price"), test.Price);
    EXPECT_EQ(IsLit("Buy"), test.Lit) << test.Quantity;
  }

  // With 1100 points, Max now reaches the limit, and the purchase takes all 18 remaining levels.
  Earn(1000);
  Step();
  Click("Buy");
  EXPECT_EQ(Shown("Rank/Text"), "20");
  // 5 + 2 * (20 - 1) = 43 at the highest level.
  EXPECT_EQ(Shown("Production/Text"), "43");
  EXPECT_EQ(Shown("Buy/Max"), "MAX");
  EXPECT_EQ(Shown("Buy/Price"), "hidden");
  EXPECT_FALSE(IsLit("Buy"));
}

TEST_F(IdleEngine, TheAdButtonStacksTheBonusOncePerWatchedVideoAndWaitsForItsEnd) {
  Settings->AdsConfiguration->AdMediationAdsConfiguration.AndroidRewardedVideoAdUnitId = "video";
  Make<AudioManager>();
  Load<AdsManager>();
  Open("idle/GeneratorDialog");
  RunUntil([] { return AdsManager::Instance->IsAdAvailable(AdTypes::REWARDED_VIDEO); });
  Click("WatchAd");
  // The second click comes with no frame in between and must not earn a second bonus.
  Click("WatchAd");
  RunUntil([] { return !Scenes::FindFirst<Platform::AdCard>(); });
  Step(2);

  EXPECT_EQ(AdBonusManager::Instance->GetAmountStackedAds(), 1);
  // MaxAdsStacked is 1, so the button stays off until the bonus of 100 seconds has run out; the
  // limit of 110 below leaves a little room for that.
  EXPECT_FALSE(IsLit("WatchAd"));
  RunUntil([&] { return IsLit("WatchAd"); }, 110);
}

TEST_F(IdleEngine, ALevelPaysOnlyTheFirstTimeThatItIsClaimed) {
  Open("idle/LevelGoalDialog");
  Earn(60);
  Earn(-20);
  Step();
  // Progress counts what was earned: neither the 20 spent nor the starting balance of 100 changes
  // it.
  EXPECT_THAT(Shown("Progress/Text"), testing::MatchesRegex("60 ?/100"));
  EXPECT_EQ(Shown("Claim/Caption"), "hidden");

  Earn(41);
  Step();
  Click("Claim");
  Step();
  // 100 + 60 - 20 + 41 = 181, and the claim adds 100 more.
  EXPECT_EQ(Points(), 181 + 100);
  EXPECT_EQ(Balance("hard"), 3);
  // The next goal is 100 * 2 = 200, and the 1 point earned beyond the first goal is not carried
  // over.
  EXPECT_THAT(Shown("Progress/Text"), testing::MatchesRegex("0 ?/200"));

  SoftResetManager::Instance->SoftReset(false);
  // Claims the first level again after the reset, by a direct call that skips the button. Neither
  // the 100 points nor the 3 hard currency are paid a second time, so the balance stays at the
  // starting 100.
  LevelManager::Instance->ClaimLevel({});
  EXPECT_EQ(Points(), 100);
  EXPECT_EQ(Balance("hard"), 3);
}

TEST_F(IdleEngine, AnEventHasItsOwnTablesIdleUserAndHighestLevel) {
  // Dates are relative to the current time: the event started 50 seconds ago and has 5000 to go,
  // so it is open whenever the test runs.
  const auto date = [](int seconds) { return DateTime::Utc(Time::UnixSeconds() + seconds).ToText(); };
  SetTable("fair_game", R"({"StartingBalance": 7})");
  SetTable(
      "events",
      fmt::format(R"({{"Events": [{{"Number": 1, "Name": "Fair", "Configurations": {{"game": "fair_game"}},
      "Prerequisites": [{{"$type": "TimePrereq", "Comparison": "lt", "Date": "{}"}},
                        {{"$type": "TimePrereq", "Comparison": "gt", "Date": "{}"}}]}}]}})",
                  date(-50), date(5000)));
  // The event tables were set after the first boot, so the session has to start anew to pick them
  // up. This also saves the main user with its 100 points.
  Reopen();
  GameModeManager::ChangeToLimitedTimeEvent("");
  // Loads the user once more, now for the event, which starts with the 7 points of its own game
  // table.
  IdleUserManager::Instance->StartLoading();
  EXPECT_EQ(Points(), 7);

  LevelManager::Instance->ClaimLevel({});
  const std::string mode = GameModeManager::CurrentGameMode();
  EXPECT_EQ(Player().GetCounter("LTEMaxLevelReached", mode), 1);
  // 7 + 100 from the claim. The event's user is stored under its own key and mode, so the main
  // user's 100 is untouched.
  EXPECT_THAT(Player().GetFromPlayerData("idle_user_Fair", mode), testing::HasSubstr(R"("points":107)"));
  EXPECT_THAT(Player().GetFromPlayerData("idle_user", MAIN), testing::HasSubstr(R"("points":100)"));
}

TEST_F(IdleEngine, AnUpgradeIsRefundedOnFailureAndOtherwiseBoughtOnceForGood) {
  Open("idle/UpgradesDialog");
  // The purchase goes through a cloud function, so the embedded backend needs one that answers.
  dynamic_cast<Platform::EmbeddedCloud&>(Services::Get<Platform::CloudBackend>())
      .DefineFunction("BuyUpgrade", [](const std::string&) { return "{}"; });
  Network->SetReachable(false);
  Click("UpgradeGridItem");
  // The price of 30 is taken at once, before the call's outcome is known, and comes back when the
  // call fails.
  EXPECT_EQ(Points(), 70);
  RunUntil([&] { return Points() == 100; });
  EXPECT_EQ(WellInterval(), 10);

  Network->SetReachable(true);
  Click("UpgradeGridItem");
  // Clicked again while the first purchase is still pending; a second charge would leave 40 points
  // instead of 70.
  Click("UpgradeGridItem");
  RunUntil([&] { return WellInterval() == 5; });
  Reopen();
  UpgradesManager::Instance->BuyUpgrade("Bucket");
  EXPECT_EQ(Points(), 70);
  // The time multiplier of 2 halves the interval of 10 to 5. It survives the restart, and buying
  // again neither charges nor halves it to 2.5.
  EXPECT_EQ(WellInterval(), 5);
}

}  // namespace
}  // namespace KolbrinSdk

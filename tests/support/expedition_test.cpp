/*
 * Fills small JSON tables for sites, runners, items and ads, and starts the idle managers on them.
 * The constructor only sets tables, so a test can replace one before Begin boots and LoadGame
 * brings up the managers. Reopen saves, restarts and goes through LoadGame again, so a reopened
 * game loads in the same order as a new one. The remaining helpers work on the managers' Instance
 * pointers, so they need Begin first.
 */
#include "tests/support/expedition_test.h"

#include "game/idle/modifiers/zund_modifiers_model.h"
#include "game/idle/zund_generator_manager.h"
#include "game/idle/zund_idle_user_manager.h"
#include "game/idle/zund_resource_generation_manager.h"
#include "game/idle/zund_soft_reset_manager.h"
#include "game/liveops/ads/ad_multiplier_manager.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/runners/gear/gear_manager.h"
#include "game/shell/formatters/zund_format_helper.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/modifiers/generator_modifiers_model.h"
#include "sdk/idle/resources/resource_manager.h"

namespace Zund {
namespace {

struct SiteRow {
  int Expedition;
  const char* Name;
  int Specialty, Time, Yield, UnlockCost;
};

// Each row becomes both a generator and an expedition site, tied together by Name, so a name must
// occur only once.
constexpr SiteRow SITES[] = {{1, "A_1", 1, 10, 5, 20},     {1, "A_2", 2, 4, 50, 100},
                             {1, "A_3", 5, 20, 500, 1000}, {2, "B_1", 6, 10, 7, 20},
                             {2, "B_2", 1, 10, 70, 100},   {3, "C_1", 1, 10, 9, 20}};

std::string List(const std::vector<std::string>& rows) { return "[" + Text::Join(rows, ",") + "]"; }

// The modifier goes in as an argument, so its braces need no doubling, and the arguments are
// numbered because {3} fills both ranks. A_1 comes out with Time 10, BaseBonus 5 and a multiplier
// of 2 at the amounts 10 and 25.
std::string Generator(const SiteRow& site) {
  return fmt::format(R"({{"Name": "{0}", "Time": {1}, "BaseBonus": {2}, "CostMultiplier": 2,
      "UpgradeCost": {{"ResourceKey": "points", "Amount": 10}},
      "Ranks": [{{"RequiredAmount": 10, "Modifier": {3}}}, {{"RequiredAmount": 25, "Modifier": {3}}}]}})",
                     site.Name, site.Time, site.Yield,
                     R"({"$type": "SpecificGeneratorBonusMultiplier", "Tag": "Rank", "Multiplier": 2})");
}

std::string ExpeditionSite(const SiteRow& site) {
  return fmt::format(R"({{"ExpeditionId": {}, "Generator": "{}", "Specialty": {}, "UnlockCost": {},
      "AutomationLevel": 3, "MaxLevel": 30, "UnlockRun": {{"TargetMeters": 100, "MonsterSpeed": 2}}}})",
                     site.Expedition, site.Name, site.Specialty, site.UnlockCost);
}

// Speeds, health, costs and skills are the same for every runner, so runners differ only in name,
// type, specialty and rarity.
std::string Runner(const char* name, int type, int specialty, int rarity) {
  return fmt::format(R"({{"RunnerName": "{}", "Type": {}, "Specialty": {}, "Rarity": {},
      "BaseSpeed": 10, "LevelUpSpeed": 0.1, "TierUpSpeed": 2, "BaseHP": 100, "LevelUpHP": 0.2, "TierUpHP": 3,
      "SiteCoinsBaseMultiplier": 1, "SiteCoinsLevelUpMultiplier": 1, "SiteCoinsTierUpMultiplier": 10,
      "LCost": 1000, "KCost": 0.1, "BCost": 20, "Skill1Ranks": [2, 2], "Skill2Ranks": [2], "Skill3Ranks": [4, 8],
      "Skill2": {{"$type": "SpecialtyProductionMultiplier", "Name": "Knack", "PowerChange": 2}},
      "Skill3": {{"$type": "SpecialtyCostMultiplier", "Name": "Thrift", "PowerBase": 1.25, "PowerChange": -0.25}}}})",
                     name, type, specialty, rarity);
}

}  // namespace

ExpeditionTest::ExpeditionTest() {
  std::vector<std::string> generators, sites;
  for (const SiteRow& site : SITES) {
    generators.push_back(Generator(site));
    sites.push_back(ExpeditionSite(site));
  }
  SetTable("generators", R"({"MaxAmountOfGenerators": 40, "Generators": )" + List(generators) + "}");
  SetTable("expedition_sites", List(sites));
  SetTable("expeditions", R"([
      {"Id": 1, "Scene": "Meadow_A", "InitialCoins": 25,
       "Reward": {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 7},
       "AdHoc": {"MinorProb": 5, "MajorResourceProb": 2, "MajorSoftProb": 2, "MajorHardProb": 1,
                 "MinorResourceSeconds": 60, "MajorResourceSeconds": 600, "MajorSoftAmount": 40, "MajorHardAmount": 4}},
      {"Id": 2, "Scene": "Canyon_A", "InitialCoins": 35}, {"Id": 3, "Scene": "Canyon_A"}])");
  SetTable("game", R"({"StartingBalance": 3, "MinOfflineTime": 60})");
  SetTable("soft_reset", "{}");
  SetTable("runners", List({Runner(WREN, 1, 1, 1), Runner("Odo", 1, 6, 1), Runner("Pip", 2, 2, 1),
                            Runner("Bram", 3, 5, 2)}));
  // Runners of rarity 1 start at tier 1, and Bram, the one of rarity 2, at tier 3. The last tier
  // of each has no TokenCost, as none follows it.
  SetTable("runner_rarities", R"([
      {"Rarity": 1, "InitTier": 1, "Tiers": [{"TokenCost": 5, "MaxLevel": 4}, {"MaxLevel": 40}]},
      {"Rarity": 2, "InitTier": 3, "Tiers": [{"TokenCost": 8, "MaxLevel": 10}, {"MaxLevel": 40}]}])");
  SetTable("items", R"([{"ItemName": "token_Wren_Tallow", "Class": "Token", "IsStackable": true},
                        {"ItemName": "token_Bram", "Class": "Token", "IsStackable": true}])");
  SetTable("ad_production_multiplier", R"({"MaxAdsStacked": 3, "AdBonusDuration": 600, "AdBonusMultiplier": 2,
      "Rewards": [{"Id": 1, "AdsNeeded": 3, "Probability": 1}]})");
}

void ExpeditionTest::Begin() {
  Boot();
  LoadGame();
}

// ExpeditionSitesManager is made early but loaded only after the generators, gear, runners and
// artifacts. Keep the order when adding a manager, since a later one may look up an earlier one's
// Instance as it loads.
void ExpeditionTest::LoadGame() {
  Make<ZundFormatHelper>();
  Make<GeneratorModifiersModel>();
  Make<ZundModifiersModel>();
  Make<ExpeditionSitesManager>();
  Load<ExpeditionsManager>();
  Load<ZundIdleUserManager>();
  Load<ResourceManager>();
  Load<ZundGeneratorManager>();
  Load<GearManager>();
  Load<RunnersManager>();
  Load<ArtifactsManager>();
  Load(ExpeditionSitesManager::Instance);
  Load<ZundSoftResetManager>();
  Player().LoadPlayerItemsModifiers();
  Load<AdMultiplierManager>();
  Load<ZundResourceGenerationManager>();
}

// Both saves must come before Restart, or changes since the last save would be lost. LoadGame
// brings the managers up anew, so references from Site or Roster must be fetched again afterwards.
void ExpeditionTest::Reopen(double secondsLater) {
  Roster().SaveRunners();
  IdleUserManager::Instance->PersistUser(false);
  Restart(secondsLater);
  LoadGame();
}

// A name that the user has no generator for throws from at. The reference is to the live model, so
// a test can set Amount directly.
GeneratorUserModel& ExpeditionTest::Site(const std::string& name) {
  return *IdleUserManager::Instance->GetAllGeneratorsFromUser().at(name);
}

double ExpeditionTest::Yield(const std::string& site) {
  return Generators().GetGeneratorProductionPerInterval(*Generators().GetGeneratorByName(site),
                                                        Site(site).Amount);
}

double ExpeditionTest::Interval(const std::string& site) {
  return Generators().GetProductionInterval(*Generators().GetGeneratorByName(site));
}

double& ExpeditionTest::Points() { return IdleUserManager::Instance->GetUser().Resources["points"]; }

void ExpeditionTest::Produce(float seconds) {
  ResourceGenerationManager::Instance->CalculateProduction(seconds);
}

// Writes Level directly, with no cost and no check against the tier's MaxLevel, so UpdateSites has
// to be called to pass the new level on to the sites.
void ExpeditionTest::SetLevel(const std::string& runner, int level) {
  if (!Roster().GetRunnerUserModel(runner)) Roster().UnlockRunner(runner, false, false);
  Roster().GetRunnerUserModel(runner)->Level = level;
  Sites().UpdateSites(runner);
}

std::shared_ptr<GameplayModifierModel> ExpeditionTest::Apply(std::string_view json) {
  const auto modifier = FromJson<std::shared_ptr<GameplayModifierModel>>(json);
  GameplayModifiersManager::Instance->ApplyGameplayModifier(modifier);
  return modifier;
}

}  // namespace Zund

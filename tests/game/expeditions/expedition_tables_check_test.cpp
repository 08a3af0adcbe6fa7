/*
 * Writes small content tables with deliberate mistakes, runs the whole content check over them and
 * looks at the lines it reports. The tables depend on one another, since the checks compare sites
 * with expeditions, generators and tutorials, so a test must write its content before it calls
 * Run. The first test looks for certain complaints among whatever is reported, while the second
 * pins down the exact set of one kind of complaint.
 */
#include "engine/assets/content_check.h"
#include "tests/support/engine_test.h"

namespace Zund {
namespace {

using ExpeditionTablesCheck = Engine::EngineTest;

TEST_F(ExpeditionTablesCheck, MistakesAreNamedWithTheirFileAndField) {
  // The limit of 10 here is what the first site's MaxLevel of 11 oversteps further down.
  WriteContent("tables/generators.json", R"({"MaxAmountOfGenerators": 10, "Generators": [
      {"Name": "A_1", "Time": 0, "BaseBonus": 1, "CostMultiplier": 1,
       "UpgradeCost": {"ResourceKey": "points", "Amount": 1},
       "Ranks": [{"RequiredAmount": 1, "Modifier": {"$type": "AllGeneratorBonusMultiplier", "Multiplier": 2}}]}]})");
  WriteContent("tables/soft_reset.json",
               R"({"SoftResetEffects": [{"$type": "AllGeneratorBonusMultiplier", "Multiplier": 2}]})");
  // The second entry jumps from Id 1 to 3, has no Reward, and its AdHoc runs from 9 down to 3
  // seconds. The first is wrong in its Scene, which lacks the number that Meadow_1 carries.
  WriteContent("tables/expeditions.json", R"([
      {"Id": 1, "Scene": "Meadow", "Multiplier": 1, "AdHoc": {"MinSeconds": 1, "MaxSeconds": 3},
       "Reward": {"$type": "ItemTransaction", "ItemName": "artifact_1", "Amount": 1}},
      {"Id": 3, "Scene": "Meadow_1", "Multiplier": 3, "AdHoc": {"MinSeconds": 9, "MaxSeconds": 3}}])");
  WriteContent("tables/items.json",
               R"([{"$type": "BaseItemModel", "ItemName": "artifact_1", "Class": "Artifact"}])");
  // A_3 belongs to expedition 3 but stands before the site of expedition 1, which breaks the
  // order. Its Specialty 13 joins the Meadow of its scene to give the sprite name
  // icon_big_Meadow_13 expected below.
  WriteContent("tables/expedition_sites.json", R"([
      {"ExpeditionId": 3, "Generator": "A_3", "Position": 0, "Specialty": 13, "AutomationLevel": 1,
       "MaxLevel": 11, "UnlockCost": 1, "UnlockRun": {"TargetMeters": 0}},
      {"ExpeditionId": 1, "Generator": "B_1", "Position": 1, "Specialty": 1, "AutomationLevel": 1,
       "MaxLevel": 5, "UnlockCost": 1, "UnlockRun": {"TargetMeters": 100, "HasEnemyTeam": true}}])");
  // An empty script leaves the tutorial Assign1 undefined, which must be reported.
  WriteContent("lists/tutorials/definitions/script.json", "[]");
  WriteContent("tables/site_visual_upgrades.json", R"([{"Id": 1, "Level": 5}])");

  const Engine::Problems problems = Engine::ContentCheck::Run();
  for (const char* expected : {"generators.json: A_1.*Time",
                               "A_1.*CostMultiplier",
                               "A_1.*RequiredAmount",
                               "A_1.*Tag",
                               "soft_reset.json.*Tag",
                               "expeditions.json: 3.*Id",
                               "expeditions.json: 3.*Reward",
                               "expeditions.json: 3.*AdHoc",
                               "expeditions.json: 1.*Scene",
                               "expeditions.json: 1.*\"Map\"",
                               "expeditions.json: 3.*Multiplier must be 2",
                               "tutorial 'Assign1' is missing",
                               "expedition_sites.json: A_3.*in order",
                               "A_3.*Generator is not",
                               "A_3.*MaxLevel",
                               "A_3.*Specialty",
                               "expeditions.json: 3.*sprite 'Buildings/icon_big_Meadow_13'",
                               "A_3.*Position",
                               "A_3: UnlockRun.*TargetMeters",
                               "B_1: UnlockRun.*HasEnemyTeam must be false",
                               "site_visual_upgrades.json.*gaps"}) {
    // The regex may match anywhere in a line and other lines are ignored, so further problems in
    // these tables do not fail the test.
    EXPECT_THAT(problems.Lines(), testing::Contains(testing::ContainsRegex(expected)));
  }
}

TEST_F(ExpeditionTablesCheck, AnIslandIsNamedApartFromItsSeaAndFromTheOtherIslands) {
  WriteContent("tables/expeditions.json", R"([{"Id": 1, "Scene": "Meadow_1", "Multiplier": 1},
      {"Id": 2, "Scene": "Meadow_2", "Multiplier": 1}, {"Id": 3, "Scene": "Meadow_3", "Multiplier": 1},
      {"Id": 4, "Scene": "Meadow_4", "Multiplier": 1}])");
  WriteContent("text/map.csv", "Key,English\nmap_meadow_name,The Clover Isles\n");
  // Bumble's must count as Bumble, while Isle, shared by the third and fourth names, must raise no
  // complaint.
  WriteContent("text/campaign.csv",
               "Key,English\nExpedition_1,Bumble Reach\nExpedition_2,Clover Cove\n"
               "Expedition_3,Bumble's Isle\nExpedition_4,Millpond Isle\n");
  std::vector<std::string> names;
  // These sparse tables can raise other problems too, so only the naming complaints are kept for
  // the exact comparison.
  std::ranges::copy_if(
      Engine::ContentCheck::Run().Lines(), std::back_inserter(names),
      [](const std::string& line) { return line.find("name it apart") != std::string::npos; });
  // A clash is reported once, on the later island: Expedition_3 is named, Expedition_1 is not.
  EXPECT_THAT(names, testing::UnorderedElementsAre(
                         "tables/expeditions.json: Expedition_2: the island's name \"Clover Cove\" shares "
                         "\"clover\" with \"The Clover Isles\" (map_meadow_name): name it apart",
                         "tables/expeditions.json: Expedition_3: the island's name \"Bumble's Isle\" shares "
                         "\"bumble\" with \"Bumble Reach\" (Expedition_1): name it apart"));
}

}  // namespace
}  // namespace Zund

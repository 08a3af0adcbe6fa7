/*
 * Replaces five content tables with faulty ones, runs the content check once over them all, and
 * looks in its problem lines for the file, row or field at fault.
 */
#include "engine/assets/content_check.h"
#include "tests/support/engine_test.h"

namespace Zund {
namespace {

using RunnerTablesCheck = Engine::EngineTest;

TEST_F(RunnerTablesCheck, MistakesAreNamedWithTheirFileAndField) {
  WriteContent("tables/runners.json",
               R"([{"RunnerName": "Nobody", "Rarity": 1, "Type": 1, "Specialty": 1}])");
  // Rarity 2 is Rare, so this row, which has no BuyingPrice, is the one that the
  // "Rare.*BuyingPrice" pattern is about.
  WriteContent("tables/runner_rarities.json",
               R"([{"Rarity": 2, "InitTier": 1, "Tiers": [{"MaxLevel": 1}]}])");
  WriteContent("tables/items.json", R"([{"ItemName": "cap", "Class": "Gear", "IsStackable": true}])");
  // Id 1 gives the "family 1" of two patterns: one for the Amount of 6, one for the Tag left out.
  WriteContent("tables/families.json", R"([{"Id": 1, "Levels": [{"Amount": 6, "Tier": 1}]}])");
  WriteContent("tables/scouting_doors.json", R"([{"FLoor": 2}])");

  const Engine::Problems problems = Engine::ContentCheck::Run();
  for (const char* expected :
       {"runners.json: Nobody.*Skill1 must", "Nobody.*token_Nobody", "Nobody.*Nobody_name",
        "Nobody.*Nobody_icon", "runners.json.*Wren_Tallow", "Rare.*BuyingPrice", "Epic.*no runner",
        "items.json: cap.*IsStackable", "family 1.*Amount", "family 1.*Tag", "scouting_doors.json.*FLoor",
        "Pool3D.*no figure named Nobody"}) {
    // A pattern may match any part of any line, so order and further problems do not matter.
    EXPECT_THAT(problems.Lines(), testing::Contains(testing::ContainsRegex(expected)));
  }
}

}  // namespace
}  // namespace Zund

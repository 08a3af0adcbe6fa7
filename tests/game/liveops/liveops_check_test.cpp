/*
 * Writes faulty tables into the content folder, runs the content check over them and looks for the
 * problem that each fault should raise.
 */
#include "engine/assets/content_check.h"
#include "tests/support/engine_test.h"

namespace Zund {
namespace {

using LiveopsCheck = Engine::EngineTest;

TEST_F(LiveopsCheck, MistakesAreNamedWithTheirFileAndField) {
  // Two tokens, one fewer than the three that the token section needs.
  WriteContent("tables/items.json", R"([
      {"ItemName": "token_A", "Class": "Token", "IsStackable": true},
      {"ItemName": "token_B", "Class": "Token", "IsStackable": true}])");
  // The section has a purchase timer where a plain or daytime one belongs. token_A has no
  // prerequisite, and token_B names token_A instead of itself. chest_free leaves out AdUses.
  WriteContent("tables/shop.json", R"({
      "ShopSections": [{"Id": "tokens", "PrefabName": "TokenSection", "Placement": "Shop",
                        "Timer": {"$type": "PurchaseSectionShopTimer", "SectionId": "tokens", "Duration": 1}}],
      "ShopItems": [
        {"Id": "token_A", "ItemName": "token_A", "SectionId": "tokens", "PrefabName": "TokenTile"},
        {"Id": "token_B", "ItemName": "token_B", "SectionId": "tokens", "PrefabName": "TokenTile",
         "Prereqs": [{"$type": "TokenPrereq", "ItemName": "token_A"}]},
        {"Id": "chest_free", "ItemName": "token_A", "SectionId": "tokens", "PrefabName": "FreeChestTile",
         "Amount": 1, "Timer": {"$type": "PurchaseItemShopTimer", "ItemId": "chest_free", "Duration": 1}}]})");
  // With no tutorials, the names that the floating chests and WelcomeBackManager refer to cannot
  // be found.
  WriteContent("lists/tutorials/definitions/script.json", "[]");

  const Engine::Problems problems = Engine::ContentCheck::Run();
  for (const char* expected :
       {"shop.json: tokens.*plain or daytime Timer", "shop.json: tokens.*needs 3 items of class Token",
        "shop.json: token_A: Prereqs need a TokenPrereq", "shop.json: token_B: Prereqs need a TokenPrereq",
        "shop.json: chest_free.*AdUses", "definitions.*floating chests wait for a tutorial 'AdChest'",
        "WelcomeBackManager.*TutorialIdNeeded: no tutorial is 'EndTutorial'"}) {
    // Each pattern has to match some line, so further problems do not fail the test.
    EXPECT_THAT(problems.Lines(), testing::Contains(testing::ContainsRegex(expected)));
  }
}

}  // namespace
}  // namespace Zund

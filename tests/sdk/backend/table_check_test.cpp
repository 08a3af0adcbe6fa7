#include "engine/assets/content_check.h"
#include "tests/support/engine_test.h"

namespace KolbrinSdk {
namespace {

using TableCheckTest = Engine::EngineTest;

TEST_F(TableCheckTest, MistakesAreNamedWithTheirFileAndField) {
  WriteContent("tables/items.json", R"([
    {"ItemName": "key"}, {"ItemName": "key", "Stacks": true},
    {"$type": "DroptableItemModel", "ItemName": "dud", "Items": []},
    {"$type": "BundleItemModel", "ItemName": "sack", "Items": [
      {"$type": "DropableItemModel", "ItemName": "ghost"}, {"$type": "DropableCurrencyModel", "CurrencyKey": "gold"}]}])");
  WriteContent("tables/leagues.json", R"({"Tiers": [{"MaxPlayers": "many"}]})");
  WriteContent("tables/unregistered.json", "{");
  WriteContent("config/remote_assets.json", R"({"SecretKey": "hush"})");

  const Engine::Problems problems = Engine::ContentCheck::Run();
  for (const char* expected :
       {"items.json.*Stacks", "items.json.*'key' is defined twice", "items.json.*'dud' has no Items",
        "items.json.*ghost", "items.json.*no currency 'gold'", "leagues.json.*MaxPlayers",
        "unregistered.json", "remote_assets.json.*SecretKey"}) {
    EXPECT_THAT(problems.Lines(), testing::Contains(testing::ContainsRegex(expected)));
  }
  EXPECT_THAT(problems.Lines(), testing::Each(testing::Not(testing::HasSubstr("hush"))));
}

}  // namespace
}  // namespace KolbrinSdk

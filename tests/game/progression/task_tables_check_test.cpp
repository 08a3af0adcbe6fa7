/*
 * Writes a pair of task tables, runs the content check on them and keeps only its complaints about
 * tasks that would be on show together.
 */
#include "engine/assets/content_check.h"
#include "tests/support/engine_test.h"

namespace Zund {
namespace {

using TaskTablesCheck = Engine::EngineTest;

// The kind fills both the type name and TaskType, and data goes in as raw JSON.
std::string Task(int id, std::string_view kind, int objective, std::string_view data = "{}") {
  return fmt::format(R"({{"$type": "{1}TaskModel", "TaskId": {0}, "TaskType": "{1}", "Objective": {2},
      "Data": {3}, "Reward": {{"$type": "ZundCurrencyTransaction", "CurrencyKey": "soft", "Amount": 5}}}})",
                     id, kind, objective, data);
}

TEST_F(TaskTablesCheck, TasksThatAskForMoreOrLessOfTheSameAreNotHandedOutTogether) {
  // Tasks 4 and 5 differ in IsSpecial but ask for the same runner, so they still count as alike; 6
  // names another.
  const std::vector<std::string> tasks = {
      Task(1, "GetResourcePerSecond", 10), Task(2, "GetAllSitesLevel", 10),
      Task(3, "GetResourcePerSecond", 20), Task(4, "LevelUpRunner", 5, R"({"Runner": "Wren_Tallow"})"),
      Task(5, "LevelUpRunner", 9, R"({"Runner": "Wren_Tallow", "IsSpecial": true})"),
      Task(6, "LevelUpRunner", 9, R"({"Runner": "Pip_Barley"})"),
      // Each counts from when it is given.
      Task(7, "UpgradeGear", 2), Task(8, "UpgradeGear", 4)};
  WriteContent("tables/tasks.json",
               fmt::format(R"({{"SimultaneousTasks": 3, "Tasks": [{}]}})", Engine::Text::Join(tasks, ",")));
  // With three slots, like tasks need two others between them. Expedition 1 has only one between 1
  // and 3, and one between 4 and 5; expedition 2 has two and three there, so it draws no
  // complaint.
  WriteContent("tables/tasks_progression.json", R"([
      {"Expedition": 1, "Tasks": [1, 2, 3, 4, 6, 5, 7, 8], "TasksNeeded": 6},
      {"Expedition": 2, "Tasks": [1, 2, 4, 3, 6, 7, 5], "TasksNeeded": 5}])");

  const Engine::Problems problems = Engine::ContentCheck::Run();
  std::vector<std::string> together;
  for (const std::string& line : problems.Lines()) {
    if (line.find("shown together") != std::string::npos) together.push_back(line);
  }
  ASSERT_EQ(together.size(), 2u) << Engine::Text::Join(together, "\n");
  EXPECT_THAT(together[0], testing::ContainsRegex("expedition 1: Tasks: 1 and 3 .* at least 2 others"));
  EXPECT_THAT(together[1], testing::ContainsRegex("expedition 1: Tasks: 4 and 5 "));
}

}  // namespace
}  // namespace Zund

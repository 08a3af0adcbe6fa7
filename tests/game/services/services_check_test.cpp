/*
 * Runs the content check with a tutorial script that defines only AdChest, and expects each funnel
 * entry that names a missing tutorial to be reported by its field and name.
 */
#include "engine/assets/content_check.h"
#include "tests/support/engine_test.h"

namespace Zund {
namespace {

using ServicesCheck = Engine::EngineTest;

TEST_F(ServicesCheck, TheTutorialFunnelNamesShippedTutorials) {
  WriteContent("lists/tutorials/definitions/script.json", R"([{"TutorialId": "AdChest", "Stages": []}])");
  const Engine::Problems problems = Engine::ContentCheck::Run();
  for (const char* expected :
       {"TutorialAnalytics.TutorialCheckPoints: there is no tutorial 'Assign1'",
        "TutorialAnalytics.EndTutorialCheckpoint: there is no tutorial 'EndTutorial'"}) {
    EXPECT_THAT(problems.Lines(), testing::Contains(testing::HasSubstr(expected)));
  }
  // A check that complained about every field would pass the loop above, but not this.
  EXPECT_THAT(problems.Lines(), testing::Not(testing::Contains(testing::HasSubstr("LastTutorial"))));
}

}  // namespace
}  // namespace Zund

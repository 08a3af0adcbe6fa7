#include <gmock/gmock.h>

#include "tools/trials/kill_trial.h"
#include "tools/trials/rubbish_trial.h"

// The short forms; `./dev soak` runs the long ones.
namespace Tools {
namespace {

TEST(Trials, AKilledGameComesBackWithItsLastFinishedSave) {
  EXPECT_THAT(RunKillTrial(4, 1).Failures, testing::IsEmpty());
}

TEST(Trials, RubbishIsReportedAndNeverCrashesOrHangsTheGame) {
  EXPECT_THAT(RunRubbishTrial(0, 16), testing::IsEmpty());
}

}  // namespace
}  // namespace Tools

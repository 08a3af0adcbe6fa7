/*
 * Runs the kill, relaunch, rubbish and disk trials with small arguments and passes when they
 * return no failures.
 */
#include <gmock/gmock.h>

#include "tools/trials/disk_trial.h"
#include "tools/trials/kill_trial.h"
#include "tools/trials/rubbish_trial.h"

// The short forms; `./dev soak` runs the long ones.
namespace Tools {
namespace {

TEST(Trials, AKilledGameComesBackWithItsLastFinishedSave) {
  EXPECT_THAT(RunKillTrial(4, 1).Failures, testing::IsEmpty());
}

TEST(Trials, AGameStartedAgainRightAfterAKillStarts) {
  EXPECT_THAT(RunRelaunchTrial(6, 1), testing::IsEmpty());
}

TEST(Trials, RubbishIsReportedAndNeverCrashesOrHangsTheGame) {
  EXPECT_THAT(RunRubbishTrial(0, 16), testing::IsEmpty());
}

TEST(Trials, ADiskThatFillsOrTurnsReadOnlyIsShownAndKeepsTheLastSave) {
  const DiskReport report = RunDiskTrial();
  // GTEST_SKIP returns from the test, so a skipped trial shows its reason instead of passing on
  // its empty list.
  if (!report.Skipped.empty()) GTEST_SKIP() << report.Skipped;
  EXPECT_THAT(report.Failures, testing::IsEmpty());
}

}  // namespace
}  // namespace Tools

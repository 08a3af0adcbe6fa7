/*
 * Tests the time travel button and the crash report of the loading steps. Both tests build a node
 * tree from JSON, act on its components, then read the outcome from a label, the clock or the
 * embedded crash reporter.
 */
#include "engine/ui/label.h"
#include "platform/cloud/embedded_crash_reporter.h"
#include "sdk/backend/tools/developer_buttons.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

using DeveloperToolsTest = BackendTest;

TEST_F(DeveloperToolsTest, TimeTravelAddsUpAndLasts) {
  Boot();
  Make<FormatHelper>();
  const Ref<Node> tools = Build(R"({"use": "backend/PlayerTools"})");
  EXPECT_EQ(tools->Find("UserId")->Get<Label>()->GetText(), Player().GetPlayerId());
  tools->Find("Hour")->Get<TimeTravelButton>()->ApplyTimeTravel();
  tools->Find("Hour")->Get<TimeTravelButton>()->ApplyTimeTravel();
  // Each press adds to the last: two presses of one hour must show two hours, not one.
  EXPECT_EQ(tools->Find("Travelled")->Get<Label>()->GetText(),
            FormatHelper::FormatTimer(2 * SECONDS_PER_HOUR));

  Restart(5);
  // The offset outlives the restart; one second of slack allows for the clocks ticking between the
  // two calls.
  EXPECT_NEAR(TimeHelper::GetTimeInServer() - Time::UnixSeconds(), 2 * SECONDS_PER_HOUR, 1);
}

TEST_F(DeveloperToolsTest, TheLoadingReportNamesEveryStep) {
  CreateBackend();
  // The component check gets no answer, so the backend stays loading and the player step waits for
  // it, while Install finishes by itself.
  Network->Disturb(Platform::Request::ComponentCheck, {Platform::Fault::Silence});
  const Ref<Node> scene =
      Build(R"({"DependencyManager": {"Steps": "@"}, "CrashReportButton": {"Dep": "@"}, "children": [
    {"name": "Install", "InstallationManager": {"Button": "@Go"}, "children": [{"name": "Go"}]},
    {"name": "Backend", "BackendManager": {}},
    {"name": "Player", "LocalPlayerLoader": {}}]})");
  Step(3);
  EXPECT_FALSE(scene->Find("Install/Go")->IsActiveSelf());

  scene->Get<CrashReportButton>()->Crash();
  const auto reports =
      static_cast<Platform::EmbeddedCrashReporter&>(Services::Get<Platform::CrashReporter>()).Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Name, "log");
  EXPECT_EQ(Value::Parse(reports[0].Parameters)["Log"].ToJson(),
            R"(["Backend is loading","Player is waiting","Install has been loaded"])");
}

}  // namespace
}  // namespace KolbrinSdk

/*
 * Runs an application on a simulated clock that moves only when a test steps it. Options outlive
 * each application, which lets Relaunch start the next one on the same folders.
 */
#include "tests/support/engine_test.h"

#include "app/launch.h"
#include "engine/assets/template.h"

namespace Engine {

EngineTest::EngineTest() : Options(Zund::ShippedOptions()) {
  // The test's folder goes in front of the shipped ones, so its files hide those of the same path.
  Options.ContentFolders.insert(Options.ContentFolders.begin(), _content.Path());
  Options.DataFolder = _data.Path();
  Options.SimulatedClock = Tools::SIMULATED_START;
  _application = std::make_unique<Application>(Options);
}

EngineTest::~EngineTest() {
  // The application ends before the check, so errors logged while it shuts down count as well.
  _application.reset();
  EXPECT_THAT(Logged.Errors, testing::IsEmpty());
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) _application->Step(Tools::FRAME_SECONDS);
}

// Rounds to whole frames: 0.5 s is 15 frames, and 0.01 s is none.
void EngineTest::RunFor(double seconds) { Step(RoundToInt(seconds / Tools::FRAME_SECONDS)); }

void EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (const double end = Time::Real() + seconds; !condition(); Step()) {
    ASSERT_LT(Time::Real(), end) << "The condition did not come to hold";
  }
}

void EngineTest::Relaunch(double secondsLater) {
  // Read while the old application still runs, so the new clock continues from its time.
  Options.SimulatedClock = Time::UnixSecondsExact() + secondsLater;
  ++Options.Seed;
  // Without this reset the new application would be built while the old one still exists.
  _application.reset();
  _application = std::make_unique<Application>(Options);
}

Ref<Node> EngineTest::Build(std::string_view json, Ref<Node> parent) {
  return Template::Parse(json)->Instantiate(parent);
}

void EngineTest::WriteContent(const std::string& path, std::string_view text) { _content.Write(path, text); }

void EngineTest::ExpectError(std::string_view piece) {
  EXPECT_GT(Logged.TakeErrors(piece), 0) << "No logged error contains: " << piece;
}

}  // namespace Engine

/*
 * Times one frame of an application filled with nodes: 10,000 updating counters, 10,000 plain
 * components or 1,000 moving nodes. Each benchmark builds its application and scene first, then
 * hands both to MeasureFrames, so set-up stays out of the measured loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core.h"
#include "engine/scene/application.h"
#include "tools/driver/sandbox.h"

namespace {

using namespace Engine;

class FrameCounter final : public Component {
  void OnUpdate() override { ++_frames; }

  int _frames = 0;
};

void MeasureFrames(benchmark::State& state, Application& application) {
  // One frame is stepped before the timed loop, so work done only on a component's first frame,
  // such as dropping those with no update from the frame's lists, is not counted.
  application.Step(Tools::FRAME_SECONDS);
  for (auto _ : state) application.Step(Tools::FRAME_SECONDS);
}

void FrameOf10000Updates(benchmark::State& state) {
  Application application({});
  for (int i = 0; i < 10000; ++i) Node::Create("Counter")->Add<FrameCounter>();
  MeasureFrames(state, application);
}
BENCHMARK(FrameOf10000Updates)->Unit(benchmark::kMillisecond);

// Components with no per-frame hook leave the frame's lists after their first frame.
void FrameOf10000ComponentsWithoutUpdates(benchmark::State& state) {
  Application application({});
  for (int i = 0; i < 10000; ++i) Node::Create("Still")->Add<Component>();
  MeasureFrames(state, application);
}
BENCHMARK(FrameOf10000ComponentsWithoutUpdates)->Unit(benchmark::kMillisecond);

void FrameOf1000PositionTweens(benchmark::State& state) {
  Application application({});
  for (int i = 0; i < 1000; ++i) LaunchOwner().Animate(Node::Create("Mover")).LocalMove({1, 2, 3}, 1e6f);
  MeasureFrames(state, application);
}
BENCHMARK(FrameOf1000PositionTweens)->Unit(benchmark::kMillisecond);

}  // namespace

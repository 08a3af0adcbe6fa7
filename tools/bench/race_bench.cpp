/*
 * Measures staged races in three ways: the processor time of a frame's logic, the cost of drawing
 * a frame, and whether races in a row leave nodes behind. The first two share a race of 1e6
 * seconds, so that it does not end while measured. The third plays 10-second races through to
 * their closing dialog, clears up and counts what remains.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/render/gpu/graphics_context.h"
#include "engine/render/screen_picture.h"
#include "engine/scene/world.h"
#include "game/runs/race/run_controller.h"
#include "game/shell/main_canvas.h"
#include "tools/driver/staged_race.h"

namespace Tools {
namespace {

using namespace Zund;

constexpr double MOST_LOGIC_SECONDS = 0.0005;
constexpr size_t MOST_DRAW_CALLS = 150;
constexpr double SECONDS_TO_WARM_UP = 10;
constexpr int RACES_IN_A_ROW = 10;

// Two teams of five, with traps and monsters that harm nobody.
StagedRace FullRace(Session& session, double seconds) {
  session.Run("tutorials done\nuntil scene Idle\nuntil gone LoadingScreen/Background");
  return {.Team = RosterNames(0, 5),
          .Rivals = RosterNames(5, 5),
          .TrapInterval = 3,
          .Monster = true,
          .Seconds = seconds,
          .Harm = 0};
}

void BeginEndlessRace(Session& session) {
  StartStagedRace(session, FullRace(session, 1e6));
  // Lets the race get going, so that the frames measured are not those of its start.
  session.Wait(SECONDS_TO_WARM_UP);
}

// A whole frame of the game but for its drawing.
void RaceLogic(benchmark::State& state) {
  Session session;
  BeginEndlessRace(session);
  // Processor time of the whole process, so waiting costs nothing but work on other threads
  // counts. Over 1800 frames the budget of 0.5 ms comes to 0.9 s.
  const std::clock_t start = std::clock();
  for (auto _ : state) session.Step();
  const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC / state.iterations();
  if (seconds > MOST_LOGIC_SECONDS) state.SkipWithError("more than 0.5 ms a frame");
}
BENCHMARK(RaceLogic)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// One frame at 540x960; the counters are those of the busiest. `thrifty` as the window draws once frames are
// slow.
void DrawRace(benchmark::State& state) {
  GraphicsContext::Require();
  GraphicsContext::SetThrifty(state.range(0));
  Session session;
  BeginEndlessRace(session);
  // The first picture is drawn untimed, as it may have to load what later ones reuse.
  DrawScreen();
  DrawCounts most;
  for (auto _ : state) {
    state.PauseTiming();
    // Moves the race on between pictures without timing it: 60 pictures sample 12 seconds of play.
    // The counts are cleared after it, so they hold only the drawing.
    session.Wait(0.2);
    DrawCounts::Current() = {};
    state.ResumeTiming();
    DrawScreen();
    glFinish();
    // Copies both counts from the frame with the most calls, so the triangles reported are that
    // frame's and may not be the highest seen.
    if (DrawCounts::Current().Calls > most.Calls) most = DrawCounts::Current();
  }
  // The setting is shared by the process and would otherwise carry over into the benchmarks that
  // follow.
  GraphicsContext::SetThrifty(false);
  state.counters["calls"] = most.Calls;
  state.counters["triangles"] = most.Triangles;
  if (most.Calls > MOST_DRAW_CALLS)
    state.SkipWithError(fmt::format("{} draw calls, over 150", most.Calls).c_str());
}
BENCHMARK(DrawRace)
    ->ArgName("thrifty")
    ->DenseRange(0, 1)
    ->Iterations(60)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Counts the node itself and everything below it, so a node without children gives 1.
int CountNodes(const Node& node) {
  int count = 1;
  for (const auto& child : node.RawChildren()) count += CountNodes(*child);
  return count;
}

int CountFreeNodes(const ObjectPool& pool) {
  int count = 0;
  for (const auto& record : pool.ObjectPoolAssets) {
    // An empty entry counts as nothing; a free instance counts with its whole subtree.
    for (const Ref<Node>& instance : record->Instances) count += instance ? CountNodes(*instance) : 0;
  }
  return count;
}

// What lies free in the pools is counted apart: they grow to the most of a kind that chance has put in view.
void ObjectsAfterRaces(benchmark::State& state) {
  Session session;
  const StagedRace race = FullRace(session, 10);
  std::vector<int> inUse;
  std::vector<int> pooled;
  for (auto _ : state) {
    StartStagedRace(session, race);
    session.Run("until visible GameOverDialog 60\nwait 3");
    RunController::Instance->ClearAll();
    session.Wait(3);
    const MainCanvas& canvas = *MainCanvas::Instance;
    pooled.push_back(CountFreeNodes(*canvas.Pool3D) + CountFreeNodes(*canvas.UIPool));
    // The count from the root includes the pooled nodes, so they are taken off; growth of a pool
    // alone then does not look like a leak.
    inUse.push_back(CountNodes(World::Current().ActiveRoot()) - pooled.back());
  }
  state.counters["after_one"] = inUse.front();
  state.counters["after_ten"] = inUse.back();
  state.counters["pooled_after_one"] = pooled.front();
  state.counters["pooled_after_ten"] = pooled.back();
  // The first race is the baseline, as it may create what stays for good. One node more after the
  // last race is enough to fail.
  if (inUse.back() > inUse.front()) state.SkipWithError("races leave objects behind");
}
BENCHMARK(ObjectsAfterRaces)->Iterations(RACES_IN_A_ROW)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tools

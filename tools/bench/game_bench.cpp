#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "engine/render/gpu/graphics_context.h"
#include "engine/render/screen_picture.h"
#include "engine/scene/time.h"
#include "tools/driver/session.h"

// The game as a player meets it: launching, changing expedition, first openings, saves and memory.
namespace Tools {
namespace {

constexpr double MOST_LAUNCH_SECONDS = 1;
constexpr double MOST_CHANGE_SECONDS = 0.3;
constexpr double MOST_FRAME_SECONDS = 0.008;
constexpr double MOST_MEGABYTES_WITHOUT_GRAPHICS = 100;
constexpr double MOST_MEGABYTES_WITH_GRAPHICS = 350;
constexpr double SIMULATED_HOURS = 8;
// What the allocator may keep of a long play without its growing.
constexpr double MOST_GROWTH_MEGABYTES = 4;

// The buttons of the bottom bar, in the order that both opening benchmarks take them.
constexpr const char* MAIN_SCREENS[] = {"Shop", "Runners", "Challenges", "Artifacts", "Map", "Expedition"};

const std::filesystem::path JOURNEYS = std::filesystem::path(ZUND_SOURCE_FOLDER) / "tests/journeys";

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void ArriveMidgame(Session& game) { game.Run("include common/midgame.play", JOURNEYS / "bench.play"); }

// Plays on for that long, returning the longest frame by the wall clock.
double LongestFrameOver(Session& game, double seconds) {
  double longest = 0;
  for (int frame = RoundToInt(seconds / FRAME_SECONDS); frame > 0; --frame) {
    const Clock::time_point start = Clock::now();
    game.Step();
    longest = std::max(longest, SecondsSince(start));
  }
  return longest;
}

// The longest of a benchmark's spans by the wall clock, and the simulated seconds that the last one covered.
struct Spans {
  double Longest = 0;
  double Simulated = 0;

  // Times `span`, which begins `simulatedStart` seconds into the launch and ends with one running.
  void Measure(double simulatedStart, const std::function<void()>& span) {
    const Clock::time_point start = Clock::now();
    span();
    Longest = std::max(Longest, SecondsSince(start));
    Simulated = Time::Real() - simulatedStart;
  }

  void Report(benchmark::State& state, double most) const {
    state.counters["longest_s"] = Longest;
    state.counters["simulated_s"] = Simulated;
    if (Longest > most) state.SkipWithError(fmt::format("over {} s", most).c_str());
  }
};

// From nothing to an island that takes touches, for a returning player. The authored waits (logos,
// doors) cost only their frames here, since the clock is simulated.
void LaunchToPlayableIsland(benchmark::State& state) {
  Spans spans;
  for (auto _ : state) {
    Session game;
    spans.Measure(0, [&] { game.Run("tutorials done\nuntil visible ExpeditionDialog/Overlays"); });
  }
  spans.Report(state, MOST_LAUNCH_SECONDS);
}
BENCHMARK(LaunchToPlayableIsland)->Iterations(5)->Unit(benchmark::kMillisecond);

// From the confirmed end of an expedition to the next island's intro.
void ChangeOfExpedition(benchmark::State& state) {
  Spans spans;
  for (auto _ : state) {
    state.PauseTiming();
    Session game;
    game.Run(R"(include common/arrive.play
      tasks drop 9
      tasks complete
      wait 1
      tap Task0
      until visible Task0/EndCard
      wait 3
      tap Task0/EndCard
      until visible EndExpeditionDialog/Confirm
      wait 1
      tap EndExpeditionDialog/Confirm
      until visible ChestAnimation/Skip
      tap ChestAnimation/Skip
      tap ChestAnimation/Tap
      until visible MapDialog
      until visible Point2/Pointer 2)",
             JOURNEYS / "bench.play");
    state.ResumeTiming();
    spans.Measure(Time::Real(), [&] {
      game.Run(R"(tap BottomBar/Expedition
        until visible DoorSpinner 5
        until gone DoorSpinner 30
        until visible ExpeditionIntroDialog/Title 5)",
               JOURNEYS / "bench.play");
    });
  }
  spans.Report(state, MOST_CHANGE_SECONDS);
}
BENCHMARK(ChangeOfExpedition)->Iterations(3)->Unit(benchmark::kMillisecond);

// The longest frame while each main screen opens for the first time, and while the game saves.
void LongestFrames(benchmark::State& state) {
  double panels = 0;
  double saves = 0;
  for (auto _ : state) {
    Session game;
    ArriveMidgame(game);
    for (const char* button : MAIN_SCREENS) {
      game.Run(fmt::format("tap BottomBar/{}", button));
      panels = std::max(panels, LongestFrameOver(game, 1.5));
    }
    game.Run("tap SettingsButton");
    panels = std::max(panels, LongestFrameOver(game, 1.5));
    game.Run("back");
    // The save tick comes once a minute.
    saves = std::max(saves, LongestFrameOver(game, 65));
  }
  state.counters["panel_ms"] = panels * 1000;
  state.counters["save_ms"] = saves * 1000;
  if (panels > MOST_FRAME_SECONDS || saves > MOST_FRAME_SECONDS) {
    state.SkipWithError(
        fmt::format("over 8 ms: {:.1f} ms opening, {:.1f} ms saving", panels * 1000, saves * 1000).c_str());
  }
}
BENCHMARK(LongestFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory on the mid-game island with no graphics context, and its growth over hours of play.
void MemoryWithoutGraphics(benchmark::State& state) {
  double start = 0;
  double end = 0;
  for (auto _ : state) {
    Session game;
    ArriveMidgame(game);
    game.Wait(60);
    start = ResidentMegabytes();
    for (int hour = 0; hour < SIMULATED_HOURS; ++hour) {
      game.Run("tap Site_1/Collect");
      game.Wait(3600);
    }
    end = ResidentMegabytes();
  }
  state.counters["resident_MB"] = start;
  state.counters["after_8h_MB"] = end;
  if (end > MOST_MEGABYTES_WITHOUT_GRAPHICS) state.SkipWithError("over 100 MB");
  if (end - start > MOST_GROWTH_MEGABYTES) state.SkipWithError("memory grows");
}
BENCHMARK(MemoryWithoutGraphics)->Iterations(1)->Unit(benchmark::kSecond);

// Resident memory once the mid-game island, a race and every main screen have been drawn.
void MemoryWithGraphics(benchmark::State& state) {
  double resident = 0;
  for (auto _ : state) {
    GraphicsContext::Require();
    Session game;
    ArriveMidgame(game);
    for (const char* button : MAIN_SCREENS) {
      game.Run(fmt::format("tap BottomBar/{}\nwait 1", button));
      DrawScreen();
    }
    resident = ResidentMegabytes();
  }
  state.counters["resident_MB"] = resident;
  if (resident > MOST_MEGABYTES_WITH_GRAPHICS) state.SkipWithError("over 350 MB");
}
BENCHMARK(MemoryWithGraphics)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Tools

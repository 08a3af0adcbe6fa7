#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/render/gpu/graphics_context.h"
#include "engine/render/screen_picture.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "tools/driver/session.h"

namespace {

using namespace Zund;

constexpr int MOST_DRAW_CALLS = 120;
constexpr int MOST_TRIANGLES = 60000;
constexpr int FRAMES_BETWEEN_COLLECTIONS = 60;
constexpr int FRAMES_TO_SETTLE = 100;

// The last island, with ten staffed sites that show all their props, and a chest in the air.
void ArriveOnFullestIsland(Tools::Session& game) {
  game.Run(R"(tutorials done
    until visible ExpeditionDialog/Overlays
    island go 16
    island fill 75
    island chest major
    wait 10)");
}

// One frame without its drawing, while the player collects all every two seconds.
void FullestIslandLogic(benchmark::State& state) {
  Tools::Session game;
  ArriveOnFullestIsland(game);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % FRAMES_BETWEEN_COLLECTIONS == 0) ExpeditionDialog::Instance->CollectAllFromSites();
    game.Step();
  }
}
BENCHMARK(FullestIslandLogic)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// A frame at 540x960 from the opening height, over the middle of the island; `thrifty` as the window draws
// once frames are slow.
void FullestIslandPicture(benchmark::State& state) {
  GraphicsContext::Require();
  GraphicsContext::SetThrifty(state.range(0));
  Tools::Session game;
  ArriveOnFullestIsland(game);
  ExpeditionCameraController::Instance->CenterOn(ExpeditionScene::Instance->GetNode(), false, 0, 0);
  const auto draw = [&] {
    game.Step();
    DrawCounts::Current() = {};
    DrawScreen();
    glFinish();
  };
  for (int frame = 0; frame < FRAMES_TO_SETTLE; ++frame) draw();
  for (auto _ : state) draw();
  GraphicsContext::SetThrifty(false);

  const DrawCounts& counts = DrawCounts::Current();
  state.counters["calls"] = counts.Calls;
  state.counters["triangles"] = counts.Triangles;
  if (counts.Calls > MOST_DRAW_CALLS || counts.Triangles > MOST_TRIANGLES) {
    state.SkipWithError(
        fmt::format("over budget: {} draw calls, {} triangles", counts.Calls, counts.Triangles).c_str());
  }
}
BENCHMARK(FullestIslandPicture)
    ->ArgName("thrifty")
    ->DenseRange(0, 1)
    ->Iterations(100)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

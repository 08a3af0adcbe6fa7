/*
 * Times the drawing of a built test scene in four settings, still or moving and plain or thrifty.
 * The application is never stepped, so only the loop over the renderers moves anything. Warm-up
 * and timed frames run the same steps, and the counters come from the last frame drawn.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "app/launch.h"
#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"
#include "engine/render/gpu/graphics_context.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_picture.h"
#include "tools/driver/render_test_scene.h"

namespace Tools {
namespace {

using namespace Engine;

constexpr size_t MOST_DRAW_CALLS = 40;
constexpr int FRAMES_TO_WARM_UP = 100;

// One frame at 540x960 of 500 plants and 10 buildings. While `moving`, everything moves, as in a race,
// so that no shadow can be kept from frame to frame.
void DrawIsland(benchmark::State& state) {
  GraphicsContext::Require();
  const Application application(Zund::ShippedOptions());
  const Ref<Camera> camera = BuildRenderTestScene();
  GraphicsContext::SetThrifty(state.range(1));
  float sway = 0.01f;
  const auto draw = [&] {
    DrawCounts::Current() = {};
    // Flips the sign each frame, so renderers go back by 0.01, then forward by 0.01, and swing
    // between two places without drifting out of view.
    sway = -sway;
    if (state.range(0)) {
      for (const Ref<Renderer>& renderer : EnabledList<Renderer>::All()) {
        renderer->GetNode()->SetPosition(renderer->GetNode()->Position() + Axis::FORWARD * sway);
      }
    }
    DrawScreen();
    glFinish();
  };
  for (int frame = 0; frame < FRAMES_TO_WARM_UP; ++frame) draw();
  for (auto _ : state) draw();
  // Put back, since the setting outlives this run.
  GraphicsContext::SetThrifty(false);
  state.counters["calls"] = DrawCounts::Current().Calls;
  state.counters["triangles"] = DrawCounts::Current().Triangles;
  if (DrawCounts::Current().Calls > MOST_DRAW_CALLS) state.SkipWithError("more than 40 draw calls");
}

BENCHMARK(DrawIsland)
    ->ArgNames({"moving", "thrifty"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tools

/*
 * Times whole frames, step and drawing together, of a still canvas tiled with cards, icons and
 * labels. One frame runs before the timed ones to take the first layout and loading. After it
 * nothing on the canvas is changed, so any rebuild counted later is work done for nothing and
 * fails the benchmark, as do too many draw calls.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "app/launch.h"
#include "engine/render/gpu/graphics_context.h"
#include "engine/render/screen_picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tools/driver/sandbox.h"

namespace {

using namespace Engine;

// 5 by 20 makes 100 tiles of two images and a label each, hence the 300.
constexpr int COLUMNS = 5;
constexpr int ROWS = 20;
constexpr size_t MOST_DRAW_CALLS = 10;

// A card, an icon and a label that sizes itself.
void AddTile(const Ref<Node>& canvas, int index) {
  constexpr const char* ICONS[] = {"UI/icon_hard", "UI/icon_soft", "icons/icons_heart"};
  const Vec2 cell = Canvas::REFERENCE_SIZE / Vec2(COLUMNS, ROWS);
  const Ref<Node> card = Node::Create("Card", canvas);
  card->SetSize(cell);
  // Moves from a grid counted from the corner to offsets from the middle. Index 7 is column 2, row
  // 1: (2.5, 1.5) cells less half the screen, (2.5, 10), gives (0, -8.5) cells.
  card->SetAnchoredPosition((Vec2(index % COLUMNS, index / COLUMNS) + 0.5f) * cell -
                            Canvas::REFERENCE_SIZE / 2.0f);
  card->Add<Image>()->SetSprite(Assets::Require<Sprite>("UI/card"));

  const Ref<Node> icon = Node::Create("Icon", card);
  icon->SetSize(Vec2(cell.y * 0.7f));
  icon->SetAnchoredX(-cell.x / 4);
  icon->Add<Image>()->SetSprite(Assets::Require<Sprite>(ICONS[index % std::size(ICONS)]));

  const Ref<Node> amount = Node::Create("Amount", card);
  amount->SetAnchoredX(cell.x / 6);
  amount->Add<Label>()->SetText(fmt::format("{}K", 7 * index));
  amount->Add<SizeFitter>()->SetHorizontalFit(FitMode::Preferred);
}

void ScreenOf300ImagesAndLabels(benchmark::State& state) {
  GraphicsContext::Require();
  Application application(Zund::ShippedOptions());
  const Ref<Node> canvas = Node::Create("Canvas");
  canvas->Add<Canvas>();
  for (int index = 0; index < COLUMNS * ROWS; ++index) AddTile(canvas, index);
  const auto frame = [&] {
    // Cleared every frame, so that after the loop the counts are those of the last frame alone.
    DrawCounts::Current() = {};
    application.Step(Tools::FRAME_SECONDS);
    DrawScreen();
    // Waits for the GPU to finish, so that the wall clock covers the drawing and not just the
    // handing over of commands.
    glFinish();
  };
  frame();

  const int rebuildsBefore = Layout::RebuildCount() + Label::LayoutCount();
  for (auto _ : state) frame();
  const int rebuilds = Layout::RebuildCount() + Label::LayoutCount() - rebuildsBefore;
  state.counters["draw calls"] = static_cast<double>(DrawCounts::Current().Calls);
  state.counters["layouts and texts rebuilt"] = rebuilds;
  if (rebuilds > 0 || DrawCounts::Current().Calls > MOST_DRAW_CALLS) state.SkipWithError("over its budget");
}
BENCHMARK(ScreenOf300ImagesAndLabels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

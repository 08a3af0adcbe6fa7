/*
 * Checks the static helpers for sums, boxes, colour tags, delayed calls and texture copies, and
 * then a few small components built from JSON. The helpers are called directly, while what depends
 * on time is driven by stepping or running the engine.
 */
#include "game/shell/general_zund_helper.h"

#include "engine/render/render_texture.h"
#include "engine/ui/label.h"
#include "game/shell/trial_components.h"
#include "tests/support/engine_test.h"

namespace Zund {
namespace {

using Helper = GeneralZundHelper;
using GeneralHelperTest = EngineTest;

TEST_F(GeneralHelperTest, Sums) {
  EXPECT_EQ(Helper::Remap(0, 10, 0, 1, 15, true), 1);
  EXPECT_EQ(Helper::Remap(0, 10, 0, 1, 15), 1.5f);
  // At half way the arc adds its full height, 1 + 3 = 4. Past the end x is held at 4, but the
  // height goes on along the curve: 1 + 3 * 4 * 2 * (1 - 2) = -23.
  EXPECT_EQ(Helper::Parabola(Vec2(0, 1), Vec2(4, 1), 3, 0.5f), Vec2(2, 4));
  EXPECT_EQ(Helper::Parabola(Vec2(0, 1), Vec2(4, 1), 3, 2), Vec2(4, -23));
  EXPECT_EQ(Helper::DistanceToRay({}, {3, 4, 9}), 5);
  EXPECT_EQ(Helper::Color("hot", {1, 0, 0, 0.5f}), "<color=#FF0000>hot</color>");
}

TEST_F(GeneralHelperTest, BoxEdgesCount) {
  const auto wide = Build(R"({"size": [100, 20]})");
  // Around their centres the boxes span -50 to 50 and 30 to 50 in x, and meet at y = 10. A shared
  // edge counts as overlap and as being inside, but in y the second box reaches beyond the first.
  const auto above = Build(R"({"size": [20, 20], "at": [40, 20]})");
  EXPECT_TRUE(Helper::OverlapsRectTransform(*wide, *above));
  EXPECT_TRUE(Helper::ContainsRectTransform(*wide, *above, Helper::Axis::X));
  EXPECT_FALSE(Helper::ContainsRectTransform(*wide, *above));
}

TEST_F(GeneralHelperTest, DelayedCallsEndWithTheirCallersActivity) {
  const auto caller = Make<Component>();
  std::string calls;
  // Zero seconds still waits for a step, so the zero-frame call asked for later comes first in the
  // result. The three-frame call is dropped, because the caller is inactive before its frame
  // comes.
  Helper::DelayedCallInSeconds(*caller, [&] { calls += "s"; }, 0);
  for (const int frames : {0, 2, 3})
    Helper::DelayedCallInFrames(*caller, [&, frames] { calls += std::to_string(frames); }, frames);
  Step(2);
  caller->SetActive(false);
  Step(2);
  EXPECT_EQ(calls, "0s2");
}

TEST_F(GeneralHelperTest, TrialComponents) {
  const auto root =
      Build(R"({"Label": {}, "SpriteRenderer": {}, "TestRandom": {}, "TestFloatingText": {"Text": "@"},
      "TestUIBuff": {"Renderer": "@", "Text": "@"}, "TestResize": {"origin": "@A", "end": "@B", "path": "@Path"},
      "children": [{"name": "A", "at": [0, 50]}, {"name": "B"}, {"name": "Path", "size": [1, 8]}]})");
  root->Get<TestResize>()->Resize();
  // The path takes the distance from A to B, 50, as its length and keeps its thickness of 8.
  // Pointing straight down is -90 degrees, read back as 270.
  EXPECT_EQ(root->Find("Path")->Size(), Vec2(50, 8));
  EXPECT_NEAR(root->Find("Path")->LocalEuler().z, 270, 0.01);
  root->Get<TestUIBuff>()->Set(Color::BLACK, "Slow");
  EXPECT_EQ(root->Get<Label>()->GetText(), "Slow");
  root->Get<TestRandom>()->Test();
  EXPECT_EQ(std::ranges::count(Logged.Lines, Logged.Lines.back()), 10);
  root->Get<TestFloatingText>()->Play(Color::WHITE, "+1");
  RunFor(0.6);
  // The floating text has destroyed its own node by now, which empties the reference, so nothing
  // may use root after this.
  EXPECT_FALSE(root);
}

TEST_F(GeneralHelperTest, ACopyOfARenderTextureIsOpaque) {
  RenderTexture texture(4, 2);
  const Bitmap copy = GeneralZundHelper::ToTexture2D(texture);
  EXPECT_EQ(copy.Pixels.size(), 8u);
  EXPECT_EQ(copy.At(3, 1).A, 255);
}

}  // namespace
}  // namespace Zund

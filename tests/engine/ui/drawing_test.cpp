/*
 * Renders interface templates through the app and checks single pixels, the extent of a colour, or
 * counts of draw and layout work. Draw runs a frame and keeps the screenshot in Picture, which At
 * and Extent then read in canvas units, so both answer for the last Draw. Templates put up by Show
 * stay for later frames, while DrawOnly hides its own once the picture is taken. Test points have
 * their origin in the middle of the canvas, with y pointing up.
 */
#include "engine/render/gpu/graphics_context.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/interface_test.h"

namespace Engine {
namespace {

constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

class InterfaceDrawingTest : public InterfaceTest {
 protected:
  InterfaceDrawingTest() {
    // A red frame 20 wide around a blue middle, and a red top half over a blue bottom half.
    WriteContent("sprites/Test/frame.svg", R"(<svg viewBox="0 0 100 100" data-slice="30 30 30 30">
        <rect width="100" height="100" fill="#f00"/><rect x="20" y="20" width="60" height="60" fill="#00f"/></svg>)");
    WriteContent("sprites/Test/halves.svg", R"(<svg width="101" height="100">
        <rect width="101" height="100" fill="#00f"/><rect width="101" height="50" fill="#f00"/></svg>)");
  }

  void Draw() {
    Step();
    Picture = TakeScreenshot();
  }

  // Draws the template alone.
  void DrawOnly(std::string_view json) {
    const Ref<Node> node = Show(json);
    Draw();
    node->SetActive(false);
  }

  // Flips y, since screen points count up from the bottom and the bitmap's rows down from the top.
  Pixel At(Vec2 point) const {
    const glm::ivec2 pixel(OnScreen(point));
    return Picture.At(pixel.x, Picture.Height - 1 - pixel.y);
  }

  // Around the pixels of that colour, in canvas units.
  Rect Extent(Pixel color) const {
    // Starts inside out so that the first match sets both corners; with no match it is returned
    // like that. Colours must match exactly, so blended edge pixels do not count.
    Rect extent{Vec2(1e6f), Vec2(-1e6f)};
    for (int i = 0; i < Count(Picture.Pixels); ++i) {
      if (Picture.Pixels[i] != color) continue;
      const Vec2 point =
          *ScreenToLocal(*CanvasNode, Vec2(i % Picture.Width, Picture.Height - 1 - i / Picture.Width));
      extent = {glm::min(extent.Min, point), glm::max(extent.Max, point)};
    }
    return extent;
  }

  Bitmap Picture;
};

TEST_F(InterfaceDrawingTest, ImagesShowTheRightPartInTheRightPlace) {
  struct Case {
    const char* Fields;
    std::vector<std::pair<Vec2, Pixel>> Expected;
  };
  // The image spans x from -400 to 400 and y from -200 to 200. Keeping the aspect makes it 404
  // wide, so it ends at x = 202. Tiles are 100 high, starting at the bottom edge. Slicing keeps
  // the frame 20 wide, where plain stretching makes it 160. A radial 0.625 is 225 degrees
  // clockwise from the top, between the test points at about 207 and 243. Grey turns full red into
  // about 0.3 * 255 = 77.
  const Case cases[] = {
      {R"("sprite": "Test/halves")", {{{0, 100}, RED}, {{398, -198}, BLUE}, {{404, 0}, BLACK}}},
      {R"("sprite": "Test/halves", "preserveAspect": true)", {{{190, 100}, RED}, {{220, 100}, BLACK}}},
      {R"("sprite": "Test/halves", "type": "tiled")",
       {{{0, -175}, BLUE}, {{0, -125}, RED}, {{0, -75}, BLUE}}},
      {R"("sprite": "Test/frame")", {{{-390, 0}, RED}, {{-370, 0}, BLUE}, {{0, 170}, BLUE}, {{0, 190}, RED}}},
      {R"("sprite": "Test/frame", "type": "simple")", {{{-300, 0}, RED}, {{-200, 0}, BLUE}}},
      {R"("fillAmount": 0.25)", {{{-210, 0}, WHITE}, {{-190, 0}, BLACK}}},
      {R"("fillAmount": 0.25, "fillMethod": "vertical", "fillOrigin": "top")",
       {{{0, 110}, WHITE}, {{0, 90}, BLACK}}},
      {R"("fillAmount": 0.625, "fillMethod": "radial")",
       {{{390, 190}, WHITE},
        {{100, -100}, WHITE},
        {{-50, -100}, WHITE},
        {{-100, -50}, BLACK},
        {{-10, 100}, BLACK}}},
      {R"("fillAmount": 0.25, "fillMethod": "radial", "clockwise": false)",
       {{{-100, 100}, WHITE}, {{100, 100}, BLACK}}},
      {R"("color": "#FF0000", "grey": true)", {{{0, 0}, {77, 77, 77, 255}}}},
  };
  for (const Case& each : cases) {
    DrawOnly(fmt::format(R"({{"size": [800, 400], "Image": {{{}}}}})", each.Fields));
    for (const auto& [point, color] : each.Expected) {
      // Red and blue together are enough to tell the four named colours apart.
      EXPECT_NEAR(At(point).R, color.R, 1) << each.Fields << " at " << point.x << ", " << point.y;
      EXPECT_NEAR(At(point).B, color.B, 1) << each.Fields << " at " << point.x << ", " << point.y;
    }
  }
}

TEST_F(InterfaceDrawingTest, MasksNestAndRoundAndALiftedCanvasEscapesThem) {
  // The outer mask is a circle of radius 200, and the mirrored inner one cuts to x between -100
  // and 100. (90, -190) lies inside the inner mask but about 210 from the centre, so it is black.
  // The lifted image spans y from 150 to 250 and shows beyond the circle.
  DrawOnly(R"({"size": [400, 400], "Mask": {"radius": 200}, "children": [
      {"name": "Lifted", "at": [0, 200], "size": [100, 100], "Image": {"color": "#FF0000"},
       "Canvas": {"overrideSorting": true, "sortingOrder": 1}},
      {"name": "Inner", "size": [200, 1000], "scale": [-1, 1, 1], "Mask": {},
       "children": [{"name": "Big", "size": [1000, 1000], "Image": {}}]}]})");

  EXPECT_EQ(At({0, -190}), WHITE);
  EXPECT_EQ(At({90, -190}), BLACK);
  EXPECT_EQ(At({110, 0}), BLACK);
  EXPECT_EQ(At({0, 170}), RED);
  EXPECT_EQ(At({0, 240}), RED);
}

TEST_F(InterfaceDrawingTest, GroupsMultiplyOpacity) {
  DrawOnly(R"({"CanvasGroup": {"alpha": 0.5}, "children": [
      {"name": "A", "size": [100, 100], "CanvasGroup": {"alpha": 0.5}, "Image": {}}]})");
  // White at 0.5 * 0.5 over black is 0.25 * 255, about 64.
  EXPECT_NEAR(At({0, 0}).G, 64, 1);
}

TEST_F(InterfaceDrawingTest, AHeldButtonSinksAndSwapsItsSprite) {
  Show(R"({"size": [200, 200], "Image": {}, "Button": {"sink": 20, "pressedSprite": "Test/halves"}})");
  Press({0, 0});
  Draw();
  // Red is the upper half of the pressed sprite, so its top shows the sink: 100 - 20 = 80.
  EXPECT_NEAR(Extent(RED).Max.y, 80, 3);
  Release({0, 0});
  Draw();
  EXPECT_NEAR(Extent(WHITE).Max.y, 100, 3);
}

TEST_F(InterfaceDrawingTest, TextIsAlignedOutlinedColouredAndBent) {
  DrawOnly(R"({"size": [800, 600], "Label": {"text": "H<color=#0000FF>H", "size": 200, "align": "topLeft",
      "color": "#FFFFFF", "outline": 12, "outlineColor": "#FF0000"}})");
  EXPECT_NEAR(Extent(WHITE).Min.x, -385, 10);
  EXPECT_NEAR(Extent(WHITE).Max.y, 250, 10);
  EXPECT_NEAR(Extent(RED).Max.y - Extent(WHITE).Max.y, 12, 3);
  EXPECT_GT(Extent(BLUE).Min.x, Extent(WHITE).Max.x);

  // The red letter is the middle one of 13, so it stays centred while the outer ones bend down.
  DrawOnly(
      R"({"size": [1000, 200], "Label": {"text": "IIIIII<color=#FF0000>I</color>IIIIII", "size": 150, "color": "#FFFFFF", "arc": 400}})");
  EXPECT_NEAR(Extent(RED).Center().x, 0, 4);
  EXPECT_LT(Extent(WHITE).Min.y, Extent(RED).Min.y - 40);
}

TEST_F(InterfaceDrawingTest, TextStaysCrispOnALargeScreen) {
  for (const Vec2 screen : {Vec2(270, 480), Vec2(1080, 1920)}) {
    Screen::Resize(screen);
    DrawOnly(R"({"size": [600, 400], "Label": {"text": "I", "size": 300, "color": "#FFFFFF"}})");
    int whole = 0;
    int partial = 0;
    for (int x = 0; x < Picture.Width; ++x) {
      const uint8_t red = Picture.At(x, Picture.Height / 2).R;
      whole += red >= 250;
      partial += red > 5 && red < 250;
    }
    // The stroke must widen with the screen while the count of blended pixels keeps the same
    // limit, which text merely scaled up would exceed.
    EXPECT_GE(whole, screen.x / 100) << screen.x;
    EXPECT_LE(partial, 4) << "the edges of the stroke are a pixel or two wide at " << screen.x;
  }
}

TEST_F(InterfaceDrawingTest, AWorldCanvasStandsInTheSceneAndShowsUprightInATexture) {
  Build(R"({"at": [0, 0, 10], "layer": 3, "scale": 0.1, "Canvas": {"mode": "world"},
      "size": [100, 100], "Image": {"sprite": "Test/halves"}})");
  Draw();
  EXPECT_EQ(At({0, 200}), RED);

  // The canvas's camera now skips layer 3, so the world canvas reaches the picture through the
  // film's texture alone.
  CanvasNode->Get<Canvas>()->GetCamera()->Layers = {0};
  const Ref<Camera> film = Build(R"({"Camera": {"layers": [3], "textureSize": [256, 256]}})")->Get<Camera>();
  Show(R"({"size": [400, 400], "Image": {}})")->Get<Image>()->SetTexture(film->TargetTexture());
  Draw();
  EXPECT_EQ(At({0, 100}), RED);
  EXPECT_EQ(At({0, -100}), BLUE);
  EXPECT_EQ(At({0, 400}), BLACK);
}

TEST_F(InterfaceDrawingTest, ParticlesTakeTheirPlaceInTheDrawingOrder) {
  Show(R"({"size": [600, 600], "Image": {}, "children": [
      {"name": "Burst", "ParticleSystem": {"burst": 1, "size": 400, "lifetime": 9, "colors": ["#FF0000"]}},
      {"name": "Lid", "size": [50, 50], "Image": {"color": "#0000FF"}}]})");
  Step(3);
  Draw();
  // The particle covers its parent's image but lies beneath Lid, its later sibling, which reaches
  // 25 from the centre.
  EXPECT_EQ(At({60, 0}), RED);
  EXPECT_EQ(At({0, 0}), BLUE);
}

TEST_F(InterfaceDrawingTest, ACanvasWithoutACameraDrawsOnTop) {
  Build(R"({"Canvas": {}, "children": [{"name": "A", "size": [100, 100], "Image": {"color": "#FF0000"}}]})");
  // Shown later, yet it stays beneath the canvas built before it, which has no camera.
  DrawOnly(R"({"size": [400, 400], "Image": {}})");
  EXPECT_EQ(At({0, 0}), RED);
  EXPECT_EQ(At({100, 0}), WHITE);
}

TEST_F(InterfaceDrawingTest, TheShineSweepsFromOutsideToOutside) {
  const auto material = std::make_shared<Material>();
  Show(R"({"size": [600, 200], "Image": {"color": "#0000FF"}})")->Get<Image>()->SetMaterial(material);
  // At 0 and 1 the shine is off the middle of the image; at 0.5 it crosses the middle and still
  // misses the two corners.
  for (float position : {0.0f, 0.5f, 1.0f}) {
    material->SetFloat("_NormalizedShinePosition", position);
    Draw();
    EXPECT_EQ(At({0, 0}).R > 100, position == 0.5f);
    EXPECT_EQ(At({-295, 95}), BLUE);
    EXPECT_EQ(At({295, -95}), BLUE);
  }
}

TEST_F(InterfaceDrawingTest, AWholeScreenIsAFewCallsAndRestsWhenUnchanged) {
  Show(R"({"use": "InterfaceSample"})");
  Draw();
  const std::pair work(Layout::RebuildCount(), Label::LayoutCount());
  // Reset after the first frame, which does the layout, so that the counts cover a single
  // unchanged frame.
  DrawCounts::Current() = {};
  Draw();
  EXPECT_LE(DrawCounts::Current().Calls, 3u);
  EXPECT_EQ(std::pair(Layout::RebuildCount(), Label::LayoutCount()), work);

  // The opaque sprite fills the screen, so the sample under it must drop out of the triangle
  // count.
  Show(R"({"anchor": "fill", "Image": {"sprite": "Test/halves"}})");
  DrawCounts::Current() = {};
  Draw();
  EXPECT_LE(DrawCounts::Current().Triangles, 4u) << "nothing is drawn behind an opaque screen";
}

TEST_F(InterfaceDrawingTest, AnAtlasIsAskedForOnceGivesNativeSizesAndRefusesWrongSprites) {
  std::vector<std::string> asked;
  // Must listen before the first sprite is fetched, since that fetch is what asks for the atlas;
  // the second sprite causes no new request.
  LaunchOwner().Listen(SpriteAtlas::OnRequested, [&](const std::string& key) { asked.push_back(key); });
  EXPECT_EQ(Assets::Get<Sprite>("Test/frame")->Borders(), Vec4(30));
  EXPECT_EQ(Assets::Get<Sprite>("Test/halves")->Size(), Vec2(101, 100));
  EXPECT_THAT(asked, testing::ElementsAre("Test"));
  EXPECT_EQ(Assets::Get<SpriteAtlas>("Test")->GetSprite("none"), nullptr);

  const Ref<Image> image = Show(R"({"anchor": "fill", "Image": {"sprite": "Test/halves"}})")->Get<Image>();
  image->SetNativeSize();
  EXPECT_EQ(image->GetNode()->Size(), Vec2(101, 100));
  image->SetTexture(std::make_shared<BitmapTexture>(30, 20));
  image->SetNativeSize();
  EXPECT_EQ(image->GetNode()->Size(), Vec2(30, 20));

  WriteContent("sprites/Test/sizeless.svg", "<svg></svg>");
  // The two slices of 6 add up to 12, more than the sprite's 10.
  WriteContent("sprites/Test/oversliced.svg", R"(<svg width="10" height="10" data-slice="6 0 6 0"></svg>)");
  for (const char* key : {"Test/sizeless", "Test/oversliced", "Test/none"}) {
    EXPECT_THROW(Assets::Require<Sprite>(key), DataError) << key;
  }
}

}  // namespace
}  // namespace Engine

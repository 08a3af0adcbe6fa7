/*
 * Draws small scenes on the GPU and checks the colours of single pixels. Most tests place cards or
 * JSON-built nodes before the fixture's camera, then call Seen, which takes a fresh screenshot and
 * reads the pixel where that same camera projects a world point. A wrong projection and a wrong
 * drawing would therefore both show up here. Where cost matters, a test sets the shared DrawCounts
 * to zero, draws, and compares the calls or triangles counted since. The camera, the screen size
 * and the counters are state that tests change in place.
 */
#include "engine/render/camera.h"
#include "engine/render/gpu/graphics_context.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/photograph.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_picture.h"
#include "engine/scene/screen.h"
#include "tests/support/engine_test.h"
#include "tools/driver/render_test_scene.h"

namespace Engine {
namespace {

constexpr Vec4 RED{1, 0, 0, 1};
constexpr Vec4 GREEN{0, 1, 0, 1};
// Comparing pixels takes in alpha too, so an empty spot of a screenshot has to come out opaque as
// well as dark.
constexpr Pixel BLACK{0, 0, 0, 255};

// Sums the distances of the three colour channels, from 0 to 765. Alpha is left out, so an
// expected value may omit it.
int Difference(Pixel a, Pixel b) { return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B); }

// The camera stands at z -10 and looks at the origin.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    GraphicsContext::Require();
    // On this square picture the origin falls on the middle, pixel 54, 54.
    Screen::Resize({108, 108});
    Eye = Build(R"({ "at": [0, 0, -10], "Camera": {} })")->Get<Camera>();
  }

  // A square of side 2 that faces the camera.
  Ref<MeshRenderer> Card(Vec3 position, Vec4 color, const std::string& material = "Unlit") {
    // The corners run so that the front face looks towards negative z, where the camera stands. An
    // empty material name sets a null material. The returned Ref does not keep the card alive: the
    // scene does, so callers may drop it.
    MeshData data;
    data.AddQuad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, color);
    const Ref<MeshRenderer> card = Make<MeshRenderer>();
    card->GetNode()->SetPosition(position);
    card->SetMesh(std::make_shared<Mesh>(data));
    card->SetMaterial(material.empty() ? nullptr : Material::Named(material));
    return card;
  }

  void LookDown() {
    // A pitch of 90 turns the forward axis straight down, so from a height of 10 the camera still
    // has the origin in the middle.
    Eye->GetNode()->SetPosition({0, 10, 0});
    Eye->GetNode()->SetEuler({90, 0, 0});
  }

  // Renders anew on each call, so it adds to DrawCounts and shows the scene as it is now. Screen y
  // grows upwards while bitmap rows count from the top, hence the subtraction from the height.
  Pixel Seen(Vec3 point = Vec3(0)) {
    const Bitmap picture = TakeScreenshot();
    const Vec3 place = Eye->WorldToScreen(point);
    return picture.At(place.x, picture.Height - place.y);
  }

  Ref<Camera> Eye;
};

TEST_F(DrawingTest, ThingsAppearWhereTheCameraProjectsThemAndNearOnesHideFarOnes) {
  for (const bool orthographic : {false, true}) {
    Eye->Orthographic = orthographic;
    // The red card spans x 1 to 3 and the green one, a unit behind it, 2 to 4. At 2.5 they overlap
    // and red must win; at 3.7 there is only green. The two mirrored points would catch a flipped
    // axis.
    const Ref<MeshRenderer> near = Card({2, 3, 0}, RED);
    Card({3, 3, 1}, GREEN);
    EXPECT_EQ(Seen({2.5f, 3, 0}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Seen({3.7f, 3, 1}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(Seen({-2, 3, 0}), BLACK);
    EXPECT_EQ(Seen({2, -3, 0}), BLACK);
  }
}

TEST_F(DrawingTest, ABodyDrawnWholeLooksTheSameInFewerCalls) {
  const Ref<MeshRenderer> body = Card({-3, 0, 0}, RED, "");
  std::vector<Ref<Node>> joints;
  for (const float x : {0, 3}) {
    joints.push_back(Node::Create("Joint", body->GetNode()));
    // SetPosition takes world coordinates, so the joints stand at the origin and at 3, 3 although
    // their parent is at -3.
    joints.back()->SetPosition({x, x, 0});
    const auto shape = std::make_shared<Mesh>(body->Parts()[0].Shape->Data());
    body->AddPart({shape, joints.back(), nullptr});
  }
  // The joint at the origin is switched off, and the second point looked at lies over its part.
  // Both ways of drawing must treat that part alike.
  joints[0]->SetActive(false);
  const auto look = [&](bool whole) {
    body->DrawsWhole = whole;
    // The count covers the three screenshots that follow. It is read after the array is complete,
    // so none of them is missed.
    DrawCounts::Current() = {};
    const std::array seen{Seen({-3, 0, 0}), Seen(), Seen({3, 3, 0})};
    return std::pair(seen, DrawCounts::Current().Calls);
  };
  const auto [apart, callsApart] = look(false);
  const auto [whole, callsWhole] = look(true);
  EXPECT_EQ(whole, apart);
  EXPECT_NE(whole[2], BLACK);
  EXPECT_LT(callsWhole, callsApart);
}

TEST_F(DrawingTest, OnlyFrontFacesOfSeenLayersAreDrawn) {
  const Ref<Node> card = Card(Vec3(0), RED)->GetNode();
  // A negative scale on one axis reverses the winding of the corners, which would turn the front
  // into a culled back unless the renderer allows for it.
  card->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(Seen().R, 255) << "a mirrored face still looks outwards";
  card->SetLayer(9);
  Eye->Layers = {0, 5};
  EXPECT_EQ(Seen(), BLACK);
  Eye->Layers = {9};
  EXPECT_EQ(Seen().R, 255);
  // Half a turn shows the camera the back of the card, while its layer is still one that the
  // camera draws.
  card->SetEuler({0, 180, 0});
  EXPECT_EQ(Seen(), BLACK);
}

TEST_F(DrawingTest, SlantedEdgesAreSmooth) {
  Card(Vec3(0), RED)->GetNode()->SetEuler({0, 0, 12});
  // Picks pixels that are neither background nor full red, which are those that the slanted edge
  // covers in part.
  const auto isBetween = [](Pixel pixel) { return pixel.R > 30 && pixel.R < 225; };
  Screen::Resize({400, 400});
  for (const bool thrifty : {true, false}) {
    GraphicsContext::SetThrifty(thrifty);
    const Bitmap picture = TakeScreenshot();
    EXPECT_GT(std::ranges::count_if(picture.Pixels, isBetween), 80) << thrifty;
    EXPECT_EQ(picture.At(200, 200).R, 255);
  }
}

TEST_F(DrawingTest, TransparentThingsBlendFromFarToNear) {
  // The near card is made first, so drawing in order of creation would fail. Far to near, green
  // over black gives 0, 128, 0, and half red over that gives 128, 64, 0. The wrong order would
  // give 64, 128, 0.
  Card({0, 0, -1}, {1, 0, 0, 0.5f}, "Translucent");
  Card({0, 0, 1}, {0, 1, 0, 0.5f}, "Translucent");
  EXPECT_LT(Difference(Seen(), {128, 64, 0}), 4);
}

TEST_F(DrawingTest, EachPropertyChangesItsOwnRendererOnly) {
  const Vec4 tan(0.8f, 0.55f, 0.35f, 1);
  const Ref<MeshRenderer> changed = Card({-2, 0, 0}, tan, "");
  Card({2, 0, 0}, tan, "");
  const Pixel plain = Seen({2, 0, 0});
  const std::pair<const char*, float> properties[] = {
      {"_Hue", -233},    {"_Saturation", 2},   {"_Contrast", 2},           {"_Brightness", 0.2f},
      {"_Greyscale", 1}, {"_FreezeAmount", 1}, {"_FresnelIntensity", 1.7f}};
  for (const auto& [name, value] : properties) {
    // Going back to the default material drops the property set in the round before, so the values
    // do not add up.
    changed->SetMaterial(Material::Default());
    changed->OwnMaterial()->SetFloat(name, value);
    EXPECT_GT(Difference(Seen({-2, 0, 0}), plain), 30) << name;
    EXPECT_EQ(Seen({2, 0, 0}), plain) << name;
  }

  changed->SetMaterial(Material::Default());
  changed->OwnMaterial()->SetFloat("_Hue", -233);
  EXPECT_GT(Seen({-2, 0, 0}).G, Seen({-2, 0, 0}).R) << "this shift is the healing flash";
  // With no intensity the same hue shift must leave the colour practically as it was.
  changed->OwnMaterial()->SetFloat("_HueIntensity", 0);
  EXPECT_LT(Difference(Seen({-2, 0, 0}), plain), 3);
}

TEST_F(DrawingTest, APictureScrollsWithItsTime) {
  // The left eight pixels stay red and the right eight become green.
  Bitmap halves(16, 1, {255, 0, 0, 255});
  halves.Paste(Bitmap(8, 1, {0, 255, 0, 255}), 8, 0);
  Material& look = *Card(Vec3(0), Vec4(1))->OwnMaterial();
  look.Picture = std::make_shared<BitmapTexture>(halves, TextureOptions{.Repeat = true});
  look.SetVector("_Scroll", {0.25f, 0, 0, 0});
  EXPECT_EQ(Seen({-0.5f, 0, 0}).R, 255);
  // The point lies a quarter of the way across the card, in the red half. A scroll of 0.25 times a
  // time of 2 moves the picture by half its width, which brings green there; Repeat lets it wrap
  // round.
  look.SetFloat("_MyTime", 2);
  EXPECT_EQ(Seen({-0.5f, 0, 0}).G, 255);
}

TEST_F(DrawingTest, TheCloudCoverOpensAtItsPoints) {
  LookDown();
  Material& cover = *Build(R"({ "scale": 20, "SheetRenderer": { "material": "CloudCover" } })")
                         ->Get<Renderer>()
                         ->OwnMaterial();
  // The coordinates run against x and z.
  cover.SetVectorArray("_Points", {{0.3f, 0.6f, 1, 0}, {0.7f, 0.4f, 0, 0}});
  // The sheet is 20 wide, so x 4 becomes 0.5 - 4 / 20 = 0.3 and z -2 becomes 0.5 + 2 / 20 = 0.6.
  // That is the first point, whose third number is 1 and which is open to the black background.
  // The other place maps to 0.7, 0.4, where that number is 0 and the cover stays closed.
  EXPECT_EQ(Seen({4, 0, -2}), BLACK);
  EXPECT_GT(Seen({-4, 0, 2}).B, 200);
}

TEST_F(DrawingTest, ShadowsFallAwayFromTheSunAndFollowAThingThatHadSettled) {
  LookDown();
  Build(R"({ "scale": 30, "SheetRenderer": {}, "Lighting": { "toSun": [-1, 1, 0] } })");
  const Ref<MeshRenderer> roof = Card({-2, 2, 0}, RED, "");
  MeshData many;
  // Two thousand quads in one place make 4000 triangles, enough to tell from the count whether the
  // roof was drawn once or twice.
  for (int copy = 0; copy < 2000; ++copy) many.AddQuad({-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, RED);
  roof->SetMesh(std::make_shared<Mesh>(many));
  // Light travels along 1, -1, 0, so a roof at x -2 and height 2 shades the ground around x 0. At
  // z 4 the ground is clear of it.
  const Pixel sunny = Seen({0, 0, 4});
  EXPECT_LT(Seen().R, sunny.R - 40);

  for (int frame = 0; frame < 100; ++frame) DrawScreen();
  DrawCounts::Current() = {};
  EXPECT_LT(Seen().R, sunny.R - 40);
  // The picture itself needs the roof's 4000 triangles. Drawing them into the shadow as well would
  // make over 8000.
  EXPECT_LT(DrawCounts::Current().Triangles, 5000) << "a settled shadow is not drawn again";

  // Moving the roof must end the settled state at once: the shadow leaves the origin and arrives
  // at z 4 in the next picture.
  roof->GetNode()->SetPosition({-2, 2, 4});
  EXPECT_EQ(Seen(), sunny);
  EXPECT_LT(Seen({0, 0, 4}).R, sunny.R - 40);
}

TEST_F(DrawingTest, DistantThingsFadeIntoTheSky) {
  Build(
      R"({ "Lighting": { "sky": true, "zenith": "#0000FF", "horizon": "#00FF00", "fogStart": 15, "fogEnd": 30 } })");
  Card({-2, -2, 0}, RED, "");
  Card({4, -4, 25}, RED, "");
  // This card is about 10 from the camera, short of the fog's start at 15. The next is 35 deep,
  // past the end at 30, so it has the horizon's colour exactly.
  EXPECT_EQ(Seen({-2, -2, 0}).G, 0);
  EXPECT_EQ(Seen({4, -4, 25}), (Pixel{0, 255, 0, 255}));
  EXPECT_GT(Seen({0, 5, 0}).B, 200);
}

TEST_F(DrawingTest, LinesTrailsProjectorsSpritesAndParticlesShow) {
  LookDown();
  Eye->BackgroundColor = Color::WHITE;
  WriteContent("sprites/Test/red.svg",
               R"(<svg width="100" height="100"><rect width="100" height="100" fill="red"/></svg>)");
  const char* cases[] = {
      R"({ "LineRenderer": { "points": [[-3, 0, 0], [3, 0, 0]], "startWidth": 1, "startColor": "black" } })",
      R"({ "at": [-1, 0, 0], "TrailRenderer": { "startWidth": 2, "startColor": "black" } })",
      R"({ "at": [0, 35, 0], "Projector": {} })",
      R"({ "SpriteRenderer": { "sprite": "Test/red", "facesCamera": true, "unitsPerMetre": 20 } })",
      R"({ "ParticleSystem": { "burst": 1, "size": 4, "colors": ["black"] } })"};
  for (const char* json : cases) {
    const Ref<Node> node = Build(json);
    Step();
    // The trail needs movement to have any length. The shift is small enough that the wide line
    // and the sprite, 100 / 20 = 5 across, still cover the origin.
    node->SetPosition(node->Position() + Vec3(1.5f, 0, 0));
    Step();
    EXPECT_LT(Seen().G, 235) << json;
    // Leaves the picture white again, so the next case cannot pass on what this one drew.
    node->SetActive(false);
    EXPECT_EQ(Seen().G, 255) << json;
  }
}

TEST_F(DrawingTest, ACameraPaintsItsTextureOnlyWhenItIsShownAndWhileItIsOn) {
  const Ref<Camera> camera =
      Build(R"({ "at": [0, 0, -10], "Camera": { "textureSize": [400, 400], "background": "clear" } })")
          ->Get<Camera>();
  const Ref<MeshRenderer> card = Card({0, 3, 0}, RED);
  RenderTexture& texture = *camera->TargetTexture();
  DrawCounts::Current() = {};
  Step(3);
  EXPECT_EQ(DrawCounts::Current().Calls, 0);
  // Reading the pixels is what makes the camera paint; the three steps before cost no call. A
  // second read in the same frame uses the picture already there.
  EXPECT_EQ(texture.ReadPixels().At(20, 10), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(texture.ReadPixels().At(20, 30).A, 0);
  EXPECT_EQ(DrawCounts::Current().Calls, 1) << "once a frame";

  card->SetActive(false);
  camera->SetEnabled(false);
  Step();
  // The card is gone, yet the old red stays, because a camera that is off does not repaint its
  // texture.
  EXPECT_EQ(texture.ReadPixels().At(20, 10).A, 255);
  camera->SetEnabled(true);
  EXPECT_EQ(texture.ReadPixels().At(20, 10).A, 0);
}

TEST_F(DrawingTest, APhotographFramesItsSubjectAloneAndOutlivesIt) {
  const Ref<Node> subject = Card({40, 7, 3}, RED)->GetNode();
  // Stands one unit before the subject's face and would hide it if the photograph took in the
  // surroundings.
  Card({40, 7, 2}, GREEN);
  const auto photo = Photograph(*subject, {.Width = 100, .Height = 50, .Yaw = 180, .Pitch = 0});
  subject->Destroy();
  Step();
  const Bitmap picture = photo->ReadPixels();
  // Measured from the middle at 50, 25, red reaches at least 21 pixels up and 20 sideways, but not
  // 25 up or 28 sideways. The square thus nearly fills the height with a narrow margin.
  EXPECT_EQ(picture.At(50, 4), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(70, 45), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(50, 0).A, 0);
  EXPECT_EQ(picture.At(78, 25).A, 0);
}

TEST_F(DrawingTest, AFullIslandTakesFewCallsAndWhatIsOutOfViewNone) {
  // Otherwise the fixture's camera would draw too and add to the counts.
  Eye->SetEnabled(false);
  const Ref<Camera> camera = Tools::BuildRenderTestScene();
  DrawCounts::Current() = {};
  DrawScreen();
  EXPECT_LE(DrawCounts::Current().Calls, 40);
  EXPECT_GT(DrawCounts::Current().Triangles, 60000);

  // A negative pitch turns the view upwards, away from the island.
  camera->GetNode()->SetEuler({-60, 0, 0});
  DrawCounts::Current() = {};
  DrawScreen();
  EXPECT_EQ(DrawCounts::Current().Calls, 1) << "the sky";
}

}  // namespace
}  // namespace Engine

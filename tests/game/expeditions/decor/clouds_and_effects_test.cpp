/*
 * Builds decor components from inline JSON, lets simulated time pass and compares what they draw
 * with numbers worked out from that JSON. The cloud tests need the camera and object pool that
 * their fixture sets up, while the effect tests run on the bare engine fixture. Where a test needs
 * an exact result its ranges have equal ends, which leaves a random choice only one outcome.
 */
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/ui/image.h"
#include "game/expeditions/decor/clouds/sky_summit_occluding_clouds.h"
#include "game/expeditions/decor/interface_effects.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "tests/game/expeditions/decor/decor_test.h"

namespace Zund {
namespace {

using IslandClouds = DecorTest;
using DecorEffects = EngineTest;

TEST_F(IslandClouds, AShadowThatLeavesTheFarEdgeComesBackAtTheNearOneWithNewLooks) {
  // The area reads as x, z, width and depth, so x runs from 10 to 15 and z from 20 to 28.
  // SizeRange must be wide here: with equal ends, new looks would have the old size.
  const Ref<Node> sky = Build(R"({"SceneClouds": {"Area": [10, 20, 5, 8], "Quantity": 3, "SizeRange": [1, 9],
    "AspectRatioRange": [1, 2], "SpeedRange": [3, 3], "Materials": ["CloudShadow2"],
    "ProjectorTemplate": "CloudShadow"}})");
  Step();
  ASSERT_EQ(sky->ChildCount(), 3);
  const Ref<Node> cloud = sky->Child(0);
  // At 27.8 a shadow has 0.2 left to go, under a tenth of a second at speed 3, so the size is read
  // just before it leaves.
  RunUntil([&] { return cloud->Position().z > 27.8f; });
  const float size = cloud->GetInChildren<Projector>()->Size;
  RunUntil([&] { return cloud->Position().z < 21; }, 1);

  // The new x is not fixed: 2.5 either side of 12.5 covers the whole width.
  EXPECT_THAT(cloud->Position(), IsNear(Vec3(12.5f, 35, 20), 2.5f));
  EXPECT_NE(cloud->GetInChildren<Projector>()->Size, size);
  EXPECT_EQ(cloud->GetInChildren<Projector>()->SharedMaterial(), Material::Named("CloudShadow2"));
}

TEST_F(IslandClouds, ASkyCloudComesBackAtTheLeftEdgeScaledTwice) {
  const Ref<Node> sky = Build(R"({"SkySummitClouds": {"Area": [-4, 7, 8, 0], "CoudsYPos": 12, "Quantity": 1,
    "SizeRange": [2, 2], "AspectRatioRange": [1.5, 1.5], "SpeedRange": [3, 3], "CloudTemplate": "SkyCloud"}})");
  Step();
  const Ref<Node> cloud = sky->Child(0);
  EXPECT_EQ(cloud->Child(0)->LocalScale(), Vec3(3, 2, 2));
  // Size 2 with aspect ratio 1.5 gives (3, 2, 2). Only the child has that scale at first; on its
  // return the cloud takes it too, so the two multiply. The area is 8 wide, which speed 3 crosses
  // in under 2.7 seconds.
  RunUntil([&] { return cloud->LocalScale() == Vec3(3, 2, 2); }, 3);
  EXPECT_THAT(cloud->Position(), IsNear(Vec3(-4, 12, 7), 0.001f));
  EXPECT_EQ(cloud->Child(0)->LocalScale(), Vec3(3, 2, 2));
}

TEST_F(IslandClouds, TheCoverOpensWhereTheCameraLooksThroughItAtAnAnchor) {
  Make<ExpeditionScene>()->SitesPositionTranforms = {Build(R"({"at": [10, 0, 0]})"),
                                                     Build(R"({"at": [0, 50, 0]})")};
  const Ref<Node> layer = Build(R"({"at": [0, 6.3, 0], "scale": 100,
    "SheetRenderer": {"material": "CloudCover"}, "SkySummitOccludingClouds": {}})");
  const Ref<SkySummitOccludingClouds> cover = layer->Get<SkySummitOccludingClouds>();
  // Reads the material through the renderer, because the holes are not written to the named
  // material that others may share.
  const auto hole = [&](int index) {
    return layer->Get<Renderer>()->SharedMaterial()->GetVectorArray("_Points").at(index);
  };
  cover->Initialize();
  EXPECT_FALSE(cover->IsVisible(0));
  EXPECT_THAT(Vec3(hole(0)), IsNear(Vec3(0.4f, 0.55f, 0), 0.001f));
  EXPECT_FALSE(Material::Named("CloudCover")->Has("_Points"));

  // The z of a hole tells how far it has opened: 0 before Reveal, about 0.75 after 0.4 seconds and
  // exactly 1 by 0.9.
  cover->Reveal(0);
  RunFor(0.4);
  EXPECT_TRUE(cover->IsVisible(0));
  EXPECT_NEAR(hole(0).z, 0.75f, 0.05f);
  RunFor(0.5);
  EXPECT_EQ(hole(0).z, 1);

  cover->SetVisibility(1, true);
  EXPECT_EQ(hole(1), Vec4(0)) << "an anchor above the layer gets no hole";
}

TEST_F(DecorEffects, AShinePausesThenSweepsInRealTimeAndStartsOverWhenEnabled) {
  // At a time scale of 0 an effect driven by game time would stand still.
  Time::SetScale(0);
  const Ref<Node> picture =
      Build(R"({"size": [300, 100], "Image": {}, "ShineEffect": {"VerticalScale": 2}})");
  const auto property = [&](const char* name) {
    return picture->Get<Image>()->GetMaterial()->GetFloat(name);
  };
  const auto band = [&] { return property("_NormalizedShinePosition"); };
  EXPECT_EQ(property("_ShineVerticalScale"), 2);
  // A cycle takes 4 seconds: the band rests at 1 for about 3, then sweeps to 0 in one. The last
  // 0.5 completes the cycle, so the second pass meets the same moments.
  for (int cycle = 0; cycle < 2; ++cycle) {
    RunFor(2.8);
    EXPECT_EQ(band(), 1);
    RunFor(0.7);
    EXPECT_NEAR(band(), 0.5f, 0.1f);
    RunFor(0.5);
  }

  picture->SetActive(false);
  RunFor(7.5);
  // A running effect would be 3.5 seconds into its second cycle by now and show about 0.5.
  EXPECT_EQ(band(), 0);
  picture->Get<ShineEffect>()->RightDirection = true;
  picture->SetActive(true);
  RunFor(3.25);
  // Counted from the enabling, this is a quarter into the sweep. Rightwards the band goes from 0
  // to 1; the default direction would give 0.75.
  EXPECT_NEAR(band(), 0.25f, 0.1f);
}

TEST_F(DecorEffects, AMaterialGroupKeepsToTheImagesThatWereActiveAtItsFirstUse) {
  const Ref<Node> root = Build(R"({"Image": {}, "ImageMaterialGroup": {},
    "children": [{"name": "Late", "active": false, "Image": {}}]})");
  const Ref<ImageMaterialGroup> group = root->Get<ImageMaterialGroup>();
  const Ref<Image> own = root->Get<Image>(), late = root->Find("Late")->Get<Image>();
  const auto grey = std::make_shared<Material>();
  // This first use gathers the images. Late is inactive then, so UpdateMaterial passes it by even
  // once it is active.
  group->SetImageMaterial(grey);
  late->SetActive(true);
  group->UpdateMaterial();
  EXPECT_EQ(own->GetMaterial(), grey);
  EXPECT_FALSE(late->GetMaterial());

  group->SetImageMaterialToNull();
  EXPECT_FALSE(own->GetMaterial());
  // Gathers the images afresh, and shows that clearing them left grey stored in the group.
  group->UpdateMaterialFromInspector();
  EXPECT_EQ(late->GetMaterial(), grey);
}

TEST_F(DecorEffects, ALampSwaysWithinItsAmplitude) {
  const Ref<Node> lamp = Build(R"({"JailAnimatedLamp": {"SwingAmplitude": 10}})");
  float widest = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    // The clamp matters when rounding lifts the cosine above 1, where acos gives NaN.
    widest = std::max(widest, glm::degrees(std::acos(std::min(lamp->Up().y, 1.0f))));
  }
  EXPECT_GT(widest, 2);
  // Ten degrees about each of two axes would combine to about 14.1, hence a limit above the
  // amplitude.
  EXPECT_LT(widest, 14.2f);
}

}  // namespace
}  // namespace Zund

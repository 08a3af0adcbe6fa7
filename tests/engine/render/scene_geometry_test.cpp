/*
 * Checks the geometry that needs no picture: camera projections, pointer hits, walkable ground and
 * the camera rig. Scenes come from JSON, and results are compared as points with a small
 * tolerance. The rig tests share a tree with one rig and two virtual cameras; they change
 * priorities or settings, step, and then read where the rig has put its own node. One further test
 * covers the error for a material that names an unknown shader.
 */
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/material.h"
#include "engine/render/navigation_surface.h"
#include "engine/render/rig/camera_rig.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  // The tolerance is in the units of the point itself: world units for places, pixels for screen
  // points.
  return glm::distance(arg, Vec3(x, y, z)) < 0.01f;
}

using SceneGeometryTest = EngineTest;

TEST_F(SceneGeometryTest, CameraConversionsAgreeWithEachOther) {
  const Ref<Camera> camera =
      Build(R"({ "at": [1, 20, -20], "rotation": [45, 30, 0], "Camera": {} })")->Get<Camera>();
  for (const bool orthographic : {false, true}) {
    camera->Orthographic = orthographic;
    const Vec3 point(9, 1, -3);
    // Besides the pixel, z carries the depth, and without it ScreenToWorld could not find the way
    // back to one point.
    const Vec3 onScreen = camera->WorldToScreen(point);
    EXPECT_THAT(camera->ScreenToWorld(onScreen), IsAt(9, 1, -3));
    const Ray ray = camera->ScreenRay(onScreen);
    EXPECT_THAT(ray.At(glm::distance(ray.Origin, point)), IsAt(9, 1, -3));
  }
  // The loop leaves the camera orthographic. Five up lands at 960, twice the middle's 480, and a
  // point behind the camera keeps its negative depth.
  EXPECT_THAT(camera->WorldToScreen(camera->GetNode()->PointToWorld({0, 5, -2})), IsAt(270, 960, -2));
}

TEST_F(SceneGeometryTest, APointerHitsTheNearestColliderThatTheCameraSees) {
  const Ref<Camera> camera = Build(R"({ "Camera": { "layers": [0] } })")->Get<Camera>();
  // The nearest box is on a layer that the camera does not show, the next stands behind the camera
  // and the third is farther off than the one expected.
  Build(R"({ "at": [0, 0, 3], "layer": 9, "Collider": {} })");
  Build(R"({ "at": [0, 0, -3], "Collider": {} })");
  Build(R"({ "at": [0, 0, 20], "Collider": {} })");
  const Ref<Collider> turned =
      Build(R"({ "at": [0, 0, 10], "rotation": [0, 90, 0], "scale": 2, "Collider": { "size": [2, 1, 1] } })")
          ->Get<Collider>();
  // Size 2, 1, 1 at scale 2 is 4, 2, 2, and the quarter turn about y swaps x and z. The near face
  // is therefore at 10 - 4 / 2 = 8, where the hit is expected.
  EXPECT_THAT(turned->WorldBounds().Size(), IsAt(2, 2, 4));

  const std::optional<Collider::Hit> hit = Collider::Pick(*camera, {270, 480});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Target, turned);
  EXPECT_THAT(hit->Point, IsAt(0, 0, 8));
  EXPECT_FALSE(Collider::Pick(*camera, {10, 10}));
}

TEST_F(SceneGeometryTest, NavigationFindsTheNearestWalkablePointWithinTheDistance) {
  const Ref<Node> island = Build(R"({ "NavigationSurface": { "minHeight": 0 }, "children": [
    { "name": "Meadow", "at": [0, 1, 0], "scale": 10, "SheetRenderer": {} },
    { "name": "Seabed", "at": [20, -1, 0], "scale": 10, "SheetRenderer": {} },
    { "name": "Pond", "at": [40, 1, 0], "scale": 10, "SheetRenderer": { "material": "Water" } },
    { "name": "Cliff", "at": [60, 6, 0], "scale": 10, "SheetRenderer": { "shape": "upright" } } ] })");
  // The meadow reaches 5 to each side at height 1. A point above it drops straight down, one at
  // 5.5 is drawn to the edge, and one at 6.5 is 1.5 away, beyond the limit of 1.
  EXPECT_THAT(*NavigationSurface::NearestPoint({2, 1.5f, 3}, 1), IsAt(2, 1, 3));
  EXPECT_THAT(*NavigationSurface::NearestPoint({5.5f, 1, 3}, 1), IsAt(5, 1, 3));
  EXPECT_FALSE(NavigationSurface::NearestPoint({6.5f, 1, 3}, 1));
  // The seabed lies below minHeight, the pond is water and the cliff is upright. None counts as
  // walkable, so even next to them the answer is the meadow's edge.
  for (const float x : {20, 40, 60})
    EXPECT_THAT(*NavigationSurface::NearestPoint({x, 0, 0}, 100), IsAt(5, 1, 0));

  island->SetActive(false);
  Build(R"({ "at": [100, 2, 0], "NavigationSurface": { "size": [4, 6] } })");
  // Switching the island off takes its ground away. A surface with a size is its own ground, 98 to
  // 102 in x and -3 to 3 in z, and its nearest corner wins.
  EXPECT_THAT(*NavigationSurface::NearestPoint({0, 0, 50}, 1000), IsAt(98, 2, 3));
}

TEST_F(SceneGeometryTest, AWrongMaterialIsRefusedWithItsFile) {
  WriteContent("materials/Odd.json", R"({ "shader": "velvet" })");
  EXPECT_THAT([] { Material::Named("Odd"); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr("materials/Odd.json")));
}

class CameraRigTest : public EngineTest {
 protected:
  CameraRigTest() {
    Root = Build(R"({ "children": [
      { "name": "Eye", "Camera": {}, "CameraRig": { "blendSeconds": 1 } },
      { "name": "Wide", "at": [10, 0, 0], "VirtualCamera": { "priority": 2, "fieldOfView": 70 } },
      { "name": "Close", "at": [20, 0, 0], "VirtualCamera": { "fieldOfView": 30 } },
      { "name": "Subject", "at": [0, 0, 50] } ] })");
    Eye = Root->Find("Eye");
    Wide = Root->Find("Wide")->Get<VirtualCamera>();
    Close = Root->Find("Close")->Get<VirtualCamera>();
    // The rig takes up its first shot in this step, so tests begin with Wide live.
    Step();
  }

  Ref<Node> Root, Eye;
  Ref<VirtualCamera> Wide, Close;
};

TEST_F(CameraRigTest, TheHighestPriorityIsLiveAndTiesGoToTheLatestRaised) {
  const Ref<CameraRig> rig = Eye->Get<CameraRig>();
  // Built outside Root, so its higher priority must not count for this rig.
  Build(R"({ "name": "OfAnotherRig", "VirtualCamera": { "priority": 9 } })");
  Close->SetPriority(1);
  EXPECT_EQ(rig->Live(), Wide);
  Close->SetPriority(2);
  // Wide has this priority already. Setting an equal value is no raise, so Close, raised just
  // before, stays live.
  Wide->SetPriority(2);
  EXPECT_EQ(rig->Live(), Close);
  Wide->SetPriority(0);
  Wide->SetPriority(2);
  EXPECT_EQ(rig->Live(), Wide);
  Wide->SetPriority(0);
  Close->SetPriority(0);
  // At priority 0 a virtual camera does not take part, and the rig may have none at all.
  EXPECT_FALSE(rig->Live());
}

TEST_F(CameraRigTest, TheFirstShotIsACutAndLaterOnesBlendWhileGameTimeStands) {
  EXPECT_THAT(Eye->Position(), IsAt(10, 0, 0));
  Time::SetScale(0);
  Close->SetPriority(3);
  Step(15);
  // Fifteen steps are half of the one-second blend, so the place is midway between 10 and 20 and
  // the field of view midway between 70 and 30. The blend runs on real time, as game time stands.
  EXPECT_THAT(Eye->Position(), IsAt(15, 0, 0));
  EXPECT_NEAR(Eye->Get<Camera>()->FieldOfView, 50, 0.1f);
  Step(16);
  EXPECT_THAT(Eye->Position(), IsAt(20, 0, 0));
}

TEST_F(CameraRigTest, ItFollowsRidesItsTrackLooksAndShakes) {
  Wide->Follow = Wide->LookAt = Root->Find("Subject");
  Wide->FollowOffset = {4, 0, 0};
  Step();
  EXPECT_THAT(Eye->Position(), IsAt(4, 0, 50));
  EXPECT_THAT(Eye->Forward(), IsAt(-1, 0, 0));

  Wide->Track = {{0, 9, 0}, {3, 5, 0}, {0, 1, 0}};
  for (const int point : {0, 1, 2}) {
    // Path positions run from 0 to 1 over the whole track, so 0, 0.5 and 1 meet its three points.
    // The track decides the place even though Follow is still set.
    Wide->PathPosition = point / 2.0f;
    Step();
    EXPECT_LT(glm::distance(Eye->Position(), Wide->Track[point]), 0.01f);
  }

  Wide->Noise = {.Movement = Vec3(1), .Frequency = 9};
  Step();
  EXPECT_THAT(Eye->Position(), testing::Not(IsAt(0, 1, 0)));
  Wide->Noise = {};
  Step();
  // Noise is laid over the shot without adding up, so clearing it brings back the exact end of the
  // track.
  EXPECT_THAT(Eye->Position(), IsAt(0, 1, 0));
}

}  // namespace
}  // namespace Engine

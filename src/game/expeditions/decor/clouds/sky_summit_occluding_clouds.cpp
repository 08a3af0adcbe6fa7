/*
 * Projects each site anchor along the camera's view onto the cloud layer and passes the resulting
 * points to the layer's material as holes. Each anchor keeps an openness from 0 to 1, and a change
 * to one rebuilds the whole array. Initialize has to come first, since it fills the anchor list
 * and takes the material.
 */
#include "game/expeditions/decor/clouds/sky_summit_occluding_clouds.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/shell/main_canvas.h"

namespace Zund {
namespace {

// About the middle of a building.
constexpr Vec3 ABOVE_ANCHOR{0, 1.3f, 0};
constexpr float REVEAL_SECONDS = 0.8f;

}  // namespace

REGISTER_TYPE(SkySummitOccludingClouds);

void SkySummitOccludingClouds::Initialize() {
  // Starting afresh also closes every hole, so the openings have to be set again after a second
  // call.
  _ocludableTransforms.clear();
  for (const Ref<Node>& anchor : ExpeditionScene::Instance->SitesPositionTranforms) {
    _ocludableTransforms.push_back({anchor});
  }
  _material = Get<Renderer>()->OwnMaterial();
  Generate();
}

void SkySummitOccludingClouds::SetVisibility(int index, bool value) { SetOpenness(index, value ? 1 : 0); }

void SkySummitOccludingClouds::Reveal(int index) {
  // IsVisible turns false here, and true again once the animation has passed a value above 0.
  _ocludableTransforms.at(index).Visibility = 0;
  AnimateValue(0.0f, 1, REVEAL_SECONDS, [this, index](float visibility) { SetOpenness(index, visibility); });
}

bool SkySummitOccludingClouds::IsVisible(int index) const {
  return _ocludableTransforms.at(index).Visibility > 0;
}

void SkySummitOccludingClouds::SetOpenness(int index, float visibility) {
  _ocludableTransforms.at(index).Visibility = visibility;
  Generate();
}

void SkySummitOccludingClouds::Generate() {
  if (!_material) return;
  // One direction serves for all the anchors, so their sight lines are parallel.
  const Vec3 toCamera = -MainCanvas::Instance->UICamera->GetNode()->Forward();
  std::vector<Vec4> holes;
  for (const OcludableTransform& anchor : _ocludableTransforms) holes.push_back(HoleFor(anchor, toCamera));
  _material->SetVectorArray("_Points", std::move(holes));
}

// Where the line of sight to the anchor crosses the layer; all zero when it does not.
Vec4 SkySummitOccludingClouds::HoleFor(const OcludableTransform& anchor, Vec3 toCamera) const {
  const Ray sight{anchor.Transform->Position() + ABOVE_ANCHOR, toCamera};
  const Vec3 layer = GetNode()->Position();
  const float rise = layer.y - sight.Origin.y;
  // The layer must lie on the camera's side of the anchor. The test also keeps a level view from
  // dividing by zero below.
  if (rise * toCamera.y <= 0) return Vec4(0);
  const Vec3 offset = layer - sight.At(rise / toCamera.y);
  const float half = GetNode()->LocalScale().x / 2;
  // Measured from the hit to the layer's centre, so the coordinates run against the world axes: a
  // hit at the centre gives 0.5, one at +half gives 0.
  return {InverseLerp(-half, half, offset.x), InverseLerp(-half, half, offset.z), anchor.Visibility, 0};
}

}  // namespace Zund

/*
 * Moves two kinds of cloud through a rectangle of the world, one kind along z and the other along
 * x. Each start fills the rectangle with clouds at random places, and each update advances them by
 * their own speed. A cloud that passes the far edge is released again at the near edge with a new
 * look, speed and sideways place, so the same nodes are used throughout.
 */
#include "game/expeditions/decor/clouds/drifting_clouds.h"

#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "game/expeditions/decor/ranges.h"

namespace Zund {

REGISTER_TYPE(SceneClouds);
REGISTER_TYPE(SkySummitClouds);

void DriftingClouds::Describe(Fields<DriftingClouds>& fields) {
  // An Area of (-10, -20, 30, 50) spans x from -10 to 20 and z from -20 to 30.
  fields.Required("Area", &DriftingClouds::Area)
      .Required("Quantity", &DriftingClouds::Quantity)
      .Required("AspectRatioRange", &DriftingClouds::AspectRatioRange)
      .Required("SizeRange", &DriftingClouds::SizeRange)
      .Required("SpeedRange", &DriftingClouds::SpeedRange);
}

void SceneClouds::Describe(Fields<SceneClouds>& fields) {
  fields.Base<DriftingClouds>()
      .Required("Materials", &SceneClouds::Materials)
      .Required("ProjectorTemplate", &SceneClouds::ProjectorTemplate);
}

void SceneClouds::OnStart() {
  for (int i = 0; i < Quantity; ++i) {
    _clouds.push_back({ProjectorTemplate->Instantiate(GetNode())});
    // Drawn from the whole depth, so the clouds do not all enter together from one edge.
    Release(_clouds.back(), DrawFrom(SpanZ()));
  }
}

void SceneClouds::OnUpdate() {
  for (Cloud& cloud : _clouds) {
    const Vec3 position = cloud.Transform->Position() + Axis::FORWARD * cloud.Speed * Time::Delta();
    cloud.Transform->SetPosition(position);
    // Only the far edge is tested, so the speeds have to be positive for a cloud to come round
    // again.
    if (position.z > SpanZ().y) Release(cloud, SpanZ().x);
  }
}

void SceneClouds::Release(Cloud& cloud, float z) {
  cloud.Transform->SetPosition({DrawFrom(SpanX()), CLOUDS_Y_POS, z});
  const Ref<Projector> projector = cloud.Transform->Child(0)->Get<Projector>();
  // Materials must not be empty, as at() throws on an index it does not hold.
  projector->SetMaterial(Materials.at(Random::Int(0, Count(Materials))).Get());
  projector->Size = DrawFrom(SizeRange);
  projector->AspectRatio = DrawFrom(AspectRatioRange);
  cloud.Speed = DrawFrom(SpeedRange);
}

void SkySummitClouds::Describe(Fields<SkySummitClouds>& fields) {
  fields.Base<DriftingClouds>()
      .Required("CoudsYPos", &SkySummitClouds::CoudsYPos)
      .Required("CloudTemplate", &SkySummitClouds::CloudTemplate);
}

void SkySummitClouds::OnStart() {
  for (int i = 0; i < Quantity; ++i) {
    const Ref<Node> node = CloudTemplate->Instantiate(GetNode());
    node->SetLocalEuler({0, 90, 0});
    _clouds.push_back({node});
    Release(_clouds.back(), DrawFrom(SpanX()), node->Child(0));
  }
}

void SkySummitClouds::OnUpdate() {
  for (Cloud& cloud : _clouds) {
    const Vec3 position = cloud.Transform->Position() + Axis::RIGHT * cloud.Speed * Time::Delta();
    cloud.Transform->SetPosition(position);
    // The child keeps its first scale, so from now on the cloud's size is the product of two draws.
    if (position.x > SpanX().y) Release(cloud, SpanX().x, cloud.Transform);
  }
}

void SkySummitClouds::Release(Cloud& cloud, float x, const Ref<Node>& scaled) {
  cloud.Transform->SetPosition({x, CoudsYPos, DrawFrom(SpanZ())});
  const float aspectRatio = DrawFrom(AspectRatioRange);
  // The aspect ratio stretches x alone: a ratio of 1.5 and a size of 2 give a scale of (3, 2, 2).
  scaled->SetLocalScale(Vec3(aspectRatio, 1, 1) * DrawFrom(SizeRange));
  cloud.Speed = DrawFrom(SpeedRange);
}

}  // namespace Zund

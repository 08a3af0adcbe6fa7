#pragma once

#include "engine/assets/template.h"
#include "game/game.h"

namespace Engine {
class Material;
}

namespace Zund {

// Clouds that cross an area of the world and come back in at its other side, for as long as the scene lasts.
class DriftingClouds : public Component {
 public:
  static void Describe(Fields<DriftingClouds>& fields);

 protected:
  struct Cloud {
    Ref<Node> Transform;
    float Speed = 0;
  };

  Vec2 SpanX() const { return {Area.x, Area.x + Area.z}; }
  Vec2 SpanZ() const { return {Area.y, Area.y + Area.w}; }

  Vec4 Area{0};  // Its least x and z, its width and its depth.
  int Quantity = 0;
  Vec2 AspectRatioRange{1};
  Vec2 SizeRange{1};
  Vec2 SpeedRange{1};

  std::vector<Cloud> _clouds;
};

// The shadows of unseen clouds, moving along +z.
class SceneClouds final : public DriftingClouds {
 public:
  static constexpr float CLOUDS_Y_POS = 35;

  static void Describe(Fields<SceneClouds>& fields);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Release(Cloud& cloud, float z);

  std::vector<Asset<Material>> Materials;
  Asset<Template> ProjectorTemplate;  // Its first child has the Projector.
};

// Visible clouds, moving along +x.
class SkySummitClouds final : public DriftingClouds {
 public:
  static void Describe(Fields<SkySummitClouds>& fields);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Release(Cloud& cloud, float x, const Ref<Node>& scaled);

  float CoudsYPos = 0;
  Asset<Template> CloudTemplate;  // Its first child is the cloud.
};

}  // namespace Zund

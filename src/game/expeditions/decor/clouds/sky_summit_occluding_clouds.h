#pragma once

#include "game/game.h"

namespace Engine {
class Material;
}

namespace Zund {

// A level layer of cloud over the island, with a hole for each site anchor that has been opened. It sits on
// the layer's renderer, whose scale along x is the layer's width. An index is a site's position number.
class SkySummitOccludingClouds final : public Component {
 public:
  // Covers every anchor of the scene root.
  void Initialize();

  void SetVisibility(int index, bool value);
  // Opens the hole gradually.
  void Reveal(int index);
  bool IsVisible(int index) const;

  // Hands the holes to the material; also for after the layer has been moved.
  void Generate();

 private:
  struct OcludableTransform {
    Ref<Node> Transform;
    float Visibility = 0;
  };

  void SetOpenness(int index, float visibility);
  Vec4 HoleFor(const OcludableTransform& anchor, Vec3 toCamera) const;

  std::vector<OcludableTransform> _ocludableTransforms;
  std::shared_ptr<Material> _material;
};

}  // namespace Zund

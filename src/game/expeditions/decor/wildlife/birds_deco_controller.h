#pragma once

#include "game/game.h"

namespace Zund {

class BirdDeco;

// A flock of birds from the 3D pool that live around its node and scatter from a tap.
class BirdsDecoController final : public Component {
 public:
  static void Describe(Fields<BirdsDecoController>& fields);

  void SceneClicked(Vec2 screenPosition);
  // On the navigation surface, when there is one.
  Vec3 GetRandomPointInsideSpawnArea() const;

 private:
  void OnEnable() override;
  void OnStart() override;

  float TapScareRadius = 3;
  int BirdsAmount = 20;
  Vec3 SpawnBounds{0};
  std::vector<std::string> birdNames{"BirdYellow", "BirdBlue", "BirdRed"};

  std::vector<Ref<BirdDeco>> _birds;
};

}  // namespace Zund

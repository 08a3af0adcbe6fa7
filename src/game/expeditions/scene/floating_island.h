#pragma once

#include "game/game.h"

namespace Zund {

// A piece of scenery that bobs up and down around the height at which it started.
class FloatingIsland final : public Component {
 public:
  static void Describe(Fields<FloatingIsland>& fields);

  // From its lowest to its highest.
  float BounceAmplitude = 3;
  Vec2 BounceSpeedRange{0.15f, 0.25f};

 private:
  void OnStart() override;
  void OnUpdate() override;

  float _startingAltitude = 0;
  float _seed = 0;
  float _bounceSpeed = 0;
};

}  // namespace Zund

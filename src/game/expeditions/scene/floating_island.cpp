/*
 * Bobs a node up and down by smooth noise over game time, around the height that it had in
 * OnStart.
 */
#include "game/expeditions/scene/floating_island.h"

namespace Zund {
namespace {

// Each island reads the noise at a seed of its own, so that several of them do not bob in step.
constexpr float HIGHEST_SEED = 1000000;

}  // namespace

REGISTER_TYPE(FloatingIsland);

void FloatingIsland::Describe(Fields<FloatingIsland>& fields) {
  fields.Optional("BounceAmplitude", &FloatingIsland::BounceAmplitude)
      .Optional("BounceSpeedRange", &FloatingIsland::BounceSpeedRange);
}

void FloatingIsland::OnStart() {
  _startingAltitude = GetNode()->Position().y;
  _seed = Random::Float(0, HIGHEST_SEED);
  _bounceSpeed = Random::Float(BounceSpeedRange.x, BounceSpeedRange.y);
}

void FloatingIsland::OnUpdate() {
  // The clamp keeps the swing within the amplitude: at 3, noise of 0 gives 1.5 below the start and
  // noise of 1 gives 1.5 above.
  const float noise = Clamp01(Noise(_seed, static_cast<float>(Time::Game()) * _bounceSpeed));
  Vec3 position = GetNode()->Position();
  position.y = _startingAltitude + (noise - 0.5f) * BounceAmplitude;
  GetNode()->SetPosition(position);
}

}  // namespace Zund

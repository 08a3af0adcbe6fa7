#pragma once

#include "game/game.h"

namespace Engine {
class Animator;
}

namespace Zund {

class BirdsDecoController;

// One bird of a flock. It pecks about for a while, then flies in a swaying arc to another spot.
class BirdDeco final : public Component {
 public:
  // From its feet to its node.
  static constexpr Vec3 ABOVE_GROUND{0, 0.4f, 0};

  static void Describe(Fields<BirdDeco>& fields);

  void Initialize(Ref<BirdsDecoController> controller);
  // Draws how it flies next and how long it then rests.
  void RandomizeValues();

  // Flying. A bird in the air starts the new flight from where it is.
  void FlyTo(Vec3 targetPoint);
  // Away from the point if there is ground enough that way; else past it, or sideways.
  void Escape(Vec3 scarePoint);
  bool IsFlying() const { return _flying; }

 private:
  void OnUpdate() override;
  void Fly();
  void LevelOut(float progress);
  void Land();
  Vec3 ArcPoint(float t) const;

  Vec2 FlyingDistanceRange{10, 20};  // Of an escape.
  Vec2 FlyingMaxHeightRange{4, 5};
  Vec2 FlyingSpeedRange{6, 10};
  Vec2 FlyingNoiseIntensityRange{3, 6};
  Vec2 FlyingNoiseFrecuencyRange{0.1f, 0.5f};
  Vec2 IdleTimeRange{10, 20};
  Ref<Engine::Animator> Animator;

  Ref<BirdsDecoController> _controller;
  float _flyingDistance = 0;
  float _flyingMaxHeight = 0;
  float _flyingSpeed = 0;
  float _flyingNoiseIntensity = 0;
  float _flyingNoiseFrecuency = 0;
  float _idleDuration = 0;
  double _idleStartTime = 0;

  RoutineHandle _takeOff;
  bool _flying = false;
  Vec3 _startPoint{0};
  Vec3 _targetPoint{0};
  float _startDistance = 0;
  float _normalizedPathPosition = 0;
  std::optional<Quat> _rotationAtLastMeterOfPath;
};

}  // namespace Zund

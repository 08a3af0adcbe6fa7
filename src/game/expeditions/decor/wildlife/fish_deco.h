#pragma once

#include "game/game.h"

namespace Zund {

// A fish from the 3D pool that leaps across its node, which lies on the water, every few seconds.
class FishDeco final : public Component {
 public:
  static void Describe(Fields<FishDeco>& fields);

  // Leaps now, and schedules the next leap.
  void Jump();

 private:
  struct Leap {
    Vec3 From;
    Vec3 To;
    float Height;
  };

  void OnStart() override;
  void PlaceFish(const Leap& leap, float elapsed);
  void SplashAtSurface();
  void Splash(const std::string& effect);

  Vec2 LoopTimeRange{3, 5};
  Vec2 MinMaxContactZone{2, 3};  // How far from the node it leaves and enters the water.
  Vec2 HeightRange{2, 5};
  float JumpDuration = 0.3f;
  float JumpShakeStrength = 20;
  int JumpShakeVibrato = 10;
  Curve JumpEasingCurve;
  // Effects of the 3D pool that return themselves; may be empty.
  std::string LaunchVfx;
  std::string LandVfx;

  Ref<Node> _fish;
  Tween _leap;
  RoutineHandle _nextLeap;
  bool _launchVfxPlayed = false;
  bool _landVfxPlayed = false;
};

}  // namespace Zund

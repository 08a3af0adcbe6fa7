#pragma once

#include "game/runs/race/run_visualization.h"

namespace Engine {
class Animator;
class Renderer;
}  // namespace Engine

namespace Zund {

// Chases one team. It creeps up to its resting place behind the last runner as the attack timer fills, and
// runs on to the end of the path once that stands still.
class Monster final : public Component {
 public:
  static constexpr float TRANSITION_DURATION = 0.7f;
  // How far behind its resting place it hangs right after an attack.
  static constexpr float HUNT_DISTANCE = 2;
  static constexpr float LERP_SPEED = 2;

  static void Describe(Fields<Monster>& fields);

  // Once it is placed and active.
  void Init(float zBase, TeamType team);
  // Leaps, and calls back when the blow lands.
  void DoAttackAnimation(RunVisualization::AnimationPeak peak, TeamType team);
  // Moves its resting place; when frozen, not before it thaws.
  void DoTransitionAnimation(float zTarget);

  // It thaws by itself once the attack timer runs again.
  void Freeze();
  void StopFreeze();
  bool IsFrozen() const { return _frozen; }

 private:
  void OnDisable() override;
  void OnUpdate() override;
  float CalculateTargetZPos();
  void Chase();
  void RunToEnd(float endZ);
  void SetFreezeMultiplier(float multiplier);

  Ref<Engine::Animator> Animator;
  Ref<Engine::Renderer> Renderer;

  TeamType _teamType = TeamType::PLAYER;
  float _zBasePosition = 0;
  bool _moveEnabled = false;
  bool _randomSoundPlayed = false;
  bool _endAnimationPlayed = false;
  // Units a second, while it moves up.
  float _extraSpeed = 0;
  bool _frozen = false;
  float _freezeMultiplier = 1;
  std::optional<float> _transitionSchedulled;
  Tween _transition;
  Tween _freezing;
};

}  // namespace Zund

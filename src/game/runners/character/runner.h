#pragma once

#include "game/game.h"
#include "game/runs/race/run_types.h"

namespace Engine {
class Animator;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Zund {

struct RunnerModel;
class RunTrap;

// A runner's 3D character, pooled under the runner's name: in a race, in the team setup, at a site and in
// the portrait. It holds no rules, and only shows what it is told.
class Runner final : public Component {
 public:
  // Seconds. A trap is avoided from as far as a runner gets during the animation for its type.
  static constexpr float JUMP_ANIMATION_DURATION = 0.3f;
  static constexpr float SLIDE_ANIMATION_DURATION = 0.5f;
  static constexpr float DODGE_ANIMATION_DURATION = 0.2f;
  static constexpr float DEATH_ANIMATION_DURATION = 0.7f;
  static constexpr float MIN_TIME_BETWEEN_GESTURES = 8;
  static constexpr float MAX_TIME_BETWEEN_GESTURES = 12;
  static constexpr float ORDER_TRANSITION_ANIMATION_DURATION = 0.5f;
  // Radians a second.
  static constexpr float COLORFUL_EFFECT_FRECUENCY = 6;

  static void Describe(Fields<Runner>& fields);

  // Setting it up: for a race, where `order` is 0 at the front, or to stand idle

  void InitializeForRun(const RunnerModel& model, int order, float laneWidth, float distanceBetweenRunners,
                        float yBasePosition, TeamType teamType);
  void SetIdleState(bool value, bool immediately);
  void SetLayer(int layer);
  void SetLocked(bool value);

  // Moving

  void DoAvoidTrapAnimation(TrapType type, bool isBroken);
  void Jump(bool immediately, bool playLandParticle);
  void Dodge(bool left);
  // One place up the queue.
  void DoTransition(float startDelay);
  bool InTransition() const { return _inTransition; }
  // Falls, and is deactivated when that has been shown.
  void Die();
  void Revive() { Dead = false; }

  // Tints. The colourful effect keeps the two flashes from showing.

  void DoGetHitAnimation();
  void FlashInGreen(float duration);
  void SetColorfulEffect(bool value);
  void ClearEffects();

  std::string Name;
  bool Dead = false;
  bool MarkedForDeath = false;
  // Where effects attach and cameras aim.
  Ref<Node> PositionTransform;

  // Kept by the race view

  // How many invincibility effects it shows.
  int Invincible = 0;
  Ref<RunTrap> LastTrapEvaluated;
  Ref<RunTrap> LastTrapEncountered;
  bool DeathSchedulled = false;
  bool DamageSchedulled = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool RunsOnAlone() const;
  void DoGesture();
  Routine PlayJumpParticles(bool playLandParticle);
  void PlayParticle(const std::string& name, Vec3 position);
  void DieInternal();
  Routine DelayedDoTransition(int runnerOrder, float duration, float startDelay);
  void DoTransitionInternal(int runnerOrder, float duration);
  void OnTransitionCompleted();
  void SetTint(float hue, float saturationAndContrast);
  void SetShaderValue(std::string_view name, float value);
  void PlaySound(std::string_view soundName) const;
  void OnSkillExecuted(const std::string& skillName, const std::string& runnerName, TeamType teamType) const;

  bool HasIdleGestures = true;
  Ref<Engine::Animator> Animator;
  Ref<MeshRenderer> Mesh;
  Asset<Material> OriginalMaterial;
  Asset<Material> LockedCharacterMaterial;

  std::string _gender;
  TeamType _teamType = TeamType::PLAYER;
  int _orderInRun = 0;
  float _laneWidth = 0;
  float _distanceBetweenRunners = 0;
  float _yBasePosition = 0;
  // Units a second, while it moves up.
  float _extraSpeed = 0;
  // From InitializeForRun until it is deactivated.
  bool _inRace = false;
  bool _inTransition = false;
  bool _idleState = false;
  bool _colorfulEffectOn = false;
  RoutineHandle _gesture;
  RoutineHandle _death;
  Tween _transition;
  Tween _greenFlash;
};

}  // namespace Zund

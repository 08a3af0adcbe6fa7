#pragma once

#include "game/runs/race/run_types.h"
#include "game/runs/view/path/run_object.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Zund {

// A piece of path with an obstacle at its origin, which is where a runner is hit. Its first child may have
// an animator with the states "idle" and "anim".
class RunTrap final : public RunObject {
 public:
  static void Describe(Fields<RunTrap>& fields);

  // Makes it whole again.
  void Init() override;
  // How far ahead of it a runner must begin its move.
  float GetDistanceToAvoid() const;
  // Springs it, unless it is broken.
  void DoTrapAnimation();
  bool HasBrokenVersion() const { return bool(BrokenVersion); }
  void Break();

  TrapType Type = TrapType::SLIDE;
  bool IsBroken = false;

 private:
  void ShowBroken(bool broken);

  bool HasEventAnimation = false;
  std::string SoundEffectName;
  std::vector<Ref<ParticleSystem>> ParticlesToPlay;
  std::vector<Ref<ParticleSystem>> BreakParticles;
  Ref<Node> BrokenVersion;

  Ref<Animator> _animator;
};

}  // namespace Zund

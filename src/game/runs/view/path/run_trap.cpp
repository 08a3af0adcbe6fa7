/*
 * Takes a trap through its whole, sprung and broken states. Init makes it whole and must run each
 * time it leaves the pool, since it also finds the animator. Break sets IsBroken at once, which
 * keeps DoTrapAnimation from springing it, and changes its look a moment later.
 */
#include "game/runs/view/path/run_trap.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "game/runners/character/runner.h"
#include "game/runs/race/run_controller.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

// The dust has risen by then, and hides the change.
constexpr float SECONDS_TO_FALL_APART = 0.1f;

float SecondsToAvoid(TrapType type) {
  switch (type) {
    case TrapType::SLIDE:
      return Runner::SLIDE_ANIMATION_DURATION;
    case TrapType::JUMP:
      return Runner::JUMP_ANIMATION_DURATION;
    case TrapType::DODGE_LEFT:
    case TrapType::DODGE_RIGHT:
      return Runner::DODGE_ANIMATION_DURATION;
  }
  // Reached by a value outside the cases above, for which the distance to avoid becomes 0.
  return 0;
}

void Extinguish(const std::vector<Ref<ParticleSystem>>& systems) {
  for (const auto& particles : systems) {
    particles->Clear();
    particles->Stop();
  }
}

}  // namespace

REGISTER_TYPE(RunTrap);

void RunTrap::Describe(Fields<RunTrap>& fields) {
  fields.Base<RunObject>()
      .Required("Type", &RunTrap::Type)
      .Optional("HasEventAnimation", &RunTrap::HasEventAnimation)
      .Optional("SoundEffectName", &RunTrap::SoundEffectName)
      .RefersTo("sound")
      .Optional("ParticlesToPlay", &RunTrap::ParticlesToPlay)
      .Optional("BreakParticles", &RunTrap::BreakParticles)
      .Optional("BrokenVersion", &RunTrap::BrokenVersion);
}

void RunTrap::Init() {
  IsBroken = false;
  // A trap may be placed again before the delayed call of Break has run, which would then show the
  // new one as broken.
  CancelDelayedCalls();
  Extinguish(ParticlesToPlay);
  Extinguish(BreakParticles);
  SetActive(true);
  // The child count is tested first, as a trap without children has no animator to look for.
  _animator = GetNode()->ChildCount() > 0 ? GetNode()->Child(0)->Get<Animator>() : nullptr;
  if (_animator) _animator->Play("idle");
  ShowBroken(false);
}

// Time multiplied by speed: a move of 0.5 seconds at 6 units a second would have to begin 3 units
// ahead.
float RunTrap::GetDistanceToAvoid() const { return SecondsToAvoid(Type) * RunController::RUNNERS_SPEED; }

void RunTrap::DoTrapAnimation() {
  if (IsBroken) return;
  if (HasEventAnimation && _animator) _animator->Play("anim");
  for (const auto& particles : ParticlesToPlay) particles->Play();
  if (!SoundEffectName.empty()) AudioManager::Play(SoundEffectName, false, RUN_SOUNDS);
}

void RunTrap::Break() {
  // The flag is not tested here, so a second call would play the particles again; RunPath's
  // callers check it or call Init first.
  IsBroken = true;
  for (const auto& particles : BreakParticles) particles->Play();
  AfterReal(SECONDS_TO_FALL_APART, [this] { ShowBroken(true); });
}

void RunTrap::ShowBroken(bool broken) {
  // The mesh is hidden even if there is no broken version, so such a trap disappears once broken.
  Mesh->SetEnabled(!broken);
  if (BrokenVersion) BrokenVersion->SetActive(broken);
}

}  // namespace Zund

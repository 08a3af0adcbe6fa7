/*
 * Moves the monster each frame towards a goal worked out from its resting place and the attack
 * timer, or on to the path's end when the path stands still. Init resets the state for a new run;
 * after that, attacks, move-ups and freezes arrive as separate calls and change what the next
 * update does. An attack suspends the movement, a move-up slides the resting place, and a freeze
 * puts off move-ups until the timer thaws it.
 */
#include "game/runs/view/monster.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/view/run_stage.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

using namespace RunStage;

constexpr float LEAP_SECONDS = 0.25f;
constexpr float FREEZE_SECONDS = 0.5f;
// The part of the attack timer after which it growls.
constexpr float GROWL_FRACTION = 0.5f;
// How far on to the path's last piece it runs.
constexpr float END_OVERRUN = 0.5f;

void Sound(const std::string& name) { AudioManager::Play(name, false, RUN_SOUNDS); }

}  // namespace

REGISTER_TYPE(Monster);

void Monster::Describe(Fields<Monster>& fields) {
  fields.Required("Animator", &Monster::Animator).Required("Renderer", &Monster::Renderer);
}

void Monster::Init(float zBase, TeamType team) {
  _teamType = team;
  _zBasePosition = zBase;
  _moveEnabled = true;
  _randomSoundPlayed = _endAnimationPlayed = _frozen = false;
  _extraSpeed = 0;
  _transitionSchedulled.reset();
  Animator->Rebind();
  SetFreezeMultiplier(1);
  // Jumps straight to the goal. It comes after the resets because the goal depends on
  // _zBasePosition and on the growl and freeze flags.
  MoveAlong(*this, CalculateTargetZPos() - ZOf(*this));
}

// A blow or a move-up that is under way must not reach into the next run.
void Monster::OnDisable() {
  CancelDelayedCalls();
  _transition.Kill();
  _freezing.Kill();
}

void Monster::OnUpdate() {
  if (!_moveEnabled) return;
  const RunVisualization& view = *RunController::Instance->Visualization;
  if (view.IsPathMoving(_teamType)) return Chase();
  RunToEnd(view.LastObjectZPosition(_teamType) + END_OVERRUN);
}

void Monster::Chase() {
  const float z = ZOf(*this);
  MoveAlong(*this, MoveTowards(z, CalculateTargetZPos(), LERP_SPEED * Time::Delta()) - z);
  // An extra speed of half RUNNERS_SPEED plays the animation at 1.5 times its pace; a full freeze
  // stops it.
  Animator->Speed = _freezeMultiplier * (1 + _extraSpeed / RunController::RUNNERS_SPEED);
}

void Monster::RunToEnd(float endZ) {
  Animator->Speed = 1;
  if (ZOf(*this) < endZ) return MoveAlong(*this, FrameStep());
  // The exchange lets the trigger fire once a run, though this line is reached on every later
  // frame.
  if (!std::exchange(_endAnimationPlayed, true)) Animator->SetTrigger("End");
}

// More than a calculation: it also ends a freeze and plays the growl, at most once between
// attacks.
float Monster::CalculateTargetZPos() {
  const auto fraction = static_cast<float>(RunController::Instance->TeamMonsterTimer());
  if (fraction > 0) StopFreeze();
  if (fraction > GROWL_FRACTION && !std::exchange(_randomSoundPlayed, true)) {
    Sound(Random::Float() > 0.5f ? "monstergrowl" : "monsterroar");
  }
  // With the resting place at 10 and a quarter of the timer gone, the goal is 10 - 0.75 * 2 = 8.5.
  return _zBasePosition - (1 - Clamp01(fraction)) * HUNT_DISTANCE;
}

void Monster::DoAttackAnimation(RunVisualization::AnimationPeak peak, TeamType team) {
  Animator->SetTrigger("Hit");
  Sound("monsterleap");
  // OnUpdate does nothing until the leap is over, so neither the chase nor the thaw goes on
  // meanwhile.
  _moveEnabled = false;
  After(LEAP_SECONDS, [this, peak, team] {
    _moveEnabled = true;
    _randomSoundPlayed = false;
    Call(peak, team);
  });
}

void Monster::DoTransitionAnimation(float zTarget) {
  if (_frozen) {
    _transitionSchedulled = zTarget;
    return;
  }
  // Moving up by 1.4 units in 0.7 s gives 2 units a second, which Chase uses to quicken the
  // animation.
  _extraSpeed = (zTarget - _zBasePosition) / TRANSITION_DURATION;
  _transition.Kill();
  _transition =
      AnimateValue(_zBasePosition, zTarget, TRANSITION_DURATION, [this](float z) { _zBasePosition = z; });
  _transition.OnComplete([this] {
    _extraSpeed = 0;
    Sound("monsterhiss");
  });
}

void Monster::Freeze() {
  _frozen = true;
  _freezing.Kill();
  // Starts from the present multiplier, so freezing again part-way does not jump back.
  _freezing = AnimateValue(_freezeMultiplier, 0, FREEZE_SECONDS,
                           [this](float multiplier) { SetFreezeMultiplier(multiplier); });
}

void Monster::StopFreeze() {
  if (!std::exchange(_frozen, false)) return;
  _freezing.Kill();
  SetFreezeMultiplier(1);
  // _frozen is already false here, so the waiting move-up starts instead of being stored again.
  if (const auto target = std::exchange(_transitionSchedulled, std::nullopt)) DoTransitionAnimation(*target);
}

void Monster::SetFreezeMultiplier(float multiplier) {
  _freezeMultiplier = multiplier;
  Renderer->OwnMaterial()->SetFloat("_FreezeAmount", 1 - multiplier);
}

}  // namespace Zund

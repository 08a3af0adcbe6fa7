/*
 * Drives one runner's model: its animation, its place in the team's line, its sounds and its
 * shader effects. InitializeForRun readies it for a race and OnDisable strips the race off again,
 * since the same object is reused. In between, the race calls for jumps, dodges, moves up the
 * line, hits and death, while OnUpdate keeps the leg speed, the forward motion and the colourful
 * hue current. Timers and tweens outlive the calls that start them, so reuse has to stop them
 * before it resets the state they would change.
 */
#include "game/runners/character/runner.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/runs/hud/run_dialog.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/race/run_visualization.h"
#include "game/shell/main_canvas.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

namespace {

constexpr float FIRST_GESTURE_DELAY = 2;
constexpr float JUMP_PARTICLE_DELAY = 0.2f;
// Counted from the start of the jump, like the delay above it, and not from the first particle.
constexpr float LAND_PARTICLE_DELAY = 0.5f;
// A distance along the runner's forward direction, not a time.
constexpr float LAND_PARTICLE_LEAD = 0.5f;
constexpr float SIDESTEP_SECONDS = 0.3f;
constexpr float STEP_BACK_SECONDS = 0.5f;
constexpr float FOLLOWER_VOLUME = 0.5f;

constexpr float HIT_HUE = -20;
constexpr float HIT_BOOST = 2;
constexpr float HIT_SECONDS = 0.2f;
constexpr float GREEN_HUE = -233;
constexpr float GREEN_FADE_SECONDS = 0.3f;
constexpr float COLORFUL_HUE = -300;
constexpr float COLORFUL_HUE_SWING = 20;
// With no light round its edges, a runner of that hue looks ill and not protected.
constexpr float COLORFUL_GLOW = 1.1f;

}  // namespace

REGISTER_TYPE(Runner);

void Runner::Describe(Fields<Runner>& fields) {
  fields.Required("Animator", &Runner::Animator)
      .Required("Mesh", &Runner::Mesh)
      .Required("PositionTransform", &Runner::PositionTransform)
      .Optional("HasIdleGestures", &Runner::HasIdleGestures)
      .Optional("OriginalMaterial", &Runner::OriginalMaterial)
      .Optional("LockedCharacterMaterial", &Runner::LockedCharacterMaterial);
}

// Listening only while enabled keeps pooled, inactive runners from answering a skill.
void Runner::OnEnable() { ListenWhileEnabled(RunController::OnSkillExecuted, &Runner::OnSkillExecuted); }

// Its next use may be at a site or in the portrait, where nothing of a race must linger.
void Runner::OnDisable() {
  _inRace = false;
  _gesture.Stop();
  _death.Stop();
  Tweens::Kill(GetNode());
  // A move up the line may have been cut short by the kill above, so its speed and flag are reset
  // by hand.
  OnTransitionCompleted();
  if (Mesh) ClearEffects();
}

void Runner::OnUpdate() {
  // Legs keep pace with the ground covered: at a base speed of 10, an extra speed of 2 plays the
  // animation at 1.2. With no move under way the result is 1.
  Animator->Speed = (_extraSpeed + RunController::RUNNERS_SPEED) / RunController::RUNNERS_SPEED;
  if (RunsOnAlone())
    GetNode()->SetPosition(GetNode()->Position() +
                           Axis::FORWARD * RunController::RUNNERS_SPEED * Time::Delta());
  if (_colorfulEffectOn) {
    const auto swing = static_cast<float>(std::sin(COLORFUL_EFFECT_FRECUENCY * Time::Game()));
    // The hue swings between -320 and -280, and is written each frame while the effect lasts.
    SetShaderValue("_Hue", COLORFUL_HUE + COLORFUL_HUE_SWING * swing);
  }
}

// Once the path has stopped scrolling, the runners carry on down it.
bool Runner::RunsOnAlone() const {
  if (!_inRace || !RunController::Instance) return false;
  const RunController& race = *RunController::Instance;
  // Before the race is under way a still path is normal, and the runners must not walk off.
  if (race.State() == RunState::PREPARATIION || race.State() == RunState::NONE) return false;
  // Each team has its own path, so one team may run on while the other's still scrolls.
  return !race.Visualization->IsPathMoving(_teamType);
}

void Runner::InitializeForRun(const RunnerModel& model, int order, float laneWidth,
                              float distanceBetweenRunners, float yBasePosition, TeamType teamType) {
  Name = model.RunnerName;
  _gender = model.Gender;
  _teamType = teamType;
  _orderInRun = order;
  _laneWidth = laneWidth;
  _distanceBetweenRunners = distanceBetweenRunners;
  _yBasePosition = yBasePosition;
  _inRace = true;

  Tweens::Kill(GetNode());
  // Drops jump particles and delayed moves still waiting from an earlier use, which would
  // otherwise act on the new race.
  StopAllRoutines();
  // A death still pending from before would switch the runner off in the middle of the new race,
  // so it is stopped before the flags are cleared.
  _death.Stop();
  OnTransitionCompleted();
  Animator->Speed = 1;
  Invincible = 0;
  Dead = MarkedForDeath = DeathSchedulled = DamageSchedulled = false;
  LastTrapEvaluated = LastTrapEncountered = nullptr;
  ClearEffects();
  // With time stopped the runner starts out idle; otherwise it is already running.
  SetIdleState(Time::Scale() == 0, true);
}

void Runner::SetIdleState(bool value, bool immediately) {
  // Forgets the triggers that its last use left waiting.
  if (immediately) Animator->Rebind();
  Animator->SetBool("Idle", value);
  // A random offset lets runners that start together fall out of step.
  Animator->SetFloat("CycleOffset", Random::Float());
  if (immediately) Animator->Play(value ? "idle" : "running");
  _idleState = value;
  // Stopped before a new one is set, so that repeated calls do not leave several chains of
  // gestures going.
  _gesture.Stop();
  if (value && HasIdleGestures) _gesture = After(FIRST_GESTURE_DELAY, [this] { DoGesture(); });
}

void Runner::DoGesture() {
  if (!_idleState) return;
  Animator->SetTrigger(fmt::format("Gesture{}", Random::Int(0, 2)));
  // Each gesture books the next, and the chain goes on until SetIdleState or OnDisable stops the
  // timer.
  _gesture =
      After(Random::Float(MIN_TIME_BETWEEN_GESTURES, MAX_TIME_BETWEEN_GESTURES), [this] { DoGesture(); });
}

void Runner::SetLayer(int layer) {
  GetNode()->SetLayer(layer);
  Mesh->GetNode()->SetLayer(layer);
}

void Runner::SetLocked(bool value) {
  Mesh->SetMaterial((value ? LockedCharacterMaterial : OriginalMaterial).Get());
}

void Runner::DoAvoidTrapAnimation(TrapType type, bool isBroken) {
  // A jump is played even over a broken trap, whereas a slide or a dodge is skipped. Other trap
  // types do nothing.
  if (type == TrapType::JUMP) return Jump(false, true);
  if (isBroken) return;
  if (type == TrapType::SLIDE) {
    Animator->SetTrigger("Slide");
    return PlaySound("slide");
  }
  if (type != TrapType::DODGE_LEFT && type != TrapType::DODGE_RIGHT) return;
  Dodge(type == TrapType::DODGE_LEFT);
  PlaySound("sidestep");
}

void Runner::Jump(bool immediately, bool playLandParticle) {
  // Play cuts straight to the jump, while the trigger leaves the moment of change to the animator.
  immediately ? Animator->Play("jumping") : Animator->SetTrigger("Jump");
  PlaySound("jump");
  Start(PlayJumpParticles(playLandParticle));
}

Routine Runner::PlayJumpParticles(bool playLandParticle) {
  co_await Seconds(JUMP_PARTICLE_DELAY);
  PlayParticle("Particle_Jump", GetNode()->Position());
  if (!playLandParticle) co_return;
  // Waits out the remainder, 0.5 less 0.2, so the landing comes half a second after the jump
  // began.
  co_await Seconds(LAND_PARTICLE_DELAY - JUMP_PARTICLE_DELAY);
  // The runner may have been struck in mid-air, and one that is dying raises no dust on landing.
  if (Dead || MarkedForDeath) co_return;
  PlayParticle("Particle_Land", GetNode()->Position() + GetNode()->Forward() * LAND_PARTICLE_LEAD);
}

void Runner::PlayParticle(const std::string& name, Vec3 position) {
  const Ref<Node> particle = MainCanvas::Instance->Pool3D->GetObjectForType(name, nullptr);
  if (!particle) return;
  particle->SetLayerWithDescendants(GetNode()->Layer());
  // Placed before it is switched on, so that it does not show where it was last used.
  particle->SetPosition(position);
  particle->SetActive(true);
}

void Runner::Dodge(bool left) {
  // Brings a move up the line to its end first. The kill below would otherwise strand the runner
  // between two places, and its z is read just after.
  _transition.Complete();
  const Ref<Node> node = GetNode();
  Tweens::Kill(node);
  // Starts from the middle of the lane even if an earlier dodge was cut off. With a lane width of
  // 2, a dodge to the left then goes from x 0 to 2 in 0.3 seconds and back in 0.5.
  node->SetPosition({0, _yBasePosition, node->Position().z});
  Animate(node).MoveX(left ? _laneWidth : -_laneWidth, SIDESTEP_SECONDS).OnComplete([this] {
    Animate(GetNode()).MoveX(0, STEP_BACK_SECONDS);
  });
}

void Runner::DoTransition(float startDelay) {
  // The order changes at once, even when the move itself is delayed, so a second call in the
  // meantime counts on from the new place.
  --_orderInRun;
  _inTransition = true;
  if (startDelay <= 0) return DoTransitionInternal(_orderInRun, ORDER_TRANSITION_ANIMATION_DURATION);
  Start(DelayedDoTransition(_orderInRun, ORDER_TRANSITION_ANIMATION_DURATION, startDelay));
}

Routine Runner::DelayedDoTransition(int runnerOrder, float duration, float startDelay) {
  co_await Seconds(startDelay);
  DoTransitionInternal(runnerOrder, duration);
}

void Runner::DoTransitionInternal(int runnerOrder, float duration) {
  // Place 0 is at z 0 and the others line up behind it: 3 apart, place 2 stands at -6.
  const float targetZ = -_distanceBetweenRunners * static_cast<float>(runnerOrder);
  // The speed needed on top of the base one. Going from -6 to -3 in 1 second gives 3, which
  // OnUpdate turns into faster legs.
  _extraSpeed = (targetZ - GetNode()->Position().z) / duration;
  // Two moves along z must not run together, as they would pull towards different places.
  _transition.Kill();
  _transition = Animate(GetNode()).MoveZ(targetZ, duration).OnComplete([this] { OnTransitionCompleted(); });
}

void Runner::OnTransitionCompleted() {
  _inTransition = false;
  _extraSpeed = 0;
}

void Runner::Die() {
  PlaySound("impact");
  MarkedForDeath = true;
  Animator->SetTrigger("Die");
  // Dying again before the end restarts the wait instead of adding a second one.
  _death.Stop();
  _death = After(DEATH_ANIMATION_DURATION, [this] { DieInternal(); });
}

void Runner::DieInternal() {
  Dead = true;
  MarkedForDeath = false;
  // Switching off leads to OnDisable, which clears the race state but leaves Dead set;
  // InitializeForRun is what resets it.
  SetActive(false);
}

void Runner::DoGetHitAnimation() {
  // The colourful effect writes the same shader values and takes precedence over a hit.
  if (_colorfulEffectOn) return;
  PlaySound("impact");
  SetTint(HIT_HUE, HIT_BOOST);
  // This still runs if the colourful effect begins in the meantime: saturation and contrast return
  // to 1, and OnUpdate writes the hue anew.
  After(HIT_SECONDS, [this] { SetTint(0, 1); });
}

void Runner::FlashInGreen(float duration) {
  if (_colorfulEffectOn) return;
  SetShaderValue("_Hue", GREEN_HUE);
  const auto show = [this](float intensity) { SetShaderValue("_HueIntensity", intensity); };
  _greenFlash.Kill();
  // The hue stays fixed while its intensity rises, holds and falls. A duration of 1 therefore
  // takes 1.6 seconds in all.
  _greenFlash = AnimateSequence()
                    .Append(AnimateValue(0.0f, 1, GREEN_FADE_SECONDS, show))
                    .AppendInterval(duration)
                    .Append(AnimateValue(1.0f, 0, GREEN_FADE_SECONDS, show));
}

void Runner::SetColorfulEffect(bool value) {
  // A flash still running would go on to fade out the hue intensity that is set here.
  _greenFlash.Kill();
  _colorfulEffectOn = value;
  SetShaderValue("_HueIntensity", value ? 1 : 0);
  SetShaderValue("_FresnelIntensity", value ? COLORFUL_GLOW : 0);
}

void Runner::ClearEffects() {
  _greenFlash.Kill();
  _colorfulEffectOn = false;
  SetShaderValue("_FresnelIntensity", 0);
  SetTint(0, 1);
}

// Hue 0 with a value of 1 is the untinted state, to which a hit and ClearEffects both return.
void Runner::SetTint(float hue, float saturationAndContrast) {
  SetShaderValue("_Hue", hue);
  SetShaderValue("_Saturation", saturationAndContrast);
  SetShaderValue("_Contrast", saturationAndContrast);
}

void Runner::SetShaderValue(std::string_view name, float value) {
  Mesh->OwnMaterial()->SetFloat(name, value);
}

void Runner::PlaySound(std::string_view soundName) const {
  // The gender begins the sound's name and is empty until InitializeForRun, so a runner that has
  // not yet been in a race stays silent. So does one whose race screen is not showing.
  if (_gender.empty() || !RunDialog::Instance || !RunDialog::Instance->IsActiveInHierarchy()) return;
  const std::string sound = fmt::format("{}_{}", _gender, soundName);
  // The leader is heard at full volume and the others at half, so a runner grows louder on
  // reaching place 0.
  if (_orderInRun == 0) return AudioManager::Play(sound, false, RUN_SOUNDS);
  AudioManager::PlayCustomVolume(sound, FOLLOWER_VOLUME, false, RUN_SOUNDS);
}

void Runner::OnSkillExecuted(const std::string&, const std::string& runnerName, TeamType teamType) const {
  // The event reaches each enabled runner, and both teams may field one of the same name, so name
  // and team must both match.
  if (_inRace && teamType == _teamType && runnerName == Name)
    AudioManager::Play("elemental_affinity_match", false, RUN_SOUNDS);
}

}  // namespace Zund

/*
 * Runs four kinds of idle figures, each looping until it is disabled. Three of them are endless
 * routines, which their entry methods halt and start again; the scaffold worker is instead a chain
 * of callbacks, from Strike to AfterStroke and back to Strike. Random draws vary the pauses and
 * movements on each pass. The box and scaffold workers restart as soon as the ad tempo changes,
 * the diner picks it up on its next pass, and the wheelchair does not use it.
 */
#include "game/expeditions/decor/workers/pottering_workers.h"

#include "game/expeditions/decor/ranges.h"
#include "game/shell/general_zund_helper.h"

namespace Zund {
namespace {

constexpr float HOP_HEIGHT = 0.4f;
constexpr float HOP_REST_HEIGHT = 0.034f;
constexpr float HOP_RISE_SECONDS = 0.3f;
constexpr float HOP_DROP_SECONDS = 0.15f;
constexpr Vec3 HOP_TWIST{0, 30, 0};

constexpr Vec3 HAMMER_RAISED{-90, 0, 0};
constexpr float PAUSE_CHANCE = 0.3f;
constexpr float STEP_CHANCE = 0.3f;

constexpr float DINER_BOB_STRENGTH = 0.15f;
constexpr float DINER_BOB_SECONDS = 0.6f;

// A figure this near to its target keeps its facing.
constexpr float STANDING_DISTANCE = 0.01f;

// Both parts are needed: stopping the routine ends the loop, and killing the tweens ends movement
// already begun on the node.
void Halt(Component& figure) {
  figure.StopAllRoutines();
  Tweens::Kill(figure.GetNode());
}

}  // namespace

REGISTER_TYPE(BoxWorker);
REGISTER_TYPE(ScaffoldWorker);
REGISTER_TYPE(DiningWorker);
REGISTER_TYPE(WheelchairWorker);

void BoxWorker::Describe(Fields<BoxWorker>& fields) {
  fields.Optional("TurnDurationRange", &BoxWorker::TurnDurationRange)
      .Optional("IdleDurationRange", &BoxWorker::IdleDurationRange);
}

void BoxWorker::OnEnable() {
  AdPacedWorker::OnEnable();
  DoAnimation();
}

void BoxWorker::OnDisable() { Halt(*this); }

void BoxWorker::DoAnimation() {
  // Halting first means that a call while the figure is hopping replaces the loop rather than
  // adding a second one that fights over the same node.
  Halt(*this);
  Start(KeepHopping());
}

Routine BoxWorker::KeepHopping() {
  while (true) {
    const float tempo = AdTempo();
    // A twist cut short by Halt can leave the node turned, and the next punch would then swing
    // around that angle.
    GetNode()->SetLocalRotation(NO_ROTATION);
    co_await Animate(this).LocalMoveY(HOP_HEIGHT, HOP_RISE_SECONDS);
    co_await Animate(this).PunchRotation(HOP_TWIST, 2 * DrawFrom(TurnDurationRange) * tempo, 0, 0);
    co_await Animate(this).LocalMoveY(HOP_REST_HEIGHT, HOP_DROP_SECONDS);
    // Tempo scales the twist and this rest, but not the rise and drop. A drawn rest of 4 seconds
    // becomes 2 while boosted.
    co_await RealSeconds(DrawFrom(IdleDurationRange) * tempo);
  }
}

void ScaffoldWorker::Describe(Fields<ScaffoldWorker>& fields) {
  fields.Required("Hammer", &ScaffoldWorker::Hammer)
      .Optional("AnimationDuration", &ScaffoldWorker::AnimationDuration)
      .Optional("ComboFrecuency", &ScaffoldWorker::ComboFrecuency)
      .Optional("InEase", &ScaffoldWorker::InEase)
      .Optional("OutEase", &ScaffoldWorker::OutEase)
      .Optional("WorkerXPositionRange", &ScaffoldWorker::WorkerXPositionRange);
}

void ScaffoldWorker::OnEnable() {
  AdPacedWorker::OnEnable();
  DoHammerAnimation();
}

void ScaffoldWorker::OnDisable() {
  // The stroke animates a plain value rather than the node, so it is stopped through its own
  // handle. Killing the node's tweens covers the sideways step.
  _stroke.Kill();
  _pause.Stop();
  Tweens::Kill(GetNode());
}

void ScaffoldWorker::DoHammerAnimation() {
  // Used here as a plain reset, so that only one chain of strokes runs at a time.
  OnDisable();
  Strike();
}

// One value drives both halves: at a quarter turn, a rotation's angles cannot be read back reliably.
void ScaffoldWorker::Strike() {
  const float tempo = AdTempo();
  const auto swing = [this](float t) {
    // From 0 to 1 the hammer rises, from 1 to 2 it falls. At t = 1.5 the fall is half way, giving
    // 1 - OutEase(0.5). The halves meet at t = 1, where the hammer is fully raised.
    const float raised = t < 1 ? Evaluate(InEase, t) : 1 - Evaluate(OutEase, t - 1);
    Hammer->SetLocalEuler(HAMMER_RAISED * raised);
  };
  // Linear, because InEase and OutEase already shape each half; another easing would distort both
  // and shift the turning point.
  _stroke = AnimateValue(0.0f, 2, AnimationDuration * tempo, swing).Eased(Ease::Linear);
  _stroke.OnComplete([this, tempo] { AfterStroke(tempo); });
}

void ScaffoldWorker::AfterStroke(float tempo) {
  const bool pauses = Random::Float() < PAUSE_CHANCE;
  const bool steps = Random::Float() < STEP_CHANCE;
  // Seven strokes in ten lead straight to the next one. The step roll counts only when there is a
  // pause, so about 0.3 * 0.3 = 9% of strokes are followed by a step.
  if (!pauses) return Strike();
  const float pause = DrawFrom(ComboFrecuency) * tempo;
  // The step is given the length of the pause, so it fills the break between two runs.
  if (steps) Animate(this).LocalMoveX(DrawFrom(WorkerXPositionRange), pause).Eased(Ease::InQuad);
  _pause = AfterReal(pause, [this] { Strike(); });
}

void DiningWorker::Describe(Fields<DiningWorker>& fields) {
  fields.Required("WorkerXPositionRange", &DiningWorker::WorkerXPositionRange)
      .Required("NewPositionFrecuency", &DiningWorker::NewPositionFrecuency)
      .Required("MovingDuration", &DiningWorker::MovingDuration);
}

void DiningWorker::OnDisable() { Halt(*this); }

void DiningWorker::GoToNewPosition() {
  Halt(*this);
  Start(KeepShuffling());
}

Routine DiningWorker::KeepShuffling() {
  while (true) {
    const float tempo = AdTempo();
    // The bob loops forever, so the last one is removed before another begins. Starting it anew on
    // each pass is also what applies a changed tempo.
    Tweens::Kill(GetNode());
    Bob(*this, GetNode(), DINER_BOB_STRENGTH, DINER_BOB_SECONDS * tempo);
    const float pause = DrawFrom(NewPositionFrecuency) * tempo;
    if (Random::Float() < STEP_CHANCE) {
      co_await Animate(this)
          .LocalMoveX(DrawFrom(WorkerXPositionRange), MovingDuration * tempo)
          .Eased(Ease::InQuad);
    }
    // The pause follows the step, if there was one, so a pass with a step lasts longer by the
    // moving time.
    co_await RealSeconds(pause);
  }
}

void WheelchairWorker::Describe(Fields<WheelchairWorker>& fields) {
  fields.Optional("TravelDurationRange", &WheelchairWorker::TravelDurationRange)
      .Optional("IdleDurationRange", &WheelchairWorker::IdleDurationRange)
      .Required("TargetPoints", &WheelchairWorker::TargetPoints);
}

void WheelchairWorker::OnDisable() { Halt(*this); }

void WheelchairWorker::GoToTargetPoint() {
  Halt(*this);
  // With no points there is nothing to pick from, so the figure stays where it is.
  if (!TargetPoints.empty()) Start(KeepRolling());
}

Routine WheelchairWorker::KeepRolling() {
  while (true) {
    const Vec3 target = GeneralZundHelper::GetRandomElement(TargetPoints)->Position();
    // The same point can be drawn twice in a row, and a target at the figure's own position gives
    // no direction to face.
    if (glm::distance(target, GetNode()->Position()) > STANDING_DISTANCE) GetNode()->LookAt(target);
    co_await Animate(this).Move(target, DrawFrom(TravelDurationRange));
    co_await RealSeconds(DrawFrom(IdleDurationRange));
  }
}

}  // namespace Zund

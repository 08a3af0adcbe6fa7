#pragma once

#include "game/expeditions/decor/workers/ad_paced_worker.h"

// Figures that keep themselves busy for as long as they are active. They move in game time and pause in real
// time.
namespace Zund {

// Hops, twists and drops again.
class BoxWorker final : public AdPacedWorker {
 public:
  static void Describe(Fields<BoxWorker>& fields);

  void DoAnimation();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Restart() override { DoAnimation(); }
  Routine KeepHopping();

  Vec2 TurnDurationRange{0.1f, 0.3f};
  Vec2 IdleDurationRange{2, 5};
};

// Hammers in runs of strokes, and now and then steps along its scaffold.
class ScaffoldWorker final : public AdPacedWorker {
 public:
  static void Describe(Fields<ScaffoldWorker>& fields);

  void DoHammerAnimation();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Restart() override { DoHammerAnimation(); }
  void Strike();
  void AfterStroke(float tempo);

  Ref<Node> Hammer;
  float AnimationDuration = 0.3f;  // Of one stroke, up and down.
  Vec2 ComboFrecuency{0.3f, 1};    // The pause after a run.
  Ease InEase = Ease::InBack;
  Ease OutEase = Ease::OutBack;
  Vec2 WorkerXPositionRange{-0.6f, 0.3f};

  Tween _stroke;
  RoutineHandle _pause;
};

// Bobs over its bowl and shuffles sideways.
class DiningWorker final : public Component {
 public:
  static void Describe(Fields<DiningWorker>& fields);

  void GoToNewPosition();

 private:
  void OnEnable() override { GoToNewPosition(); }
  void OnDisable() override;
  Routine KeepShuffling();

  Vec2 WorkerXPositionRange{0};
  Vec2 NewPositionFrecuency{0};  // The pause between steps.
  float MovingDuration = 0;
};

// Rolls from one of its points to another.
class WheelchairWorker final : public Component {
 public:
  static void Describe(Fields<WheelchairWorker>& fields);

  void GoToTargetPoint();

 private:
  void OnEnable() override { GoToTargetPoint(); }
  void OnDisable() override;
  Routine KeepRolling();

  Vec2 TravelDurationRange{0.3f, 0.6f};
  Vec2 IdleDurationRange{1, 3};
  std::vector<Ref<Node>> TargetPoints;
};

}  // namespace Zund

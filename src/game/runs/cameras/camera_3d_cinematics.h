#pragma once

#include "game/game.h"

namespace Zund {

class Camera3DController;

// A camera move that a trap can carry, and that a Camera3DController follows when the trap is met.
class Camera3dCinematic : public Component {
 public:
  using Update = std::function<void(Vec3 position, Quat rotation)>;
  // Only the run-complete cinematic reads these.
  struct Arguments {
    float TargetSpeed = 0;
    bool LooksAtPath = false;
  };

  static void Describe(Fields<Camera3dCinematic>& fields);

  virtual void Begin(const Camera3DController& controller, Update update, Action finished,
                     Arguments arguments) = 0;
  // Whether it wants to play this time.
  virtual bool Evaluate() = 0;
  virtual void ForceStop() = 0;

  bool AllowsHandheldEffect = true;
  bool AllowsScreenshakeEffect = true;
};

// Now and then swings to another viewpoint, stays a while and swings back.
class SimpleCamera3dObstacleCinematic final : public Camera3dCinematic {
 public:
  static void Describe(Fields<SimpleCamera3dObstacleCinematic>& fields);

  void Begin(const Camera3DController& controller, Update update, Action finished, Arguments) override;
  bool Evaluate() override { return Random::Float() < ChanceToAppear; }
  void ForceStop() override;

 private:
  float ChanceToAppear = 0.05f;
  Vec3 TargetPosition{0};
  // Euler degrees.
  Vec3 TargetRotation{0};
  float TimeToReachTarget = 0;
  float TimeToStayPut = 0;
  float TimeToLeaveTarget = 0;

  Sequence _sequence;
  Action _finished;
};

// Falls back along the path, in real time, until it is stopped.
class RunCompleteCamera3dCinematic final : public Camera3dCinematic {
 public:
  static void Describe(Fields<RunCompleteCamera3dCinematic>& fields);

  void Begin(const Camera3DController& controller, Update update, Action, Arguments arguments) override;
  bool Evaluate() override { return true; }
  void ForceStop() override { _routine.Stop(); }

 private:
  Routine FallBack(Vec3 position, Quat rotation, Update update, Arguments arguments);

  // How far ahead of the camera the point that it looks at may lie.
  float fartherstZPointToFollowAlongPath = 0;

  RoutineHandle _routine;
};

}  // namespace Zund

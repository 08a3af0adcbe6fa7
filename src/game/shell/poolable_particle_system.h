#pragma once

#include "game/game.h"

namespace Zund {

// Gives a pooled effect back to the main canvas's pool once its time is up.
class PoolableParticleSystem final : public Component {
 public:
  static void Describe(Fields<PoolableParticleSystem>& fields);

  // It belongs to the interface pool, and not the 3D one.
  bool IsUIParticle = false;
  // With 0 or less it stays until someone gives it back.
  float Duration = -1;
  bool UseUnscaledTime = false;
  // Drifts backwards as a run's path does.
  bool ShouldMoveWithRunScene = false;

 private:
  void OnEnable() override { _initialTime = Now(); }
  void OnUpdate() override;
  double Now() const { return UseUnscaledTime ? Time::Unscaled() : Time::Game(); }

  double _initialTime = -1;
};

}  // namespace Zund

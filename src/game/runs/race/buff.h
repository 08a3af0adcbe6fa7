#pragma once

#include "game/game.h"
#include "game/runs/race/run_types.h"

namespace Zund {

enum class BuffType {
  // Multiplies speed by 1 + Power.
  SPEED = 0,
  // Absorbs hits.
  INVULNERABILITY = 1,
  // Adds Power to speed.
  SPEED_AMOUNT = 2,
  // On a whole team, makes its monster's timer run 1 + Power times as fast.
  MONSTER_SPEED = 3,
  NONE = 4,
};

enum class BuffDeactivationType { NONE = 0, TIMER = 1, CONSUMABLE_ON_HIT = 2 };

// A lasting effect of a skill, on a whole team or shared by some of its runners.
class Buff {
 public:
  Buff(std::string name, BuffType type, Zund::TeamType team, BuffDeactivationType deactivationType,
       float duration, float power, bool isDebuff);

  bool IsActive() const;
  bool Acts(BuffType type) const { return Type == type && IsActive(); }
  void Tick(float deltaTime) { _timer += deltaTime; }
  void Consume() { _consumed = true; }

  // Seconds
  float TimeRemaining() const { return _duration - _timer; }
  float Duration() const { return _duration; }

  std::string Name;
  BuffType Type;
  BuffDeactivationType DeactivationType;
  float Power;
  bool IsDebuff;
  // The team of the runner that cast it.
  Zund::TeamType TeamType;

 private:
  float _timer = 0;
  float _duration;
  bool _consumed = false;
};

using BuffList = std::vector<std::shared_ptr<Buff>>;

}  // namespace Zund

/*
 * Stores a skill's effect and works out from its way of ending whether it still acts.
 */
#include "game/runs/race/buff.h"

namespace Zund {

Buff::Buff(std::string name, BuffType type, Zund::TeamType team, BuffDeactivationType deactivationType,
           float duration, float power, bool isDebuff)
    : Name(std::move(name)),
      Type(type),
      DeactivationType(deactivationType),
      Power(power),
      IsDebuff(isDebuff),
      TeamType(team),
      _duration(duration) {}

// A TIMER buff of 5 seconds acts at 4.9 and has ended at exactly 5. A consumable one ignores the
// clock, and type NONE does not end by itself.
bool Buff::IsActive() const {
  if (DeactivationType == BuffDeactivationType::CONSUMABLE_ON_HIT) return !_consumed;
  return DeactivationType != BuffDeactivationType::TIMER || _timer < _duration;
}

}  // namespace Zund

#include "game/runs/race/run_runner_model.h"

namespace Zund {

namespace {

// A shield that is already consumed still counts, until the next step takes it off the list.
bool TakeHit(const BuffList& buffs) {
  bool absorbed = false;
  for (const auto& buff : buffs) {
    absorbed |= buff->Type == BuffType::INVULNERABILITY;
    if (buff->DeactivationType == BuffDeactivationType::CONSUMABLE_ON_HIT) buff->Consume();
  }
  return absorbed;
}

}  // namespace

bool RunRunnerModel::Damage(double points, const BuffList& partyBuffs) {
  const bool absorbedByParty = TakeHit(partyBuffs);
  if (TakeHit(Buffs) || absorbedByParty) return false;
  Hp = std::max(Hp - points, 0.0);
  return true;
}

}  // namespace Zund

/*
 * Shows skills on a team: the caster gets a charge effect at once, and healing or protection
 * reaches the targets after a delay. Protection is a count on each runner, raised when the charge
 * ends and lowered when the buff does. The handles of pending protections are kept so that an
 * early end can stop them.
 */
#include "game/runners/character/runner.h"
#include "game/runs/view/monster.h"
#include "game/runs/view/run_stage.h"
#include "game/runs/view/team_view.h"

namespace Zund {
namespace {

// From a caster's charge to the effect on its targets.
constexpr float CHARGE_SECONDS = 0.5f;
constexpr float HEALING_FLASH_SECONDS = 0.5f;

void Unprotect(Runner& runner) {
  // The buff may end before its look has begun.
  runner.Invincible = std::max(runner.Invincible - 1, 0);
  runner.SetColorfulEffect(false);
}

}  // namespace

void TeamView::ShowSkill(const std::string& skillName, const std::string& runnerName,
                         const std::vector<std::string>& targets) {
  const Ref<Runner> caster = GetRunner(runnerName);
  if (!caster) return;
  const auto charge = [&](const char* effect) { RunStage::Take(effect, Vec3(0), caster->PositionTransform); };

  if (skillName == "Healing" || skillName == "Heal_Self") {
    charge("SkillChargeGreen");
    // The targets are looked up now and held by the callback, not searched for again after the
    // delay.
    After(CHARGE_SECONDS, [healed = RunnersNamed(targets)] {
      for (const auto& runner : healed) runner->FlashInGreen(HEALING_FLASH_SECONDS);
    });
  } else if (skillName == "Invisibility") {
    charge("SkillChargeYellow");
    // The whole team is protected here, whatever the targets say.
    _invisibilityVFXDelayedCall = ProtectAfterCharge(_runners);
  } else if (skillName == "Spotter") {
    charge("SkillChargeYellow");
    _spotterVFXDelayedCall = ProtectAfterCharge(RunnersNamed(targets));
  } else if (skillName == "No_Traps") {
    charge("SkillChargePurple");
  } else if (skillName == "Decoy") {
    charge("SkillChargeBlue");
    if (const Ref<Monster> monster = GetMonster()) monster->Freeze();
  }
}

void TeamView::EndInvisibility() {
  // Stopped first, or a charge still under way would raise the count after it had been lowered
  // here.
  _invisibilityVFXDelayedCall.Stop();
  for (const auto& runner : _runners) Unprotect(*runner);
}

void TeamView::EndSpotter(const std::string& runnerName) {
  _spotterVFXDelayedCall.Stop();
  if (const Ref<Runner> runner = GetRunner(runnerName)) Unprotect(*runner);
}

void TeamView::DestroyTraps(int count) {
  _path.DestroyTraps(count, IsOut() ? 0 : RunStage::ZOf(*FrontRunner()));
}

std::vector<Ref<Runner>> TeamView::RunnersNamed(const std::vector<std::string>& names) const {
  std::vector<Ref<Runner>> named = _runners;
  // The result keeps team order rather than the order of the names, and names without a runner are
  // ignored.
  std::erase_if(named, [&](const Ref<Runner>& runner) { return !Contains(names, runner->Name); });
  return named;
}

RoutineHandle TeamView::ProtectAfterCharge(std::vector<Ref<Runner>> runners) {
  return After(CHARGE_SECONDS, [runners = std::move(runners)] {
    for (const auto& runner : runners) {
      ++runner->Invincible;
      runner->SetColorfulEffect(true);
    }
  });
}

}  // namespace Zund

// The run skills that leave a buff on a team or on some of its runners. Tables name them by "$type".

#include "game/runs/race/run_controller.h"
#include "game/runs/skills/run_skill_model.h"

namespace Zund {

class BuffSkill : public RunSkillModel {
 protected:
  struct Kind {
    const char* Name;
    BuffType Type;
    BuffDeactivationType Deactivation = BuffDeactivationType::TIMER;
    bool IsDebuff = false;
  };

  SkillResult Cast(const Use& use, const Kind& kind, float power) const {
    const bool isParty = Contains(Targets, Target::PARTY);
    const bool isTimed = kind.Deactivation == BuffDeactivationType::TIMER;
    const float duration = isTimed ? use.Duration : SkillResult::NO_DURATION;
    const auto buff = std::make_shared<Buff>(kind.Name, kind.Type, use.Sender.TeamType, kind.Deactivation,
                                             duration, power, kind.IsDebuff);
    RunController::Instance->AddBuff(buff, isParty, use.Targets, use.TargetTeam);

    SkillResult result =
        isParty && !kind.IsDebuff ? use.Result(kind.Name, power) : use.ResultOnTargets(kind.Name, power);
    result.Type = SkillType::BUFF;
    result.BuffType = kind.Type;
    result.BuffDeactivationType = kind.Deactivation;
    if (kind.Type == BuffType::SPEED || kind.Type == BuffType::SPEED_AMOUNT) result.Duration = duration;
    return result;
  }

  static Figures PercentAndSeconds(float power, float duration, int decimals) {
    return {Figure(power * 100, decimals) + "%", Figure(duration, decimals)};
  }
};

// Adds a share of the sender's present speed.
class SpeedBoost final : public BuffSkill {
  std::optional<SkillResult> Perform(const Use& use) const override {
    const double speed = RunController::Instance->GetRunnerSpeedInRun(use.Sender);
    return Cast(use, {"Speed Boost", BuffType::SPEED_AMOUNT}, static_cast<float>(speed * use.Power));
  }
  Figures FiguresOf(float power, float duration, int decimals) const override {
    return PercentAndSeconds(power, duration, decimals);
  }
};
REGISTER_TYPE(SpeedBoost);

// Slows its targets down.
class WildBrisel final : public BuffSkill {
  std::optional<SkillResult> Perform(const Use& use) const override {
    return Cast(use, {"WildBrisel", BuffType::SPEED}, -use.Power);
  }
  Figures FiguresOf(float power, float duration, int decimals) const override {
    return PercentAndSeconds(power, duration, decimals);
  }
};
REGISTER_TYPE(WildBrisel);

// Speeds its targets up for the rest of the run.
class SecondWind final : public BuffSkill {
  std::optional<SkillResult> Perform(const Use& use) const override {
    return Cast(use, {"SecondWind", BuffType::SPEED, BuffDeactivationType::NONE}, use.Power);
  }
  Figures FiguresOf(float power, float, int decimals) const override { return {Figure(power + 1, decimals)}; }
};
REGISTER_TYPE(SecondWind);

// Protects some runners for a while. The view shows it only for targets other than PARTY.
class Spotter final : public BuffSkill {
  std::optional<SkillResult> Perform(const Use& use) const override {
    return Cast(use, {"Spotter", BuffType::INVULNERABILITY}, use.Power);
  }
  Figures FiguresOf(float, float duration, int decimals) const override {
    return {Figure(duration, decimals)};
  }
};
REGISTER_TYPE(Spotter);

// Protects a team for a while. The view shows it only for the target PARTY.
class Invisibility final : public BuffSkill {
  std::optional<SkillResult> Perform(const Use& use) const override {
    return Cast(use, {"Invisibility", BuffType::INVULNERABILITY}, use.Power);
  }
  Figures FiguresOf(float, float duration, int decimals) const override {
    return {Figure(duration, decimals)};
  }
};
REGISTER_TYPE(Invisibility);

// Absorbs one hit. A monster's blow does not use up a whole team's shield, so give it single targets.
class DivineShield final : public BuffSkill {
  std::optional<SkillResult> Perform(const Use& use) const override {
    return Cast(use, {"Divine Shield", BuffType::INVULNERABILITY, BuffDeactivationType::CONSUMABLE_ON_HIT},
                use.Power);
  }
  // The text names no figure.
  Figures FiguresOf(float, float, int) const override { return {}; }
};
REGISTER_TYPE(DivineShield);

// Changes the pace of a team's monster: a positive power hastens it. It needs the target PARTY.
class Distraction final : public BuffSkill {
  std::optional<SkillResult> Perform(const Use& use) const override {
    return Cast(use, {.Name = "Distraction", .Type = BuffType::MONSTER_SPEED, .IsDebuff = true}, use.Power);
  }
  Figures FiguresOf(float, float duration, int decimals) const override {
    return {Figure(duration, decimals)};
  }
};
REGISTER_TYPE(Distraction);

}  // namespace Zund

// The run skills that act at once. Tables name them by "$type".

#include "game/runs/race/run_controller.h"
#include "game/runs/skills/run_skill_model.h"

namespace Zund {

// Brings its targets' skills nearer by so many seconds.
class CheerOn final : public RunSkillModel {
  std::optional<SkillResult> Perform(const Use& use) const override {
    RunController::Instance->ReduceCooldown(use.Power, use.Targets);
    return use.ResultOnTargets("Cheer On", use.Power);
  }
};
REGISTER_TYPE(CheerOn);

// Moves a team on by so many seconds of the sender's running.
class TimeJump final : public RunSkillModel {
  std::optional<SkillResult> Perform(const Use& use) const override {
    RunController& race = *RunController::Instance;
    const auto meters = static_cast<float>(use.Power * race.GetRunnerSpeedInRun(use.Sender));
    race.IncrementProgress(meters, use.TargetTeam);
    return use.Result("Time Jump", meters);
  }
};
REGISTER_TYPE(TimeJump);

// Holds a team's monster back for its duration. The description names its power, so keep the two equal.
class Decoy final : public RunSkillModel {
  std::optional<SkillResult> Perform(const Use& use) const override {
    RunController::Instance->FreezeMonster(use.Duration, use.TargetTeam);
    SkillResult result = use.Result("Decoy", 0);
    result.Duration = use.Duration;
    return result;
  }
};
REGISTER_TYPE(Decoy);

// Breaks the next traps on a team's path.
class NoTraps final : public RunSkillModel {
  std::optional<SkillResult> Perform(const Use& use) const override {
    RunController::Instance->DestroyTraps(TruncateToInt(use.Power), use.TargetTeam);
    return use.Result(Name, use.Power);
  }
  Figures FiguresOf(float power, float, int decimals) const override {
    return {Figure(TruncateToInt(power), decimals)};
  }
};
REGISTER_TYPE(NoTraps);

// Heals by a share of the sender's present health.
class Healing final : public RunSkillModel {
  std::optional<SkillResult> Perform(const Use& use) const override {
    const double points = use.Sender.Hp * use.Power;
    RunController::Instance->Heal(points, use.Targets, use.TargetTeam);
    return use.ResultOnTargets("Healing", static_cast<float>(points));
  }
  Figures FiguresOf(float power, float, int decimals) const override {
    return {Figure(power * 100, decimals)};
  }
};
REGISTER_TYPE(Healing);

// Hurts by a share of the sender's present health.
class RockThrow final : public RunSkillModel {
  std::optional<SkillResult> Perform(const Use& use) const override {
    const double points = use.Sender.Hp * use.Power;
    RunController::Instance->Damage(points, use.Targets, use.TargetTeam);
    return use.ResultOnTargets("Rock Throw", static_cast<float>(points));
  }
};
REGISTER_TYPE(RockThrow);

// Has no effect on the race.
class LogThrow final : public RunSkillModel {
  std::optional<SkillResult> Perform(const Use&) const override { return std::nullopt; }
};
REGISTER_TYPE(LogThrow);

}  // namespace Zund

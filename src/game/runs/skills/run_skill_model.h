#pragma once

#include "game/runners/roster/skill_model.h"
#include "game/runs/race/run_runner_model.h"

namespace Zund {

// A runner's first skill, which fires by itself during a race each time its cooldown has passed.
class RunSkillModel : public SkillModel {
 public:
  enum class Target {
    SELF = 0,
    ONE_AHEAD = 1,
    ONE_BACK = 2,
    PARTY = 3,
    FIRST = 4,
    SECOND = 5,
    THIRD = 6,
    FOURTH = 7,
    LAST = 8,
    EVERYONE_BUT_SELF = 9,
    LOWEST_HP = 10,
    HIGHEST_HP = 11,
  };

  static void Describe(Fields<RunSkillModel>& fields);

  // Seconds
  float GetCooldown(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const;
  float GetDuration(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const;

  // Uses it in the race that is on. Nothing when the runner takes no part, or the skill does nothing.
  std::optional<SkillResult> Apply(const std::shared_ptr<RunnerUserModel>& runner, bool isEnemy,
                                   int skillRank) const;
  Figures GetFigures(const std::shared_ptr<RunnerUserModel>& runner, int skillRank,
                     int decimals) const override;

  // Those of `targetTeam` whom a sender at its place in `senderTeam` aims at. Only the living are chosen;
  // one may be chosen twice.
  static RunTeam ResolveTargets(const RunTeam& senderTeam, std::string_view sender,
                                const std::vector<Target>& targets, const RunTeam& targetTeam);

  float CooldownBase = 0;
  float CooldownChange = 0;
  // Below 1, there is no limit.
  int MaxUses = 0;
  // Lower fires first.
  int Priority = 0;
  float DurationBase = 0;
  float DurationChange = 0;
  std::vector<Target> Targets;
  // True aims at the sender's own team, false at the other.
  bool TargetTeam = false;

 protected:
  // One use: by whom, on whom, and how strong at the sender's rank.
  struct Use {
    // The result of an instant skill: on a team as a whole, or naming the targets.
    SkillResult Result(std::string id, float power) const;
    SkillResult ResultOnTargets(std::string id, float power) const;

    const RunRunnerModel& Sender;
    TeamType TargetTeam;
    RunTeam Targets;
    float Power;
    float Duration;
  };

  virtual std::optional<SkillResult> Perform(const Use& use) const = 0;
  // The figures of the description, written with `Figure`.
  virtual Figures FiguresOf(float power, float duration, int decimals) const;
};

}  // namespace Zund

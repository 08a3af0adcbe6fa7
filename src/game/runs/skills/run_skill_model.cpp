/*
 * Turns a skill's table data and a rank into one concrete use in the current race. Apply finds the
 * sender, picks the side, resolves the targets and works out power and duration, then passes them
 * all to the subclass's Perform as a Use. Perform builds its answer with the Result helpers of
 * that Use. GetFigures feeds the same power and duration to FiguresOf, so the description and the
 * effect start from the same numbers.
 */
#include "game/runs/skills/run_skill_model.h"

#include "game/runs/race/run_controller.h"

namespace Zund {

namespace {

using Target = RunSkillModel::Target;

// The sender is a candidate only as the foremost living runner.
template <class Better>
int PlaceByHealth(const RunTeam& team, std::string_view sender, Better better) {
  // Stays -1 when nobody is alive, which matches no place. With healths 50, 30, 80 and the sender
  // second, the lowest is place 0: the sender's 30 is passed over. On equal health the foremost
  // stays chosen.
  int chosen = -1;
  for (int i = 0; i < Count(team); ++i) {
    if (!team[i]->IsAlive()) continue;
    if (chosen < 0 || (team[i]->Name() != sender && better(team[i]->Hp, team[chosen]->Hp))) chosen = i;
  }
  return chosen;
}

// `place` counts in the target team but `senderPlace` in the sender's own, so SELF aimed at the
// other team means the runner at the same place there.
bool Aims(Target target, int place, const RunTeam& team, std::string_view sender, int senderPlace) {
  switch (target) {
    case Target::SELF:
      return place == senderPlace;
    case Target::ONE_AHEAD:
      // For a sender in front this is -1, so nobody is chosen.
      return place == senderPlace - 1;
    case Target::ONE_BACK:
      return place == senderPlace + 1;
    case Target::PARTY:
      return true;
    case Target::FIRST:
      return place == 0;
    case Target::SECOND:
      return place == 1;
    case Target::THIRD:
      return place == 2;
    case Target::FOURTH:
      return place == 3;
    case Target::LAST:
      // Fixed at the fifth place, so it matches nobody in a shorter team.
      return place == 4;
    case Target::EVERYONE_BUT_SELF:
      return team[place]->Name() != sender;
    case Target::LOWEST_HP:
      return place == PlaceByHealth(team, sender, std::less());
    case Target::HIGHEST_HP:
      return place == PlaceByHealth(team, sender, std::greater());
  }
  return false;
}

}  // namespace

void RunSkillModel::Describe(Fields<RunSkillModel>& fields) {
  fields.Base<SkillModel>()
      .Optional("CooldownBase", &RunSkillModel::CooldownBase)
      .Optional("CooldownChange", &RunSkillModel::CooldownChange)
      .Optional("MaxUses", &RunSkillModel::MaxUses)
      .Optional("Priority", &RunSkillModel::Priority)
      .Optional("DurationBase", &RunSkillModel::DurationBase)
      .Optional("DurationChange", &RunSkillModel::DurationChange)
      .Optional("Targets", &RunSkillModel::Targets)
      .Optional("TargetTeam", &RunSkillModel::TargetTeam);
}

// A base of 10 with a change of -0.5 gives 8.5 seconds at rank 3.
float RunSkillModel::GetCooldown(const std::shared_ptr<RunnerUserModel>&, int skillRank) const {
  return CooldownBase + CooldownChange * static_cast<float>(skillRank);
}

// The runner is not read, so the content check can pass null for it.
float RunSkillModel::GetDuration(const std::shared_ptr<RunnerUserModel>&, int skillRank) const {
  return DurationBase + DurationChange * static_cast<float>(skillRank);
}

std::optional<SkillResult> RunSkillModel::Apply(const std::shared_ptr<RunnerUserModel>& runner, bool isEnemy,
                                                int skillRank) const {
  const RunController& race = *RunController::Instance;
  const TeamType senderTeam = isEnemy ? TeamType::ENEMY : TeamType::PLAYER;
  const TeamType targetTeam = TargetTeam ? senderTeam : OtherTeam(senderTeam);
  const auto sender = race.GetRunRunner(runner->RunnerName, senderTeam);
  if (!sender) return std::nullopt;
  // Use holds a reference to the sender, so Perform must not keep it beyond this call.
  return Perform({
      .Sender = *sender,
      .TargetTeam = targetTeam,
      .Targets = ResolveTargets(race.TeamOf(senderTeam), sender->Name(), Targets, race.TeamOf(targetTeam)),
      .Power = GetPower(runner, skillRank),
      .Duration = GetDuration(runner, skillRank),
  });
}

SkillModel::Figures RunSkillModel::GetFigures(const std::shared_ptr<RunnerUserModel>& runner, int skillRank,
                                              int decimals) const {
  return FiguresOf(GetPower(runner, skillRank), GetDuration(runner, skillRank), decimals);
}

SkillModel::Figures RunSkillModel::FiguresOf(float power, float, int decimals) const {
  return {Figure(power, decimals)};
}

RunTeam RunSkillModel::ResolveTargets(const RunTeam& senderTeam, std::string_view sender,
                                      const std::vector<Target>& targets, const RunTeam& targetTeam) {
  const auto found = std::ranges::find(senderTeam, sender, &RunRunnerModel::Name);
  if (found == senderTeam.end()) return {};
  const int senderPlace = static_cast<int>(found - senderTeam.begin());
  RunTeam chosen;
  // The result follows the order of `targets`, then that of the team. A sender in front with
  // {SELF, FIRST} on its own team is chosen twice.
  for (const Target target : targets) {
    for (int place = 0; place < Count(targetTeam); ++place) {
      if (targetTeam[place]->IsAlive() && Aims(target, place, targetTeam, sender, senderPlace))
        chosen.push_back(targetTeam[place]);
    }
  }
  return chosen;
}

SkillResult RunSkillModel::Use::Result(std::string id, float power) const {
  return {.Id = std::move(id),
          .Sender = Sender.Name(),
          .SenderTeam = Sender.TeamType,
          .TargetTeam = TargetTeam,
          .Power = power};
}

SkillResult RunSkillModel::Use::ResultOnTargets(std::string id, float power) const {
  SkillResult result = Result(std::move(id), power);
  for (const auto& target : Targets) result.Targets.push_back(target->Name());
  return result;
}

}  // namespace Zund

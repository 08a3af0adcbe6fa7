/*
 * Formats a skill's result as indented text for the log, adding the buff lines only for buffs.
 */
#include "game/runs/skills/skill_result.h"

namespace Zund {

std::string SkillResult::ToString() const {
  std::string text = fmt::format("\n\t[LastSkillResult] ({})", Id);
  if (Type == SkillType::BUFF) {
    text += fmt::format("\n\t\tBuff: {}, deactivation type: {}", EnumName(BuffType),
                        EnumName(BuffDeactivationType));
  }
  text += fmt::format("\n\t\tPower: {}, Duration: {}", Power, Duration);
  // Without targets the team is left out as well.
  if (Targets.empty()) return text;
  return text + fmt::format("\n\t\tTargets ({} team): {}", EnumName(TargetTeam), Text::Join(Targets, ", "));
}

}  // namespace Zund

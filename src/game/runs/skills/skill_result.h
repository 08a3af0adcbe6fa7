#pragma once

#include "game/runs/race/buff.h"

namespace Zund {

enum class SkillType { INSTANT_ACTION = 0, BUFF = 1 };

// What one use of a run skill produced.
struct SkillResult {
  static constexpr float NO_DURATION = -1;

  // For logs.
  std::string ToString() const;

  std::string Id;
  std::string Sender;
  TeamType SenderTeam = TeamType::PLAYER;
  SkillType Type = SkillType::INSTANT_ACTION;
  // Runner names; empty for a skill that acts on a team as a whole. One runner may be named twice.
  std::vector<std::string> Targets;
  TeamType TargetTeam = TeamType::PLAYER;
  Zund::BuffType BuffType = BuffType::NONE;
  Zund::BuffDeactivationType BuffDeactivationType = BuffDeactivationType::NONE;
  float Power = 0;
  float Duration = NO_DURATION;
};

}  // namespace Zund

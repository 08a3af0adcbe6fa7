#pragma once

#include "tools/driver/session.h"

namespace Tools {

// A race made to order, for tests, benchmarks and pictures. Its figures follow from the team's.
struct StagedRace {
  std::string Theme = "Meadow";
  // Front runner first. The player is given those of the team that are not yet owned.
  std::vector<std::string> Team;
  std::vector<std::string> Rivals;
  // 0 for no traps.
  int TrapInterval = 0;
  bool Monster = false;
  // How long the team needs with no skills.
  double Seconds = 15;
  double DodgeChance = 0.7;
  // The part of the front runner's health that a trap or the monster takes.
  double Harm = 0.2;
  double SecondsBetweenAttacks = 3;
};

// `count` names of the roster, from that place on and wrapping round.
std::vector<std::string> RosterNames(int first, int count);

// These need the idle scene, and step the session until the setup is shown or the race is on.
void LoadStagedRace(Session& session, const StagedRace& race);
void StartStagedRace(Session& session, const StagedRace& race);

}  // namespace Tools

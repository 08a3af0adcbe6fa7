#pragma once

#include "game/runners/roster/runner_model.h"

namespace Zund {

// A runner as the choice of a scouting party sees her.
struct PartyRunner {
  RunnerType Type{};
  int Tier = 0;
  std::string Name;
};

// A chosen runner, and the tier of the place that she took.
struct PartyChoice {
  std::string Name;
  int PlaceTier = 0;
};

// Whether some of `runners` fill the places of these tiers, one each, and have every one of `types` among
// them.
bool PartyCanFill(const std::vector<PartyRunner>& runners, const std::vector<int>& places,
                  const std::vector<RunnerType>& types);

// What a party still needs, in the player's words, or why the runners that are free cannot give it, or that
// it is ready to be sent. `free` are the runners offered, the chosen ones among them; `away` those on other
// quests; `open` the tiers of the places still empty; `places` those of all the quest's places; `types` the
// types that it needs.
std::string PartyShortfall(const std::vector<PartyRunner>& free, const std::vector<PartyRunner>& away,
                           const std::vector<PartyChoice>& chosen, const std::vector<int>& open,
                           const std::vector<int>& places, const std::vector<RunnerType>& types);

}  // namespace Zund

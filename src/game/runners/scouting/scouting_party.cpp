#include "game/runners/scouting/scouting_party.h"

#include <ranges>

#include "sdk/core/localization/localization.h"

namespace Zund {
namespace {

bool HasType(const std::vector<PartyRunner>& runners, RunnerType type, int minimumTier) {
  return std::ranges::any_of(
      runners, [&](const PartyRunner& runner) { return runner.Type == type && runner.Tier >= minimumTier; });
}

// Runners sorted by tier, highest first, fill places sorted the same way exactly when each fills its own.
bool Fill(const std::vector<const PartyRunner*>& runners, const std::vector<int>& places,
          const std::vector<RunnerType>& types, size_t from, std::vector<const PartyRunner*>& party) {
  if (party.size() == places.size()) {
    return std::ranges::all_of(types, [&](RunnerType type) {
      return std::ranges::any_of(party, [type](const PartyRunner* runner) { return runner->Type == type; });
    });
  }
  for (size_t i = from; i < runners.size() && runners[i]->Tier >= places[party.size()]; ++i) {
    party.push_back(runners[i]);
    if (Fill(runners, places, types, i + 1, party)) return true;
    party.pop_back();
  }
  return false;
}

std::string TypeList(const std::vector<RunnerType>& types, bool withArticle, const std::string& lastJoin) {
  std::vector<std::string> names;
  for (const RunnerType type : types) {
    std::string name = Localization::Get("type_" + EnumName(type));
    names.push_back(withArticle ? Localization::Format("scouting_a_type", name) : name);
  }
  if (names.empty()) return {};
  std::string list = names.front();
  for (size_t i = 1; i < names.size(); ++i) {
    list = Localization::Format(i + 1 == names.size() ? lastJoin : "scouting_list_comma", list, names[i]);
  }
  return list;
}

std::vector<RunnerType> Uncovered(const std::vector<RunnerType>& types,
                                  const std::vector<PartyRunner>& party) {
  std::vector<RunnerType> uncovered;
  for (const RunnerType type : types) {
    if (!HasType(party, type, 0) && !Contains(uncovered, type)) uncovered.push_back(type);
  }
  return uncovered;
}

// The text that says why the free runners fill no party's places, whatever their types, or none.
std::string StarsShortfallKey(const std::vector<PartyRunner>& free, const std::vector<PartyRunner>& away,
                              const std::vector<int>& places) {
  if (PartyCanFill(free, places, {})) return {};
  if (free.empty()) return "scouting_all_busy";
  if (free.size() < places.size()) {
    return free.size() + away.size() < places.size() ? "scouting_too_few_runners" : "scouting_too_few_free";
  }
  std::vector<PartyRunner> everyone = free;
  everyone.insert(everyone.end(), away.begin(), away.end());
  if (PartyCanFill(everyone, places, {})) return "scouting_stars_away";
  const int highest = std::ranges::max(places);
  if (std::ranges::none_of(free, [&](const auto& runner) { return runner.Tier >= highest; }))
    return "scouting_missing_stars";
  return "scouting_too_few_stars";
}

// Why no party of the free runners can go, whichever of them are chosen: every reason, each in a sentence.
std::string NoParty(const std::vector<PartyRunner>& free, const std::vector<PartyRunner>& away,
                    const std::vector<int>& places, const std::vector<RunnerType>& types) {
  const int lowest = places.empty() ? 0 : std::ranges::min(places);
  std::vector<RunnerType> awayTypes;
  std::vector<RunnerType> starlessTypes;
  std::vector<RunnerType> missingTypes;
  bool someOfTheTypeFree = false;
  for (const RunnerType type : Uncovered(types, {})) {
    if (HasType(free, type, lowest)) continue;
    if (HasType(away, type, lowest)) {
      awayTypes.push_back(type);
      someOfTheTypeFree |= HasType(free, type, 0);
    } else if (HasType(free, type, 0) || HasType(away, type, 0)) {
      starlessTypes.push_back(type);
    } else {
      missingTypes.push_back(type);
    }
  }
  std::vector<std::string> reasons;
  if (!awayTypes.empty()) {
    reasons.push_back(
        Localization::Format(someOfTheTypeFree ? "scouting_types_away_with_stars" : "scouting_types_away",
                             TypeList(awayTypes, false, "scouting_list_and")));
  }
  if (!missingTypes.empty()) {
    reasons.push_back(
        Localization::Format("scouting_no_type", TypeList(missingTypes, false, "scouting_list_or")));
  }
  std::string stars = StarsShortfallKey(free, away, places);
  // That runners of the types are away says already that too few are free.
  if (!awayTypes.empty() && (stars == "scouting_stars_away" || stars == "scouting_too_few_free"))
    stars.clear();
  // Where no runner has the stars, a type's runners have none of them either.
  if (!starlessTypes.empty() && stars.empty()) {
    reasons.push_back(Localization::Format("scouting_type_lacks_stars",
                                           TypeList(starlessTypes, false, "scouting_list_or")));
  }
  if (!stars.empty()) reasons.push_back(Localization::Get(stars));
  // Each type has a runner with stars enough for some place, but not for the places that the others leave.
  if (reasons.empty()) {
    reasons.push_back(Localization::Format("scouting_missing_type",
                                           TypeList(Uncovered(types, {}), false, "scouting_list_or")));
  }
  return Text::Join(reasons, " ");
}

}  // namespace

bool PartyCanFill(const std::vector<PartyRunner>& runners, const std::vector<int>& places,
                  const std::vector<RunnerType>& types) {
  if (runners.size() < places.size()) return false;
  std::vector<const PartyRunner*> sorted;
  for (const PartyRunner& runner : runners) sorted.push_back(&runner);
  std::ranges::stable_sort(sorted, std::greater(), &PartyRunner::Tier);
  std::vector<int> highestFirst = places;
  std::ranges::sort(highestFirst, std::greater());
  std::vector<const PartyRunner*> party;
  return Fill(sorted, highestFirst, types, 0, party);
}

std::string PartyShortfall(const std::vector<PartyRunner>& free, const std::vector<PartyRunner>& away,
                           const std::vector<PartyChoice>& chosen, const std::vector<int>& open,
                           const std::vector<int>& places, const std::vector<RunnerType>& types) {
  const auto isChosen = [&](const PartyRunner& runner) {
    return std::ranges::any_of(chosen, [&](const PartyChoice& choice) { return choice.Name == runner.Name; });
  };
  std::vector<PartyRunner> party;
  std::vector<PartyRunner> unchosen;
  for (const PartyRunner& runner : free) (isChosen(runner) ? party : unchosen).push_back(runner);
  const std::vector<RunnerType> uncovered = Uncovered(types, party);

  if (PartyCanFill(unchosen, open, uncovered)) {
    if (open.empty()) return Localization::Get("scouting_party_ready");
    if (!uncovered.empty()) {
      return Localization::Format("scouting_choose_types", TypeList(uncovered, true, "scouting_list_and"));
    }
    return Localization::Get(open.size() == 1 ? "scouting_fill_place" : "scouting_fill_places");
  }
  if (!PartyCanFill(free, places, types)) return NoParty(free, away, places, types);

  // The free runners can go, but not with the ones chosen: name the types that no runner still offered can
  // bring in, and the chosen runner whom to take out for them.
  const int lowestOpen = open.empty() ? std::numeric_limits<int>::max() : std::ranges::min(open);
  std::vector<RunnerType> blocked;
  for (const RunnerType type : uncovered) {
    if (!HasType(unchosen, type, lowestOpen)) blocked.push_back(type);
  }
  if (blocked.empty()) blocked = uncovered;
  const std::string forTypes = TypeList(blocked, true, "scouting_list_and");
  // The runner chosen last whom to take out mends it.
  for (const PartyChoice& out : std::views::reverse(chosen)) {
    std::vector<PartyRunner> kept;
    std::vector<PartyRunner> offered = unchosen;
    for (const PartyRunner& runner : party) (runner.Name == out.Name ? offered : kept).push_back(runner);
    std::vector<int> reopened = open;
    reopened.push_back(out.PlaceTier);
    if (!PartyCanFill(offered, reopened, Uncovered(types, kept))) continue;
    const std::string name = Localization::Get(out.Name + "_name");
    if (blocked.empty()) return Localization::Format("scouting_swap_runner", name);
    return Localization::Format("scouting_swap_runner_for_type", name, forTypes);
  }
  return Localization::Format("scouting_swap_for_type", forTypes);
}

}  // namespace Zund

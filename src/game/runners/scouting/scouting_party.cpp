#include "game/runners/scouting/scouting_party.h"

#include <ranges>

#include "sdk/core/localization/localization.h"

namespace Zund {
namespace {

constexpr RunnerType ALL_TYPES[] = {RunnerType::CLEVER, RunnerType::HEROIC, RunnerType::BRAVE};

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

std::string StarsText(int stars) {
  return stars == 1 ? Localization::Get("scouting_one_star") : Localization::Format("scouting_stars", stars);
}

// Why the free runners fill no party's places, whatever their types: the text and the stars that it names.
struct StarsShortfall {
  std::string Key;
  int Stars = 0;
};

StarsShortfall StarsShortfallOf(const std::vector<PartyRunner>& free, const std::vector<PartyRunner>& away,
                                const std::vector<int>& places) {
  if (PartyCanFill(free, places, {})) return {};
  if (free.empty()) return {"scouting_all_busy"};
  if (free.size() < places.size()) {
    return {free.size() + away.size() < places.size() ? "scouting_too_few_runners" : "scouting_too_few_free"};
  }
  std::vector<PartyRunner> everyone = free;
  everyone.insert(everyone.end(), away.begin(), away.end());
  if (PartyCanFill(everyone, places, {})) return {"scouting_stars_away"};
  // The most stars that fewer free runners have than places ask for.
  std::vector<int> highestFirst = places;
  std::ranges::sort(highestFirst, std::greater());
  for (const int stars : highestFirst) {
    const auto needed = std::ranges::count_if(places, [&](int place) { return place >= stars; });
    const auto having = std::ranges::count_if(free, [&](const auto& runner) { return runner.Tier >= stars; });
    if (having < needed) return {having == 0 ? "scouting_missing_stars" : "scouting_too_few_stars", stars};
  }
  return {"scouting_too_few_stars", highestFirst.front()};
}

// One more free runner who would let a party go: the fewest stars that she needs, and the types of which she
// may be, those that the quest needs first.
struct OneMore {
  int Stars = 0;
  std::vector<RunnerType> Types;
};

std::optional<OneMore> OneMoreRunner(const std::vector<PartyRunner>& runners, const std::vector<int>& places,
                                     const std::vector<RunnerType>& types) {
  std::vector<RunnerType> candidates = Uncovered(types, {});
  for (const RunnerType type : ALL_TYPES) {
    if (!Contains(candidates, type)) candidates.push_back(type);
  }
  std::vector<int> lowestFirst = places;
  std::ranges::sort(lowestFirst);
  for (const int stars : lowestFirst) {
    OneMore wanted{stars, {}};
    for (const RunnerType type : candidates) {
      std::vector<PartyRunner> more = runners;
      more.push_back({type, stars, {}});
      if (PartyCanFill(more, places, types)) wanted.Types.push_back(type);
    }
    if (!wanted.Types.empty()) return wanted;
  }
  return std::nullopt;
}

// The runner whom a party lacks, in the player's words. Where she must be of some types only, no free runner
// of them has her stars, or that one would do in her place.
std::string LacksOneMore(const std::vector<PartyRunner>& free, const OneMore& wanted) {
  const std::string stars = StarsText(wanted.Stars);
  if (wanted.Types.size() < std::size(ALL_TYPES)) {
    return Localization::Format("scouting_type_missing_stars",
                                TypeList(wanted.Types, false, "scouting_list_or"), stars);
  }
  const bool someHave =
      std::ranges::any_of(free, [&](const PartyRunner& runner) { return runner.Tier >= wanted.Stars; });
  return Localization::Format(someHave ? "scouting_too_few_stars" : "scouting_missing_stars", stars);
}

// Why no party of the free runners can go, whichever of them are chosen: every reason, each in a sentence.
// Where one more runner would mend it, it says what she lacks: her stars, and the types of which she may be
// beside the runners chosen so far, where these can stay. `unchosen` are the free runners not chosen, `open`
// the places and `uncovered` the types that the chosen ones leave.
std::string NoParty(const std::vector<PartyRunner>& free, const std::vector<PartyRunner>& away,
                    const std::vector<PartyRunner>& unchosen, const std::vector<int>& open,
                    const std::vector<RunnerType>& uncovered, const std::vector<int>& places,
                    const std::vector<RunnerType>& types) {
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
  StarsShortfall stars = StarsShortfallOf(free, away, places);
  // That runners of the types are away says already that too few are free.
  if (!awayTypes.empty() && (stars.Key == "scouting_stars_away" || stars.Key == "scouting_too_few_free"))
    stars = {};
  // Stars are all that the free runners lack: the runner who would bring them.
  if (reasons.empty() && (stars.Stars > 0 || stars.Key.empty())) {
    std::optional<OneMore> wanted = OneMoreRunner(unchosen, open, uncovered);
    if (!wanted) wanted = OneMoreRunner(free, places, types);
    if (wanted) return LacksOneMore(free, *wanted);
  }
  // Where no runner has the stars, a type's runners have none of them either.
  if (!starlessTypes.empty() && stars.Key.empty()) {
    reasons.push_back(Localization::Format(
        "scouting_type_lacks_stars", TypeList(starlessTypes, false, "scouting_list_or"), StarsText(lowest)));
  }
  if (!stars.Key.empty()) {
    reasons.push_back(stars.Stars > 0 ? Localization::Format(stars.Key, StarsText(stars.Stars))
                                      : Localization::Get(stars.Key));
  }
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
  if (!PartyCanFill(free, places, types))
    return NoParty(free, away, unchosen, open, uncovered, places, types);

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

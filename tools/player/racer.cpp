/*
 * Picks a team, runs races and climbs the challenge ladder, remembering losses so that it does not
 * repeat a hopeless race. Run expects the race's setup to be opening already, and leaves the
 * player on the island. Its records of wins and losses decide which challenge
 * StartChallengeOfTheme picks next, and so bring the ladder's loop to an end.
 */
#include "tools/player/racer.h"

#include "tools/player/way_home.h"

namespace Tools {
namespace {

constexpr double SETUP_SECONDS = 10;
constexpr double LONGEST_RACE_SECONDS = 300;

}  // namespace

bool Racer::IsWorthTrying(const std::string& race) const {
  const auto loss = _losses.find(race);
  // A loss at strength 4 on visit 2 bars the race until the strength is 5 or the visit is 3.
  return loss == _losses.end() || loss->second.Strength < _notes.Strength || loss->second.Visit < _visit;
}

bool Racer::Run(const std::string& race) {
  if (!_hands.Await("RunSetupDialog/RunButton", SETUP_SECONDS)) throw ScriptError(race + " did not open");
  _hands.Wait(1);
  AnswerPrompts(_hands);
  PickTeam();
  const std::string detail =
      fmt::format("{}, {}", race, _hands.Text(_hands.Find("RunSetupDialog/TeamPower")));
  // A run button that cannot be tapped counts as a loss too, which keeps the race from being
  // chosen again at once.
  const bool won = _hands.Tap("RunSetupDialog/RunButton") && WatchRace();
  _notes.Note(won ? Deed::RaceWon : Deed::RaceLost, detail);
  if (!won) {
    // A win removes the old loss in either case, but is a comeback only if the strength has grown
    // since.
    _losses[race] = {_notes.Strength, _visit};
  } else if (const auto loss = _losses.extract(race); loss && loss.mapped().Strength < _notes.Strength) {
    _notes.Note(Deed::Comeback, race);
  }
  ReturnToIsland(_hands);
  return won;
}

// The pool lists the best trained first.
void Racer::PickTeam() {
  constexpr int SLOTS = 5;
  // The first chosen runner is looked up anew for each tap, as the row changes when one is taken
  // out.
  for (int slot = 0; slot < SLOTS; ++slot)
    _hands.Tap(_hands.Find("Slots/SelectedRunRunnerGridItem"), Hands::QUICK_SECONDS);
  _hands.Browse("RunSetupDialog/Pool", "RunRunnerGridItem", [this](const Ref<Node>& card) {
    if (!_hands.Find(card, "Cover") && !_hands.Find(card, "InTeam")) _hands.Tap(card);
    // Browsing goes on only while a slot is still empty.
    return static_cast<bool>(_hands.Find("Slots/EmptyRunnerSlotGridItem"));
  });
}

bool Racer::WatchRace() {
  for (double waited = 0; waited < LONGEST_RACE_SECONDS; ++waited) {
    _hands.Wait(1);
    if (_hands.Find("GameOverDialog/Won")) return true;
    if (_hands.Find("GameOverDialog/Lost")) return false;
  }
  throw ScriptError("A race does not end");
}

void Racer::TakeOnChallenges() {
  while (OpenScreen(_hands, "Challenges", "ChallengeLadderDialog")) {
    if (_hands.Tap("Daily/Collect")) AnswerPrompts(_hands);
    const std::string challenge = StartChallenge();
    if (challenge.empty()) break;
    // The loss is now on record, so the next round passes this challenge over unless the team has
    // grown stronger.
    if (!Run(challenge)) continue;
    if (!_wonIn.contains(challenge)) _notes.Note(Deed::ChallengeWon, challenge);
    _wonIn[challenge] = _notes.Chapters.back().Expedition;
  }
  ReturnToIsland(_hands);
}

std::string Racer::StartChallenge() {
  constexpr const char* TABS = "Themes/ChallengeLadderScenarioGridItem";
  for (int theme = 0; theme < Count(_hands.All(TABS)); ++theme) {
    const Ref<Node> tab = _hands.All(TABS)[theme];
    if (_hands.Find(tab, "Cover")) break;
    _hands.Tap(tab);
    if (std::string challenge = StartChallengeOfTheme(); !challenge.empty()) return challenge;
  }
  return "";
}

std::string Racer::StartChallengeOfTheme() {
  std::string started;
  _hands.Browse("ChallengeLadderDialog/Challenges", "ChallengeLadderGridItem", [&](const Ref<Node>& card) {
    const std::string name = "challenge " + _hands.Text(_hands.Find(card, "Index"));
    // A win without gold is not repeated within the same expedition; without this the loop would
    // pick it again and again.
    const bool isFreshWin = _wonIn.contains(name) && _wonIn[name] == _notes.Chapters.back().Expedition;
    if (_hands.Find(card, "Gold") || _hands.Find(card, "Cover") || isFreshWin || !IsWorthTrying(name))
      return true;
    if (!_hands.Find(card, "RunButton")) _hands.Tap(_hands.Find(card, "Index"));
    if (_hands.Tap(_hands.Find(card, "RunButton"))) started = name;
    return started.empty();
  });
  return started;
}

}  // namespace Tools

/*
 * Manages the island's sites by what the screen shows. BeginExpedition must come first, as it
 * forgets the old sites and surveys the map. OpenNextSite then adds sites in order, and Staff and
 * BuyLevels work on those added so far. Site numbers start at 1, so site N is entry N - 1 of
 * `_sites` but key N of the notebook's crew. An unlock price that could not be met is kept, and
 * holds back BuyLevels while it is within reach.
 */
#include "tools/player/foreman.h"

#include "tools/player/way_home.h"

namespace Tools {
namespace {

// It saves for the next site when that takes no longer than this.
constexpr double SAVING_SECONDS = 90;
// Levels get dearer at such a rate that a row of them costs about this many times its last.
constexpr double ROW_PRICE = 8;
constexpr double NEARLY_CHEAPEST = 1.5;
constexpr double FAVOUR = 6;
// As a price it rules a maxed site out; as a multiplier it keeps whoever already holds a post.
constexpr double NEVER = std::numeric_limits<double>::infinity();

}  // namespace

void Foreman::BeginExpedition() {
  _sites.clear();
  _unlockPrice = 0;
  _map.Survey();
}

double Foreman::Points() { return _hands.Figure(_hands.Find("TopBar/Points")); }

void Foreman::Collect() {
  if (_hands.Tap(_hands.Tappable("ExpeditionDialog/CollectAll"), Hands::QUICK_SECONDS)) return;
  for (const Ref<Node>& haul : _hands.All("Overlays/Collect")) _hands.Tap(haul, Hands::QUICK_SECONDS);
}

bool Foreman::OpenNextSite() {
  const int number = Count(_sites) + 1;
  const std::string race = fmt::format("site {}-{}", _notes.Chapters.back().Expedition, number);
  // An unlock price of 0 means not yet looked at, so the site is visited once to learn it. After
  // that the trip is spared until the points suffice or a race is worth trying.
  if (number > _map.SiteCount() || (Points() < _unlockPrice && !_racer.IsWorthTrying(race))) return false;
  const Ref<Node> site = _map.GoTo(number);
  if (!site) return false;
  // A site that is already owned is simply added to the list. That is how sites opened earlier are
  // taken up again, one per call, after BeginExpedition.
  if (!_hands.Find(site, "Owned")) {
    _unlockPrice = _hands.Figure(_hands.Find(site, "Pay/Price"));
    if (_racer.IsWorthTrying(race) && _hands.Tap(_hands.Find(site, "Run"))) {
      if (!_racer.Run(race)) return false;
    } else if (_hands.Tap(_hands.Find(site, "Pay"))) {
      _notes.Note(Deed::SitePaidFor, race);
    } else {
      return false;
    }
    _hands.Wait(2);
  }
  _sites.emplace_back();
  _unlockPrice = 0;
  return true;
}

std::string Foreman::RunnerWantedAt(const Site& site) const {
  const std::string task = _notes.TaskWith({"Put ", " to work at the " + site.Name});
  if (site.Name.empty() || task.empty()) return "";
  // Cuts the name out of the task. In "Put Rex to work at the Mill" it starts at 4 and " to work"
  // at 7, which leaves three letters, "Rex".
  return task.substr(4, task.find(" to work") - 4);
}

void Foreman::Staff(bool newcomers) {
  for (int number = 1; number <= Count(_sites); ++number) {
    Site& site = _sites[number - 1];
    if (site.Name.empty()) site.Name = _hands.Text(_hands.Find(_map.GoTo(number), "Plate/Name"));
    const std::string wanted = RunnerWantedAt(site);
    if (site.FoundNobody && !newcomers) continue;
    if (!site.IsStaffed || (!wanted.empty() && _notes.Crew[number] != wanted)) StaffSite(number, wanted);
  }
}

// Unless a task wants someone, the free runner with the highest multiplier gets the post.
void Foreman::StaffSite(int number, const std::string& wanted) {
  if (!_hands.Tap(_hands.Find(_map.GoTo(number), "Plate/Runner")) ||
      !_hands.Await("SitePopupDialog/Candidates"))
    return;
  const auto nameOn = [this](const Ref<Node>& cell) {
    return RunnerNamed(_hands.Picture(_hands.Find(cell, "Portrait/Icon")));
  };
  std::string chosen = nameOn(_hands.Find("SitePopupDialog/Post"));
  // A runner already at the post counts as unbeatable, so only one that a task wants can replace
  // it.
  double best = chosen.empty() ? 0 : NEVER;
  const auto browse = [this](const auto& visit) {
    _hands.Browse("SitePopupDialog/Candidates", "OfType/Card", visit);
  };
  browse([&](const Ref<Node>& card) {
    const double multiplier = _hands.Figure(_hands.Find(card, "Multiplier"));
    const bool isWanted = nameOn(card) == wanted;
    // The wanted runner is chosen even while working elsewhere, hence the confirmation further
    // down. Others must be free.
    if (isWanted || (multiplier > best && !_hands.Find(card, "Working")))
      chosen = nameOn(card), best = multiplier;
    return !isWanted;
  });
  // The first round may have scrolled past the chosen card, so the list is browsed again to tap
  // it.
  browse([&](const Ref<Node>& card) { return nameOn(card) != chosen || !_hands.Tap(card); });
  _hands.Tap("ReassignDialog/Confirm");

  // Read back from the screen, so the records follow what really happened even if a tap failed.
  const std::string posted = nameOn(_hands.Find("SitePopupDialog/Post"));
  // A runner taken from another site leaves that one to be staffed again. This site may match as
  // well, so its own flag is set after the loop.
  for (int other = 1; other <= Count(_sites); ++other) {
    if (_notes.Crew[other] == posted) _sites[other - 1].IsStaffed = false;
  }
  _sites[number - 1].IsStaffed = !posted.empty();
  _sites[number - 1].FoundNobody = posted.empty();
  if (!posted.empty()) _notes.Crew[number] = posted;
  _notes.Remark(fmt::format("{} has {}", _sites[number - 1].Name, posted.empty() ? "nobody" : posted));
  ReturnToIsland(_hands);
}

bool Foreman::IsSavingUp() {
  const double rate = _hands.Figure(_hands.Find("ExpeditionDialog/Rate"));
  // With 200 points, a rate of 10 and a price of 1000, the 1100 points due within 90 seconds
  // suffice, so it saves.
  return _unlockPrice > 0 && _unlockPrice <= Points() + rate * SAVING_SECONDS;
}

bool Foreman::BuyLevels() {
  if (_sites.empty() || IsSavingUp()) return false;
  if (_hands.Figure(_hands.Find("BuyMax/Amount")) != 1) _hands.Tap("BuyMax/Toggle");
  const double cheapest = std::ranges::min(_sites, {}, &Site::LevelPrice).LevelPrice;
  // With 3200 points and 4 sites the first term is 100. If the cheapest level costs 80, the second
  // is 120 and wins, so the cheapest site stays within the limit even when points are few.
  const double limit = std::max(Points() / (ROW_PRICE * Count(_sites)), cheapest * NEARLY_CHEAPEST);
  // Turning round each time starts a sweep at the end of the map where the last one finished.
  _sweepsUp = !_sweepsUp;
  int bought = 0;
  for (int turn = 0; turn < Count(_sites); ++turn) {
    const int number = _sweepsUp ? turn + 1 : Count(_sites) - turn;
    const bool isFavoured = !_notes.TaskWith({"Raise the " + _sites[number - 1].Name}).empty();
    bought += BuyLevelsOf(number, isFavoured ? limit * FAVOUR : limit);
  }
  return bought > 0;
}

int Foreman::BuyLevelsOf(int number, double priceLimit) {
  double& price = _sites[number - 1].LevelPrice;
  // A new site has price 0 and so gets visited to learn the real one. Points must cap the limit
  // too: once all sites are maxed, the limit itself is infinite.
  if (price > std::min(priceLimit, Points())) return 0;
  const Ref<Node> site = _map.GoTo(number);
  for (int bought = 0;; ++bought) {
    const Ref<Node> button = _hands.Find(site, "LevelUp");
    if (_hands.Find(site, "Maxed")) price = NEVER;
    if (button) price = _hands.Figure(_hands.Find(button, "Cost"));
    // The price was just read again, as each purchase changes it. The last one seen stays in the
    // site's record for the next sweep.
    if (price > priceLimit || !_hands.Tap(button, Hands::QUICK_SECONDS)) return bought;
  }
}

}  // namespace Tools

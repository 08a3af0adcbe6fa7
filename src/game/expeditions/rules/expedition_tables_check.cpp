// What the content check requires of the tables of the expeditions, their sites and the challenge ladder.

#include "game/expeditions/rules/expeditions_manager.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {

namespace {

template <class Row>
std::string PathOf() {
  return TitleTables::PathOf(Row::TABLE);
}

template <class Row>
std::vector<Row> ReadRows(Problems& problems) {
  return problems.Read<std::vector<Row>>(PathOf<Row>());
}

void CheckRun(const RunModel& run, const std::string& place, Problems& problems) {
  if (run.TargetMeters <= 0) problems.Add(place, "TargetMeters must be above 0");
  if (run.HasTraps && (run.TrapDistanceInterval < 3 || run.TrapDistanceInterval % 2 == 0)) {
    problems.Add(place, "TrapDistanceInterval must be odd and at least 3, or no trap is placed");
  }
  if (run.HasMonster && (run.MonsterSpeed <= 0 || run.MonsterDamageInterval <= 0)) {
    problems.Add(place, "MonsterSpeed and MonsterDamageInterval must be above 0");
  }
  if (run.HasEnemyTeam && run.EnemyRunners().empty()) problems.Add(place, "HasEnemyTeam needs a Char1");
}

void CheckSites(const ExpeditionModel& expedition, const std::vector<ExpeditionSiteModel>& sites,
                const Value& generators, Problems& problems) {
  std::string previous;
  std::set<int> anchors = {expedition.CampSitePos};
  for (const ExpeditionSiteModel& site : sites) {
    if (site.ExpeditionId != expedition.Id) continue;
    const std::string place = fmt::format("{}: {}", PathOf<ExpeditionSiteModel>(), site.Generator);
    const std::optional<SiteName> name = SiteName::Parse(site.Generator);
    if (!name || (previous.empty() ? name->Number != 1 : name->Previous() != previous)) {
      problems.Add(place, "the sites of an expedition must be named _1, _2... in order, under one prefix");
    }
    previous = site.Generator;

    const auto isItsGenerator = [&](const Value& row) { return row["Name"].ToText() == site.Generator; };
    if (std::ranges::none_of(generators["Generators"].AsList(), isItsGenerator)) {
      problems.Add(place, "Generator is not in the table \"generators\"");
    }
    if (site.MaxLevel < 1 || site.MaxLevel > generators["MaxAmountOfGenerators"].AsInt()) {
      problems.Add(place, "MaxLevel must lie between 1 and the generators' MaxAmountOfGenerators");
    }
    if (ExpeditionsManager::TypeOfSpecialty(site.Specialty) == 0)
      problems.Add(place, "Specialty must be 1 to 12");
    if (!anchors.insert(site.Position).second)
      problems.Add(place, "Position is taken by the camp or another site");
    problems.RequireName(place, "text", fmt::format("Site_{}_{}", expedition.Theme(), site.Specialty));
    if (site.UnlockRun) CheckRun(*site.UnlockRun, place + ": UnlockRun", problems);
  }
  if (previous.empty()) {
    problems.Add(PathOf<ExpeditionSiteModel>(), fmt::format("expedition {} has no site", expedition.Id));
  }
}

}  // namespace

static void CheckExpeditions(Problems& problems) {
  const auto sites = ReadRows<ExpeditionSiteModel>(problems);
  const std::string generatorsPath = TitleTables::PathOf("generators");
  int expectedId = 1;
  problems.Attempt(generatorsPath, [&] {
    const Value generators = Content::ReadJson(generatorsPath);
    for (const ExpeditionModel& expedition : ReadRows<ExpeditionModel>(problems)) {
      const std::string place = fmt::format("{}: {}", PathOf<ExpeditionModel>(), expedition.Id);
      if (expedition.Id != expectedId++) problems.Add(place, "Id must count up from 1");
      problems.RequireName(place, "text", fmt::format("Expedition_{}", expedition.Id));
      if (!expedition.Reward) problems.Add(place, "Reward is missing");
      if (expedition.AdHoc.MinSeconds <= 0 || expedition.AdHoc.MaxSeconds < expedition.AdHoc.MinSeconds)
        problems.Add(place, "AdHoc needs a MinSeconds above 0, and a MaxSeconds no lower");
      CheckSites(expedition, sites, generators, problems);
    }
  });

  auto upgrades = ReadRows<SiteVisualUpgradeModel>(problems);
  std::ranges::sort(upgrades, {}, &SiteVisualUpgradeModel::Id);
  for (int i = 0; i < Count(upgrades); ++i) {
    if (upgrades[i].Id != i)
      return problems.Add(PathOf<SiteVisualUpgradeModel>(), "Id must count from 0, without gaps");
  }
}
REGISTER_CONTENT_CHECK(CheckExpeditions);

static void CheckLadder(Problems& problems) {
  std::set<int> ids;
  for (const ChallengeModel& challenge : ReadRows<ChallengeModel>(problems)) {
    const std::string place = fmt::format("{}: {}", PathOf<ChallengeModel>(), challenge.Id);
    if (challenge.Id < 1 || !ids.insert(challenge.Id).second)
      problems.Add(place, "Id must be unique, from 1");
    CheckRun(challenge, place, problems);
  }

  const auto daily = ReadRows<ChallengeDailyRewardModel>(problems);
  if (daily.empty() || daily.front().RequiredStars != 0 ||
      !std::ranges::is_sorted(daily, {}, &ChallengeDailyRewardModel::RequiredStars)) {
    problems.Add(PathOf<ChallengeDailyRewardModel>(), "RequiredStars must ascend from 0");
  }
  if (!std::ranges::is_sorted(ReadRows<ChallengeGlobalRewardModel>(problems), {},
                              &ChallengeGlobalRewardModel::Stars)) {
    problems.Add(PathOf<ChallengeGlobalRewardModel>(), "Stars must ascend");
  }
}
REGISTER_CONTENT_CHECK(CheckLadder);

}  // namespace Zund

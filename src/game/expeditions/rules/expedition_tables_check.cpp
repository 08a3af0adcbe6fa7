// What the content check requires of the tables of the expeditions, their sites and the challenge ladder.

#include "game/backend/zund_transactions.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/tutorial_gates.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/items/item_models.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/idle/modifiers/generator_multipliers.h"
#include "sdk/idle/modifiers/multiplier_table.h"
#include "sdk/idle/reset/soft_reset_manager.h"
#include "sdk/progression/tutorials/tutorial_handler.h"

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

// Its races are the tutorial's.
constexpr int FIRST_EXPEDITION = 1;

// Shared by unlock runs and challenges. Trap, monster and enemy settings are tested only when
// their flag is on, so a run without them may hold any numbers there.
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
  // Holds the last name seen for this expedition. It starts empty, which marks the first site and,
  // after the loop, an expedition with none.
  std::string previous;
  // The camp's anchor goes in first, so a site placed on it collides just as two sites would.
  std::set<int> anchors = {expedition.CampSitePos};
  for (const ExpeditionSiteModel& site : sites) {
    if (site.ExpeditionId != expedition.Id) continue;
    const std::string place = fmt::format("{}: {}", PathOf<ExpeditionSiteModel>(), site.Generator);
    const std::optional<SiteName> name = SiteName::Parse(site.Generator);
    // The first name must have number 1. After "Clover_1", "Clover_2" passes because its
    // predecessor matches, while "Clover_3" or "Oak_2" is reported. Unlocking relies on this
    // chain: IsSiteUnlockable builds the predecessor's name from the number and asks whether that
    // site is owned.
    if (!name || (previous.empty() ? name->Number != 1 : name->Previous() != previous)) {
      problems.Add(place, "the sites of an expedition must be named _1, _2... in order, under one prefix");
    }
    // Taken over even from a wrong name, so the next row is compared with its real neighbour and
    // one gap gives one report.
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
    // Theme and specialty form the text's key: a scene "Forest_Main" and specialty 3 ask for
    // "Site_Forest_3".
    problems.RequireName(place, "text", fmt::format("Site_{}_{}", expedition.Theme(), site.Specialty));
    // A site without a run ends here, so a check meant for every site belongs above this line.
    if (!site.UnlockRun) continue;
    CheckRun(*site.UnlockRun, place + ": UnlockRun", problems);
    if (expedition.Id == FIRST_EXPEDITION && site.UnlockRun->HasEnemyTeam) {
      problems.Add(
          place + ": UnlockRun",
          "HasEnemyTeam must be false: the tutorial waits for the first expedition's races to be won");
    }
  }
  if (previous.empty()) {
    problems.Add(PathOf<ExpeditionSiteModel>(), fmt::format("expedition {} has no site", expedition.Id));
  }
}

// The items that a reward grants, through any bundle.
void GrantedItems(const std::shared_ptr<ITransaction>& reward, std::vector<std::string>& items) {
  // The cast gives null for a null reward and for other kinds of transaction, so those add
  // nothing. A bundle may hold further bundles, hence the recursion below.
  if (const auto item = std::dynamic_pointer_cast<ItemTransaction>(reward)) items.push_back(item->ItemName);
  if (const auto multiple = std::dynamic_pointer_cast<MultipleTransaction>(reward)) {
    for (const auto& grant : multiple->Transactions) GrantedItems(grant, items);
  }
}

// The bottom bar opens the map only for the owner of a map region, and the end of the first expedition
// goes to the map.
void CheckFirstRewardHoldsAMap(const ExpeditionModel& first, const std::string& place, Problems& problems) {
  // Problems met while reading the items go into this local list and are not reported from here.
  Problems elsewhere;
  const auto catalogue = TitleTables::Read<CatalogueItems>(elsewhere, "items");
  std::vector<std::string> granted;
  GrantedItems(first.Reward, granted);
  const auto isMap = [&](const std::string& name) {
    return std::ranges::any_of(
        catalogue, [&](const auto& item) { return item && item->ItemName == name && item->Class == "Map"; });
  };
  if (std::ranges::none_of(granted, isMap)) problems.Add(place, "Reward must grant an item of class \"Map\"");
}

// The production bonus that the soft reset's effects give after each completed expedition.
std::vector<double> BonusAfterResets(Problems& problems) {
  const auto effects =
      problems.Read<SoftResetModel>(TitleTables::PathOf(SoftResetModel::TABLE)).SoftResetEffects;
  MultiplierTable table;
  // Entry n is the bonus after n resets, and entry 0 is the table before any effect: three effects
  // make four entries.
  std::vector<double> bonus = {table.Result()};
  for (const auto& effect : effects) {
    if (const auto* all = dynamic_cast<const AllGeneratorBonusMultiplier*>(effect.get()))
      table.Apply(all->Multiplier, all->Group);
    // Added for each effect, even one that leaves the table unchanged, so the index keeps matching
    // the number of resets.
    bonus.push_back(table.Result());
  }
  return bonus;
}

}  // namespace

static void CheckExpeditions(Problems& problems) {
  const auto sites = ReadRows<ExpeditionSiteModel>(problems);
  const std::string generatorsPath = TitleTables::PathOf("generators");
  const std::vector<double> bonus = BonusAfterResets(problems);
  int expectedId = 1;
  problems.Attempt(generatorsPath, [&] {
    const Value generators = Content::ReadJson(generatorsPath);
    for (const ExpeditionModel& expedition : ReadRows<ExpeditionModel>(problems)) {
      const std::string place = fmt::format("{}: {}", PathOf<ExpeditionModel>(), expedition.Id);
      // Counted by the row's place, not its Id: the third row has 2 resets behind it. Past the
      // last effect the bonus stays at the final entry, so with four entries 5 resets use entry 3.
      const int resets = expectedId - 1;
      // The counter advances whether or not the Id fits, so one wrong Id does not make the later
      // rows fail too.
      if (expedition.Id != expectedId++) problems.Add(place, "Id must count up from 1");
      problems.RequireName(place, "text", fmt::format("Expedition_{}", expedition.Id));
      // Theme cuts the scene's name at the first "_", so there must be text before it. An empty
      // Scene fails the first test, and front, which is undefined on an empty string, is not
      // reached.
      if (expedition.Scene.find('_') == std::string::npos || expedition.Scene.front() == '_')
        problems.Add(place, "Scene must be the theme, \"_\" and a suffix");
      // The player level's tooltip shows it, while the soft reset's effects do the multiplying.
      const double expected = bonus.at(std::min<size_t>(resets, bonus.size() - 1));
      // The tolerance grows with the value, to 0.000001 at 1000, since a product of doubles need
      // not be exact.
      if (std::abs(expedition.Multiplier - expected) > 1e-9 * expected) {
        problems.Add(place, fmt::format("Multiplier must be {}, the production bonus of the soft reset's "
                                        "effects after {} completed expeditions",
                                        expected, resets));
      }
      if (!expedition.Reward) {
        problems.Add(place, "Reward is missing");
      } else if (expedition.Id == 1) {
        CheckFirstRewardHoldsAMap(expedition, place, problems);
      }
      if (expedition.AdHoc.MinSeconds <= 0 || expedition.AdHoc.MaxSeconds < expedition.AdHoc.MinSeconds)
        problems.Add(place, "AdHoc needs a MinSeconds above 0, and a MaxSeconds no lower");
      CheckSites(expedition, sites, generators, problems);
    }
  });

  auto upgrades = ReadRows<SiteVisualUpgradeModel>(problems);
  // Rows may stand in any order. Once sorted, row i must have Id i, so a gap and a duplicate both
  // show: 0, 1, 1 fails at index 2. The first mismatch ends the check, as one gap would shift all
  // later rows.
  std::ranges::sort(upgrades, {}, &SiteVisualUpgradeModel::Id);
  for (int i = 0; i < Count(upgrades); ++i) {
    if (upgrades[i].Id != i)
      return problems.Add(PathOf<SiteVisualUpgradeModel>(), "Id must count from 0, without gaps");
  }
}
REGISTER_CONTENT_CHECK(CheckExpeditions);

// The first site is given away until this tutorial is done, and chests wait for the other.
static void CheckGateTutorials(Problems& problems) {
  constexpr const char* DEFINITIONS = "lists/tutorials/definitions";
  std::set<std::string> defined;
  problems.Attempt(DEFINITIONS, [&] {
    // The ids are collected from all the listed files before the test below, as either tutorial
    // may be defined in any of them.
    for (const std::string& path : Content::List(DEFINITIONS, ".json")) {
      for (const auto& tutorial : FromValue<std::vector<TutorialHandler>>(Content::ReadJson(path)))
        defined.insert(tutorial.TutorialId);
    }
  });
  for (const char* id : {ASSIGN_TUTORIAL, CHEST_TUTORIAL}) {
    if (!defined.contains(id)) problems.Add(DEFINITIONS, fmt::format("the tutorial '{}' is missing", id));
  }
}
REGISTER_CONTENT_CHECK(CheckGateTutorials);

static void CheckLadder(Problems& problems) {
  std::set<int> ids;
  for (const ChallengeModel& challenge : ReadRows<ChallengeModel>(problems)) {
    const std::string place = fmt::format("{}: {}", PathOf<ChallengeModel>(), challenge.Id);
    // Unlike the expeditions, challenges may have gaps in their Ids and come in any order.
    if (challenge.Id < 1 || !ids.insert(challenge.Id).second)
      problems.Add(place, "Id must be unique, from 1");
    CheckRun(challenge, place, problems);
  }

  const auto daily = ReadRows<ChallengeDailyRewardModel>(problems);
  // The test for an empty table must come first, as front needs a row.
  if (daily.empty() || daily.front().RequiredStars != 0 ||
      !std::ranges::is_sorted(daily, {}, &ChallengeDailyRewardModel::RequiredStars)) {
    problems.Add(PathOf<ChallengeDailyRewardModel>(), "RequiredStars must ascend from 0");
  }
  // An empty table counts as sorted, so unlike the daily rewards these may have no rows.
  if (!std::ranges::is_sorted(ReadRows<ChallengeGlobalRewardModel>(problems), {},
                              &ChallengeGlobalRewardModel::Stars)) {
    problems.Add(PathOf<ChallengeGlobalRewardModel>(), "Stars must ascend");
  }
}
REGISTER_CONTENT_CHECK(CheckLadder);

}  // namespace Zund

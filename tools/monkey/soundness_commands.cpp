// What must hold whenever the player is back on the island, whatever came before.

#include <set>

#include "engine/ui/canvas_group.h"
#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/expeditions/sites/expedition_site_grid_item.h"
#include "game/liveops/ads/ad_multiplier_manager.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

using namespace Zund;

// Limits only the wait for the controls' alpha. The other conditions of "expect working" are
// judged at once, without letting the game run on first.
constexpr double SETTLING_SECONDS = 5;

// Ends the whole command at the first broken rule. The complaint is built by the caller before the
// call, so its expression is evaluated even when the rule holds and must cope with nulls then too.
void Require(bool holds, const std::string& complaint) {
  if (!holds) throw ScriptError(complaint);
}

// A site starts its next cycle by itself exactly while its runner has reached the site's automation level.
void CheckAutomation(const ExpeditionSiteModel& site, const std::string& runner) {
  // An unstaffed site passes an empty name here. Without a record it does not qualify, so it is
  // expected to wait for the player.
  const auto record = RunnersManager::Instance->GetRunnerUserModel(runner);
  const bool qualifies = record && record->Level >= site.AutomationLevel;
  const auto state = IdleUserManager::Instance->GetGeneratorFromUser(site.Generator);
  // A site without generator state has no flag to compare, so it passes.
  if (!state) return;
  // The flag must be the opposite of `qualifies`. With an automation level of 10, a runner at
  // level 10 requires it to be false and one at level 9 requires it to be true. The wording
  // follows from that: a failure while `qualifies` is true means the site is not automated though
  // it should be.
  Require(
      state->WaitForGeneration != qualifies,
      fmt::format("{} is {}automated with {} at level {} of {}", site.Generator, qualifies ? "not " : "",
                  runner.empty() ? "no runner" : runner, record ? record->Level : 0, site.AutomationLevel));
}

void CheckSites() {
  // Runners met so far in this pass. A failed insertion means that an earlier site already has the
  // runner. Empty names skip the insertion, so several sites may stand unstaffed.
  std::set<std::string> posted;
  for (const auto& site : ExpeditionsManager::Instance->GetExpeditionSiteModels()) {
    Require(bool(ExpeditionDialog::Instance->GetSite(site->Generator)), site->Generator + " is not shown");
    Require(GeneratorManager::Instance->GetGeneratorAmount(site->Generator) <= site->MaxLevel,
            site->Generator + " is above its top level");
    const std::string runner = ExpeditionSitesManager::Instance->GetRunnerAssigned(site->Generator);
    Require(runner.empty() || posted.insert(runner).second, runner + " works at two sites");
    CheckAutomation(*site, runner);
  }
}

void CheckGear() {
  // Gear id to the runner who wears it, built from the runners' side and then compared with what
  // the items say.
  std::map<std::string, std::string> wearers;
  for (const auto& runner : RunnersManager::Instance->UserRunners) {
    for (const auto& id : {runner->HeadId, runner->LHandId, runner->RHandId, runner->BootsId}) {
      if (!id || id->empty()) continue;
      Require(bool(GearManager::Instance->FindGear(*id)), runner->RunnerName + " wears gear that is gone");
      // `emplace` keeps the first wearer and reports false for a second. That also catches one
      // item in two slots of the same runner.
      Require(wearers.emplace(*id, runner->RunnerName).second, *id + " is worn twice");
    }
  }
  // This covers both directions. For an item that no runner wears, the lookup yields an empty
  // name, so an item that still claims a wearer fails just as one that names the wrong runner
  // does.
  for (const auto& item : GearManager::Instance->GetAllGearItemsForSlot(GearSlot::All))
    Require(GearManager::WearerOf(*item) == wearers[item->Id], item->Name + " and its wearer disagree");
}

void ExpectWorkingIsland(Session& session, const Arguments&) {
  const auto areControlsShown = [] {
    return ExpeditionDialog::Instance->ExpeditionSiteGridItemsContainer->Alpha() == 1;
  };
  // Has to come first, since the site checks and the final wait both go through this instance.
  Require(bool(ExpeditionDialog::Instance), "There is no island");
  Require(Time::Scale() == 1, "The game's clock stands still");
  Require(IdleSceneBottomDialog::Instance->IsEnabled, "The bottom bar is disabled");
  CheckSites();
  CheckGear();
  Require(session.WaitUntil(areControlsShown, SETTLING_SECONDS), "The sites' controls stay hidden");
}

// What the player has, and what follows from it, leaving out all that time changes. A bonus that was applied
// twice or not taken off shows here, as a launch works all of them out anew.
std::map<std::string, std::string> Standing() {
  // Facts are plain text under a readable name, so two readings can be compared without knowing
  // their kinds, and a complaint can quote them.
  std::map<std::string, std::string> facts;
  const auto record = PlayerManager::Instance->GetPlayerInfoModel("MainGame");
  for (const auto& [currency, amount] : record->Currencies) facts[currency] = std::to_string(amount);
  for (const auto& item : record->Items)
    facts[item->Name + ' ' + item->Id] = fmt::format("{} {}", item->AmountRemaining, ToJson(item->Data));
  const RunnersManager& roster = *RunnersManager::Instance;
  for (const auto& runner : roster.UserRunners) {
    const std::string& name = runner->RunnerName;
    // Four significant digits hide the tiny differences that floating-point sums may show when
    // worked out anew: 1234.56 and 1234.61 both read 1235.
    facts[name] = fmt::format("level {}, tier {}, speed {:.4g}, health {:.4g}, power {:.4g}", runner->Level,
                              runner->Tier, roster.GetSpeed(name), roster.GetHp(name), roster.GetPower(name));
  }
  const AdMultiplierManager& ads = *AdMultiplierManager::Instance;
  for (const auto& site : ExpeditionsManager::Instance->GetExpeditionSiteModels()) {
    const std::string& name = site->Generator;
    facts[name] = fmt::format("level {}, worked by {}", GeneratorManager::Instance->GetGeneratorAmount(name),
                              ExpeditionSitesManager::Instance->GetRunnerAssigned(name));
    // The state of the bonus is part of the name, so a rate with it is not held against one
    // without. If it ends between two readings, "with" is missing from the second, and
    // RelaunchUnchanged passes over it by the ending "bonus".
    facts[fmt::format("{}'s rate {} the video bonus", name, ads.IsAdBonusActive() ? "with" : "without")] =
        fmt::format("{:.4g}", ExpeditionDialog::Instance->GetSite(name)->GetCoinsPerSecond());
  }
  return facts;
}

// Compares two readings of Standing around a relaunch. The second one needs the island's dialog,
// so the script waits for the rate to show and the loading screen to go before it is taken.
void RelaunchUnchanged(Session& session, const Arguments&) {
  const auto before = Standing();
  session.Run("relaunch\nuntil visible ExpeditionDialog/Rate 30\nuntil gone LoadingScreen/Background");
  const auto after = Standing();
  // Only earlier facts are looked up, so something gained in the relaunch passes, while a loss or
  // a change throws.
  for (const auto& [name, fact] : before) {
    const auto found = after.find(name);
    // The video bonus may have run out meanwhile.
    if (found == after.end() && name.ends_with("bonus")) continue;
    Require(found != after.end(), name + " is lost");
    Require(found->second == fact, fmt::format("{} was {} and is {}", name, fact, found->second));
  }
}

}  // namespace

REGISTER_SCRIPT_COMMAND("expect working",
                        ": the island runs and takes touches, and sites, runners and gear agree",
                        ExpectWorkingIsland);
REGISTER_SCRIPT_COMMAND("relaunch unchanged",
                        ": from the island; belongings, stats and rates must outlast it", RelaunchUnchanged);

}  // namespace Tools

/*
 * Turns game events into raised and cleared dot ids. A check works out from scratch the full list
 * of ids that should be up for its subject, and Replace swaps that list for the one the check
 * raised before. Newly unlocked runners are the exception: their runner and site pairs pile up in
 * _unlockedRunnersNotification until the site is closed, gets a runner, or a soft reset comes.
 * Apart from the shop check, event handlers do nothing until CheckInitialNotifications has set
 * _canCheck.
 */
#include "game/liveops/notifications/zund_in_game_notifications_manager.h"

#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/sites/expedition_site_dialog.h"
#include "game/liveops/shop/zund_shop_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/player/player_events.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/reset/soft_reset_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/progression/tasks/tasks_manager.h"

namespace Zund {

namespace {

using Self = ZundInGameNotificationsManager;
using Ids = std::vector<std::string>;

constexpr int FIRST_EXPEDITION_WITH_MAP_DOT = 2;

const GeneratorStates& Sites() { return IdleUserManager::Instance->GetAllGeneratorsFromUser(); }

// Pairs the site's id with the tab's, so the tab is raised as often as its sites: two unlockable
// sites put the tab's id in the list twice.
void AddSiteIds(Ids& ids, const std::string& site, const char* suffix) {
  ids.insert(ids.end(), {Self::IdOf(site, suffix), Self::EXPEDITION_TAB_NOTIFICATION});
}

// Raises three levels at once: the specific dot, the runner's general one and the tab's. All three
// go into the same list and are therefore cleared together.
void AddRunnerIds(Ids& ids, const std::string& runner, const char* suffix) {
  ids.insert(ids.end(), {Self::IdOf(runner, suffix), Self::IdOf(runner, Self::RUNNER_NOTIFICATION),
                         Self::RUNNERS_TAB_NOTIFICATION});
}

// Used both to show and to clear, which keeps the two matched id for id.
Ids NewRunnerIds(const std::string& runner, const std::string& site) {
  return {Self::EXPEDITION_TAB_NOTIFICATION, Self::IdOf(site, Self::SITE_NOTIFICATION),
          Self::IdOf(runner, Self::SITE_RUNNER_NOTIFICATION)};
}

// The player's runners of the site's type, of that level or more, who work nowhere.
int CountFreeRunners(const std::string& site, int leastLevel) {
  const RunnersManager& roster = *RunnersManager::Instance;
  // The cast relies on site types and runner types sharing their numeric values.
  const auto type = static_cast<RunnerType>(ExpeditionsManager::Instance->GetSiteType(site));
  return static_cast<int>(std::ranges::count_if(roster.UserRunners, [&](const auto& owned) {
    // The level bound is inclusive: with leastLevel 10 a runner of level 10 counts and one of
    // level 9 does not.
    return owned->Level >= leastLevel && roster.GetRunnerType(owned->RunnerName) == type &&
           !ExpeditionSitesManager::Instance->IsRunnerAssigned(owned->RunnerName);
  }));
}

// The site's runner while its level is too low to automate the site; otherwise null.
RunnersManager::Record RunnerBelowAutomation(const std::string& site) {
  const auto runner =
      RunnersManager::Instance->GetRunnerUserModel(ExpeditionSitesManager::Instance->GetRunnerAssigned(site));
  // With an automation level of 10, a runner of level 9 is returned, while one of level 10 gives
  // null, as does a site without a runner model.
  const bool isBelow = runner && runner->Level < ExpeditionsManager::Instance->GetSiteAutomationLevel(site);
  return isBelow ? runner : nullptr;
}

// Tells whether the soft currency covers the whole climb to targetLevel, not just the next level.
bool CanAffordLevel(const RunnerUserModel& runner, int targetLevel) {
  const auto definition = RunnersManager::Instance->GetRunnerModel(runner.RunnerName);
  const RunnerTier* tier =
      RunnersManager::Instance->GetRunnerRarity(definition->Rarity)->FindTier(runner.Tier);
  // A target above the current tier's MaxLevel can't be reached by levelling alone, so no amount
  // of currency makes it affordable.
  if (!tier || targetLevel > tier->MaxLevel) return false;

  int price = 0;
  // LevelUpPrice takes the level being left: going from 3 to 5 adds the prices for 3 and 4. A
  // runner already at the target costs 0.
  for (int level = runner.Level; level < targetLevel; ++level) price += definition->LevelUpPrice(level);
  return CurrencyCost("soft", price).HasEnough();
}

}  // namespace

REGISTER_TYPE(ZundInGameNotificationsManager);

std::string ZundInGameNotificationsManager::IdOf(std::string_view siteOrRunner, std::string_view suffix) {
  return fmt::format("{}_{}", siteOrRunner, suffix);
}

void ZundInGameNotificationsManager::OnEnable() {
  InGameNotificationManager::OnEnable();
  // Subscribes a list of checks to one event, run in the order given. The member pointers are
  // captured by copy because the listener outlives this call.
  const auto follow = [this](auto& event, auto... checks) {
    ListenWhileEnabled(event, [=, this] {
      if (_canCheck) ((this->*checks)(), ...);
    });
  };
  follow(ExpeditionsManager::OnChallengeCompleted, &Self::CheckMapTab);
  follow(ExpeditionsManager::OnExpeditionCompleted, &Self::CheckMapTab, &Self::CheckLevelUps);
  follow(TasksManager::OnActiveTasksChanged, &Self::CheckMapTab);
  follow(ResourceManager::OnResourceBalanceChanged, &Self::CheckUnlockSites);
  follow(GeneratorManager::OnGeneratorFirstPurchase, &Self::CheckUnlockSites, &Self::CheckAssignRunners);
  follow(RunnersManager::OnTierUp, &Self::CheckAssignRunners, &Self::CheckAutomateSites, &Self::CheckTierUps);
  follow(RunnersManager::OnLevelUp, &Self::CheckAutomateSites, &Self::CheckLevelUps);
  follow(PlayerManager::OnItemsAdded, &Self::CheckAssignRunners, &Self::CheckTierUps);
  follow(SoftResetManager::OnSoftReset, &Self::ClearSiteAndRunnerNotifications);

  // Kept apart from follow because it needs the event's argument: changes to other currencies
  // can't affect the price of a level.
  ListenWhileEnabled(PlayerEvents::OnCurrencyBalanceChanged, [this](const std::string& currency) {
    if (_canCheck && currency == "soft") CheckLevelUps();
  });
  ListenWhileEnabled(ExpeditionSitesManager::OnRunnerAssigned, &Self::RunnerAssigned);
  ListenWhileEnabled(ExpeditionSiteDialog::OnClose, &Self::SiteClosed);
  ListenWhileEnabled(RunnersManager::OnUnlockRunner, &Self::RunnerUnlocked);
  ListenWhileEnabled(ShopManager::OnShopRefreshed, &Self::CheckShopTab);
}

void ZundInGameNotificationsManager::CheckInitialNotifications() {
  // Lets the event handlers work from now on; the checks below then catch up on changes that came
  // while they were ignored.
  _canCheck = true;
  CheckMapTab();
  CheckUnlockSites();
  CheckAssignRunners();
  CheckAutomateSites();
  CheckTierUps();
  CheckLevelUps();
}

void ZundInGameNotificationsManager::RunnerAssigned(const std::string&, const std::string& site) {
  if (!_canCheck) return;
  CheckAutomateSites();
  // An assignment is treated like closing the site, so the site's pending new runners are cleared
  // at once.
  SiteClosed(site);
}

void ZundInGameNotificationsManager::SiteClosed(const std::string& site) {
  if (!_canCheck) return;
  CheckAssignRunners();
  CheckLevelUps();
  ClearNewRunners(site);
}

// Raises one set of ids for each owned site of the runner's speciality and remembers the pair, so
// that ClearNewRunners can undo it later. Two matching sites give six ids, the tab's among them
// twice.
void ZundInGameNotificationsManager::RunnerUnlocked(const std::string& runner) {
  if (!_canCheck) return;
  CheckAssignRunners();

  const int specialty = RunnersManager::Instance->GetRunnerSpeciality(runner);
  for (const auto& [site, state] : Sites()) {
    if (state->Amount <= 0 || ExpeditionsManager::Instance->GetSiteSpeciality(site) != specialty) continue;
    for (const std::string& id : NewRunnerIds(runner, site)) ShowNotification(id);
    _unlockedRunnersNotification.push_back({runner, site});
  }
}

void ZundInGameNotificationsManager::ClearNewRunners(const std::string& site) {
  // Empties the list first, then puts back the pairs of other sites. From (A, mine), (B, farm),
  // clearing "mine" drops A's ids and leaves (B, farm).
  for (NewRunner& pair : std::exchange(_unlockedRunnersNotification, {})) {
    if (pair.Site != site) {
      _unlockedRunnersNotification.push_back(std::move(pair));
      continue;
    }
    for (const std::string& id : NewRunnerIds(pair.Runner, site)) ClearNotification(id);
  }
}

void ZundInGameNotificationsManager::ClearSiteAndRunnerNotifications() {
  // The map and shop lists are not in this set, so their dots stay as they are.
  for (Raised* raised : {&_unlockSiteNotifications, &_assignRunnerNotifications, &_automateSiteNotifications,
                         &_tierUpRunnersNotification, &_levelUpRunnersNotification}) {
    Replace(*raised, {});
  }
  // Loops over a copy because ClearNewRunners rewrites the member list. A site that occurs twice
  // is emptied on its first turn, and its second turn finds nothing.
  for (const NewRunner& pair : std::vector(_unlockedRunnersNotification)) ClearNewRunners(pair.Site);
}

void ZundInGameNotificationsManager::CheckMapTab() {
  const ExpeditionsManager& expeditions = *ExpeditionsManager::Instance;
  // Expeditions numbered below 2 get no map dot, even when ready to complete.
  const bool canComplete = expeditions.CurrentExpedition >= FIRST_EXPEDITION_WITH_MAP_DOT &&
                           expeditions.IsExpeditionReadyToComplete(expeditions.CurrentExpedition);
  Replace(_mapTabNotification, canComplete ? Ids{MAP_TAB_NOTIFICATION} : Ids{});
}

void ZundInGameNotificationsManager::CheckShopTab() {
  const auto chest = ShopManager::Instance->GetShopItemModel(ZundShopManager::FREE_CHEST);
  // A chest without a timer counts as not ready, which clears the dot.
  const bool isReady = chest && chest->Timer && chest->Timer->GetRemainingTime(chest->Id) <= 0;
  Replace(_shopTabNotification, isReady ? Ids{SHOP_TAB_NOTIFICATION} : Ids{});
}

void ZundInGameNotificationsManager::CheckUnlockSites() {
  Ids ids;
  for (const auto& [site, state] : Sites()) {
    // An Amount of 0 marks a site not yet bought. It must also have an unlock cost that the player
    // can pay and pass the manager's own unlock rule.
    if (state->Amount != 0) continue;
    const auto generator = GeneratorManager::Instance->GetGeneratorByName(site);
    if (!generator || !generator->UnlockCost || !generator->UnlockCost->HasEnough()) continue;
    if (ExpeditionSitesManager::Instance->IsSiteUnlockable(site))
      AddSiteIds(ids, site, UNLOCK_SITE_NOTIFICATION);
  }
  Replace(_unlockSiteNotifications, std::move(ids));
}

void ZundInGameNotificationsManager::CheckAssignRunners() {
  Ids ids;
  for (const auto& [site, state] : Sites()) {
    // Looks at owned sites that are not staffed. The level bound of 0 below lets in free runners
    // of the lowest levels too.
    if (state->Amount <= 0 || ExpeditionSitesManager::IsStaffed(*state)) continue;
    // Once for each runner who could go there.
    for (int i = CountFreeRunners(site, 0); i > 0; --i) AddSiteIds(ids, site, SITE_NOTIFICATION);
  }
  Replace(_assignRunnerNotifications, std::move(ids));
}

void ZundInGameNotificationsManager::CheckAutomateSites() {
  Ids ids;
  for (const auto& [site, state] : Sites()) {
    // Raises a site whose runner is too weak to automate it when free runners could do so at once.
    // If it automates at 10, its runner has 8 and the free ones have 9, 10 and 12, the site is
    // raised twice.
    if (!RunnerBelowAutomation(site)) continue;
    const int automationLevel = ExpeditionsManager::Instance->GetSiteAutomationLevel(site);
    for (int i = CountFreeRunners(site, automationLevel); i > 0; --i)
      AddSiteIds(ids, site, SITE_NOTIFICATION);
  }
  Replace(_automateSiteNotifications, std::move(ids));
}

void ZundInGameNotificationsManager::CheckTierUps() {
  Ids ids;
  for (const auto& runner : RunnersManager::Instance->UserRunners) {
    // A runner without a tier-up cost is passed over.
    const auto price = RunnersManager::Instance->GetTierUpCost(runner->RunnerName);
    if (price && price->HasEnough()) AddRunnerIds(ids, runner->RunnerName, TIER_UP_NOTIFICATION);
  }
  Replace(_tierUpRunnersNotification, std::move(ids));
}

void ZundInGameNotificationsManager::CheckLevelUps() {
  Ids ids;
  for (const auto& [site, state] : Sites()) {
    const auto runner = RunnerBelowAutomation(site);
    // Considers runners assigned to a site, and raises a dot when the full way to that site's
    // automation level can be paid. Each one is compared with the whole balance, regardless of the
    // others.
    if (runner && CanAffordLevel(*runner, ExpeditionsManager::Instance->GetSiteAutomationLevel(site))) {
      AddRunnerIds(ids, runner->RunnerName, LEVEL_UP_NOTIFICATION);
    }
  }
  Replace(_levelUpRunnersNotification, std::move(ids));
}

void ZundInGameNotificationsManager::Replace(Raised& raised, Raised now) {
  // Order and repeats count in this comparison, so a change from one free runner to two still goes
  // through. Equal lists leave the dots untouched.
  if (now == raised) return;
  for (const std::string& id : now) ShowNotification(id);
  // The member takes the new list before the old ids are cleared. Going from {a, b} to {b, c}
  // shows b and c, then clears a and b, so b keeps one raise.
  for (const std::string& id : std::exchange(raised, std::move(now))) ClearNotification(id);
}

}  // namespace Zund

// A scene component for each kind of task, which follows the events that advance it. A kind that measures
// the game is advanced by 0.
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/liveops/welcomeback/welcome_back_manager.h"
#include "game/progression/tasks/task_types.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/player/player_events.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/progression/tasks/task_listener.h"

namespace Zund {

// Each listener here overrides OnEnable, so it has to call the base version itself before adding
// its own subscriptions; the override would otherwise replace it. The assignment event serves only
// as a cue: nothing about the runner is passed on.
class AssignRunnerTaskListener final : public ITaskListener<AssignRunnerTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    ListenWhileEnabled(ExpeditionSitesManager::OnRunnerAssigned, [this] { Advance(0); });
  }
};

class GetAllSitesLevelTaskListener final : public ITaskListener<GetAllSitesLevelTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    ListenWhileEnabled(GeneratorManager::OnPurchasedGenerator,
                       &GetAllSitesLevelTaskListener::PurchasedGenerator);
  }

  void PurchasedGenerator(const std::string& /*site*/, int quantity) {
    // The site's name is ignored, so a purchase on any site counts, and by its size: buying 10
    // levels at once advances by 10, not by 1. Quantities of 0 or less are dropped.
    if (quantity > 0) Advance(quantity);
  }
};

class GetCurrencyTaskListener final : public ITaskListener<GetCurrencyTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    ListenWhileEnabled(PlayerEvents::OnCurrencyBalanceChanged, &GetCurrencyTaskListener::CurrencyChanged);
    // This event names no currency and no amount, so it can't go through CurrencyChanged. The
    // advance by 0 has the task look at its state again.
    ListenWhileEnabled(WelcomeBackManager::OnOfflineGenerationProcessed, [this] { Advance(0); });
  }

  void CurrencyChanged(const std::string& currency, int change) {
    // The change keeps its sign: unlike ResourceChanged below, this passes negative changes on as
    // well. The key of the currency is matched against the one that the task asks for.
    AdvanceWhere(&GetCurrencyTaskModel::CurrencyKey, currency, change);
  }
};

class GetGearItemsTaskListener final : public ITaskListener<GetGearItemsTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    // Counts events, one for each new item, whichever item it is.
    ListenWhileEnabled(GearManager::OnNewGearItem, [this] { Advance(1); });
  }
};

class GetMissionsProgressTaskListener final : public ITaskListener<GetMissionsProgressTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    // Challenges completed in earlier sessions raise no event in this one, so progress is also
    // looked at once everything has loaded.
    ListenWhileEnabled(DependencyManager::OnEverythingLoaded, [this] { Advance(0); });
    ListenWhileEnabled(ExpeditionsManager::OnChallengeCompleted, [this] { Advance(0); });
  }
};

class GetResourcePerSecondTaskListener final : public ITaskListener<GetResourcePerSecondTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    // The rate has several sources, and each gets its own subscription. A new source that raises
    // none of these events needs one here too, or the task would show an old rate until another
    // event came.
    ListenWhileEnabled(GeneratorManager::OnPurchasedGenerator,
                       &GetResourcePerSecondTaskListener::GeneratorLeveledUp);
    ListenWhileEnabled(ExpeditionSitesManager::OnRunnerAssigned, [this] { Advance(0); });
    // Runners, gear, artifacts, families and adverts change the rate through modifiers, with no site
    // levelled: the task measures again, as the island's counter does.
    ListenWhileEnabled(GameplayModifiersManager::OnGameplayModifiersApplied, [this] { Advance(0); });
    // Removal counts as much as application, since the rate can also change when a modifier ends.
    ListenWhileEnabled(GameplayModifiersManager::OnGameplayModifiersRemoved, [this] { Advance(0); });
  }

  void GeneratorLeveledUp(const std::string& /*site*/, int quantity) {
    // The quantity only tells whether something was bought. It isn't added, because the task's
    // progress is a rate and not a number of levels.
    if (quantity > 0) Advance(0);
  }
};

class GetResourceTaskListener final : public ITaskListener<GetResourceTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    ListenWhileEnabled(ResourceManager::OnResourceBalanceChanged, &GetResourceTaskListener::ResourceChanged);
  }

  void ResourceChanged(const std::string& resource, double change) {
    // Only gains are passed on, so spending takes nothing away: after +80 and then -50, the
    // listener has advanced by 80.
    if (change > 0) AdvanceWhere(&GetResourceTaskModel::ResourceKey, resource, change);
  }
};

class GetSiteLeveledTaskListener final : public ITaskListener<GetSiteLeveledTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    ListenWhileEnabled(GeneratorManager::OnPurchasedGenerator,
                       &GetSiteLeveledTaskListener::PurchasedGenerator);
  }

  void PurchasedGenerator(const std::string& site, int quantity) {
    // The site bought is compared with the Site of the task, so levels bought on another site
    // don't count towards it.
    if (quantity > 0) AdvanceWhere(&GetSiteLeveledTaskModel::Site, site, quantity);
  }
};

class GetSiteUnlockedTaskListener final : public ITaskListener<GetSiteUnlockedTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    ListenWhileEnabled(GeneratorManager::OnPurchasedGenerator,
                       &GetSiteUnlockedTaskListener::PurchasedGenerator);
    // Purchases made before this session raise no event now, so sites already owned are looked up
    // after loading. It has to wait for that event, as UpdateProgress reads the user's generators.
    ListenWhileEnabled(DependencyManager::OnEverythingLoaded, &GetSiteUnlockedTaskListener::UpdateProgress);
  }

  void PurchasedGenerator(const std::string& site, int quantity) {
    if (quantity > 0) AdvanceWhere(&GetSiteUnlockedTaskModel::Site, site, quantity);
  }

  void UpdateProgress() {
    // Without a task of this kind there is nothing to advance, and the walk over all generators is
    // spared.
    if (_tasks.empty()) return;
    for (const auto& [name, site] : GeneratorStates(IdleUserManager::Instance->GetAllGeneratorsFromUser())) {
      // Replays the site as a purchase of 1, through the same handler as a live one, so the match
      // by site stays in one place.
      if (site->Amount == 1) PurchasedGenerator(name, 1);
    }
  }
};

class GetSomeSitesLeveledTaskListener final : public ITaskListener<GetSomeSitesLeveledTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    ListenWhileEnabled(GeneratorManager::OnPurchasedGenerator,
                       &GetSomeSitesLeveledTaskListener::PurchasedGenerator);
  }

  void PurchasedGenerator(const std::string& /*site*/, int quantity) {
    // Levels on different sites add up: 2 on one and 3 on another advance by 5 in all.
    if (quantity > 0) Advance(quantity);
  }
};

class LevelUpRunnerTaskListener final : public ITaskListener<LevelUpRunnerTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    ListenWhileEnabled(RunnersManager::OnLevelUp, &LevelUpRunnerTaskListener::RunnerLevelUp);
  }

  // The runner picks the tasks concerned, and the 0 leaves the amount to the task's own measure.
  // An advance by 1 would count events instead.
  void RunnerLevelUp(const std::string& runner) { AdvanceWhere(&LevelUpRunnerTaskModel::Runner, runner, 0); }
};

class LevelUpRunnersSomeTimesTaskListener final : public ITaskListener<LevelUpRunnersSomeTimesTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    // The runner that the event carries is dropped: each level-up counts as 1, so three for one
    // runner count the same as one for each of three runners.
    ListenWhileEnabled(RunnersManager::OnLevelUp, [this] { Advance(1); });
  }
};

class LevelUpSomeRunnersTaskListener final : public ITaskListener<LevelUpSomeRunnersTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    // The same event as for the kind above, but as a cue to measure again, since here the number
    // of level-ups says nothing about how many runners qualify.
    ListenWhileEnabled(RunnersManager::OnLevelUp, [this] { Advance(0); });
  }
};

class TierUpRunnerTaskListener final : public ITaskListener<TierUpRunnerTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    ListenWhileEnabled(RunnersManager::OnTierUp, &TierUpRunnerTaskListener::RunnerTierUp);
  }

  // Works as RunnerLevelUp does, for tiers: filtered by runner, then measured.
  void RunnerTierUp(const std::string& runner) { AdvanceWhere(&TierUpRunnerTaskModel::Runner, runner, 0); }
};

class UpgradeGearTaskListener final : public ITaskListener<UpgradeGearTaskModel> {
  void OnEnable() override {
    ITaskListener::OnEnable();
    // One for each upgrade, whichever piece of gear it is.
    ListenWhileEnabled(GearManager::OnGearUpgraded, [this] { Advance(1); });
  }
};

// Nothing else in this file refers to the listeners by name, so a new one needs a line of its own
// here.
REGISTER_TYPE(AssignRunnerTaskListener);
REGISTER_TYPE(GetAllSitesLevelTaskListener);
REGISTER_TYPE(GetCurrencyTaskListener);
REGISTER_TYPE(GetGearItemsTaskListener);
REGISTER_TYPE(GetMissionsProgressTaskListener);
REGISTER_TYPE(GetResourcePerSecondTaskListener);
REGISTER_TYPE(GetResourceTaskListener);
REGISTER_TYPE(GetSiteLeveledTaskListener);
REGISTER_TYPE(GetSiteUnlockedTaskListener);
REGISTER_TYPE(GetSomeSitesLeveledTaskListener);
REGISTER_TYPE(LevelUpRunnerTaskListener);
REGISTER_TYPE(LevelUpRunnersSomeTimesTaskListener);
REGISTER_TYPE(LevelUpSomeRunnersTaskListener);
REGISTER_TYPE(TierUpRunnerTaskListener);
REGISTER_TYPE(UpgradeGearTaskListener);

}  // namespace Zund

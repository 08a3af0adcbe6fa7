/*
 * Advances the expedition's sites and pays their output as points, in small steps while the game
 * runs and in one or two large ones after an absence. CalculateProduction makes one pass over the
 * sites, with CanAdvance and PayOut as this game's rules for it. ProcessOffline measures and caps
 * the absence, and CatchUp splits it where the ad bonus ran out. Going to the background saves the
 * user and takes the bonus modifier off; coming back catches up, restarts the tick and may show
 * the welcome-back panel.
 */
#include "game/idle/zund_resource_generation_manager.h"

#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/liveops/ads/ad_multiplier_manager.h"
#include "game/liveops/welcomeback/welcome_back_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/scene_loader.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"

namespace Zund {

namespace {

// The popup belongs over the island, and never interrupts a run or a reward.
void WelcomeBack() {
  // A scene that is still loading shows it on arrival.
  if (SceneLoader::Instance && !SceneLoader::Instance->IsLoaded) return;
  const Ref<WelcomeBackManager> welcome = WelcomeBackManager::Instance;
  if (!welcome || !welcome->HasToShowWelcomeBack() ||
      !AllPanelsManager::Instance->ThereAreNoMainPanelActive())
    return;

  const Action show = welcome->Guard([welcome] { welcome->ShowPanel(true); });
  const auto top = AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::MAIN)->GetActivePanel();
  // Over the expedition panel the popup can show at once; otherwise the expedition is opened first
  // and given the popup as its callback.
  if (top && top->Config.PanelName == ExpeditionDialog::PANEL) return show();
  IdleSceneBottomDialog::Instance->ShowExpedition(show);
}

}  // namespace

REGISTER_TYPE(ZundResourceGenerationManager);

const TextMap<double>& ZundResourceGenerationManager::CalculateProduction(float deltaTime) {
  const GeneratorStates& sites = IdleUserManager::Instance->GetAllGeneratorsFromUser();
  // The entries are kept from pass to pass, so that a frame allocates nothing.
  const auto sameName = [](const auto& entry, const auto& site) { return entry.first == site.first; };
  // This form of std::equal also compares lengths, so a site added or removed clears the old
  // entries too.
  if (!std::equal(_passResult.begin(), _passResult.end(), sites.begin(), sites.end(), sameName)) {
    _passResult.clear();
  }

  _nextGenerationPerSecond = 0;
  double paid = 0;
  // By position, since a listener may change the sites.
  for (size_t i = 0; i < sites.size(); ++i) {
    const auto generator = GeneratorManager::Instance->GetGeneratorByName(sites.begin()[i].first);
    if (!generator) continue;
    // A copy of the pointer, which keeps the state alive if a listener removes the site while it
    // advances.
    const auto state = sites.begin()[i].second;
    const double before = state->Generated;
    paid += Advance(*generator, *state, deltaTime);
    _passResult[generator->Name] = state->Generated - before;
  }
  // Published after the last site, so code that runs during the pass reads the previous total and
  // not a partial one.
  _generationPerSecond = _nextGenerationPerSecond;

  // One event carries the sum of all payouts in the pass, and a pass that pays nothing raises
  // none.
  if (paid > 0) ResourceManager::OnResourceBalanceChanged.Raise(ResourceManager::POINTS, paid);
  return _passResult;
}

bool ZundResourceGenerationManager::CanAdvance(const GeneratorUserModel& state) const {
  return ExpeditionSitesManager::IsStaffed(state);
}

void ZundResourceGenerationManager::PayOut(const GeneratorItemModel&, double amount) {
  ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, amount, false);
}

void ZundResourceGenerationManager::ProcessOffline() {
  const int64_t lastIdle = LastIdleTime();
  const auto cap = static_cast<int64_t>(RunnersManager::Instance->MaxOfflineResourceGenerationTime());
  // With a cap of 7200, an absence of 10000 seconds counts as 7200. A last idle time later than
  // the server's counts as 0.
  const int64_t elapsed = std::clamp<int64_t>(TimeHelper::GetTimeInServer() - lastIdle, 0, cap);
  TextMap<double> produced;
  // Without a recorded time nothing is produced, yet the event below is still raised, with an
  // empty map.
  if (lastIdle != 0) {
    PayPendingCollections();
    produced = CatchUp(lastIdle, elapsed);
    if (WelcomeBackManager::Instance) WelcomeBackManager::Instance->ProcessOffline(produced, elapsed);
  }
  OnProcessOfflineFinished.Raise(produced, elapsed);
}

TextMap<double> ZundResourceGenerationManager::CatchUp(int64_t lastIdle, int64_t elapsed) {
  const Ref<AdMultiplierManager> ads = AdMultiplierManager::Instance;
  if (!ads || ads->GetAmountStackedAds() <= 0) return CalculateProduction(static_cast<float>(elapsed));
  if (ads->IsAdBonusActive()) return ProduceWithAdBonus(elapsed);

  // If the player left at 1000, was away for 600 seconds and the bonus ended at 1200, then 200
  // seconds count with the bonus and 400 without. A bonus that ended before 1000 gives 0.
  const int64_t withBonus = std::clamp<int64_t>(ads->GetBonusExpirationTime() - lastIdle, 0, elapsed);
  TextMap<double> produced = ProduceWithAdBonus(withBonus);
  ProduceInto(produced, elapsed - withBonus);
  return produced;
}

// The bonus's modifier is off while the player is away, so its share is added afterwards.
TextMap<double> ZundResourceGenerationManager::ProduceWithAdBonus(int64_t seconds) {
  // A copy, because CalculateProduction returns a map that its next pass overwrites, and CatchUp
  // may need a second pass.
  TextMap<double> produced = CalculateProduction(static_cast<float>(seconds));
  const double multiplier = AdMultiplierManager::Instance->GetAdBonusMultiplier();
  for (auto& [site, amount] : produced) {
    // With a multiplier of 2, a site that produced 100 gets another 100 here, and the map then
    // reports 200.
    IdleUserManager::Instance->GetGeneratorFromUser(site)->Generated += amount * multiplier - amount;
    amount *= multiplier;
  }
  return produced;
}

void ZundResourceGenerationManager::OnApplicationPause(bool paused) {
  if (!IsLoaded) return;
  if (!paused) return ReactivateApp();
  IdleUserManager::Instance->PersistUser(false);
  // Were the modifier still on during the catch-up, the bonus would count twice: in
  // CalculateProduction and again in ProduceWithAdBonus.
  if (AdMultiplierManager::Instance) AdMultiplierManager::Instance->RemoveAdBonusModifier();
}

void ZundResourceGenerationManager::ReactivateApp() {
  // Has to come before WelcomeBack, since it gives WelcomeBackManager the amounts produced during
  // the absence.
  ProcessOffline();
  RestartTick();
  WelcomeBack();
}

}  // namespace Zund

/*
 * Runs the on-screen item of one site, which floats over its 3D building and shows its runner,
 * cost, production and lock. PopulateGridItem binds a site model and a building to it, and Unbind
 * lets go of both. In between, game events lead to Refresh or to narrower updates, while
 * OnLateUpdate keeps the item over the building. The buttons' actions change the game through the
 * managers, then bring the item and the building into line. Most entry points test HasLiveState
 * first, because events can arrive while no site is bound.
 */
#include "game/expeditions/sites/expedition_site_grid_item.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/expeditions/camera/camera_center.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/expeditions/sites/expedition_site_building.h"
#include "game/runners/character/runner.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runs/race/run_controller.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/help/tooltip_controller.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/generators/resource_generation_manager.h"
#include "sdk/idle/modifiers/generator_multipliers.h"
#include "sdk/idle/resources/resource_cost.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_model.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

// Measured in the world, upwards from the building's foot, and not on the screen like the two
// heights below.
constexpr float PRODUCTION_HEIGHT = 2.5f;
constexpr float UNLOCKABLE_Y = 70;
constexpr float LOCKED_Y = -20;
constexpr float RUNNER_SCALE = 1.2f;
constexpr float RUNNER_YAW = 120;
constexpr int RUNNER_LAYER = 9;
constexpr float MUSIC_FADE_SECONDS = 3;
constexpr float TOOLTIP_WIDTH = 520;
constexpr char CLICK_SOUND[] = "button_click_ui";
constexpr float TOOLTIP_SECONDS = 4;
// Below the padlock's pill, so that it covers none of the building that it tells of.
constexpr Vec2 TOOLTIP_OFFSET{0, -50};

GeneratorManager& Generators() { return *GeneratorManager::Instance; }

// The tag puts the resource's icon in line with the amount, so the label needs no separate image.
// A key of "coins" would name the sprite icons_coins.
std::string PriceText(const ResourceCost& price) {
  return fmt::format("<sprite name=\"icons_{}\"> {}", price.ResourceKey,
                     FormatHelper::FormatNumber(price.Amount, "Idle"));
}

// Nothing beyond the last rank, and for a rank that does something else.
std::optional<double> MultiplierOfRank(const GeneratorItemModel& site, int rank) {
  // Ranks are counted from 0 here: a site with 3 of them answers for 0 to 2, and 3 gives nothing.
  // The caller must not pass a negative rank.
  if (rank >= Count(site.Ranks)) return std::nullopt;
  // The cast gives null both for a rank without a modifier and for one of another kind.
  const auto* bonus = dynamic_cast<const SpecificGeneratorBonusMultiplier*>(site.Ranks[rank].Modifier.get());
  return bonus ? std::optional(bonus->Multiplier) : std::nullopt;
}

}  // namespace

REGISTER_TYPE(ExpeditionSiteGridItem);

void ExpeditionSiteGridItem::Describe(Fields<ExpeditionSiteGridItem>& fields) {
  using Self = ExpeditionSiteGridItem;
  // DefaultRunnerIcon, Level, ButtonSeparator, GeneratedAmount and LockedBuilding may be unset,
  // and the code below tests them before use. The required references are used without a test.
  fields.Base<GeneratorGridItem>()
      .Required("Content", &Self::Content)
      .Required("RunnerBubble", &Self::RunnerBubble)
      .Required("RunnerIcon", &Self::RunnerIcon)
      .Optional("DefaultRunnerIcon", &Self::DefaultRunnerIcon)
      .Optional("Level", &Self::Level)
      .Required("RankUpContainer", &Self::RankUpContainer)
      .Required("CostLabel", &Self::CostLabel)
      .Optional("ButtonSeparator", &Self::ButtonSeparator)
      .Optional("BuyButtonActiveColor", &Self::BuyButtonActiveColor)
      .Optional("BuyButtonDeactiveColor", &Self::BuyButtonDeactiveColor)
      .Required("RankUp", &Self::RankUp)
      .Required("NewMultiplier", &Self::NewMultiplier)
      .Required("MaxLevelContanier", &Self::MaxLevelContanier)
      .Required("MaxLevelRadial", &Self::MaxLevelRadial)
      .Required("MaxLevelBuildingName", &Self::MaxLevelBuildingName)
      .Required("GenerationContainer", &Self::GenerationContainer)
      .Required("GenerationFIll", &Self::GenerationFIll)
      .Required("GeneratedResources", &Self::GeneratedResources)
      .Optional("GeneratedAmount", &Self::GeneratedAmount)
      .Required("ShowGeneratedParticles", &Self::ShowGeneratedParticles)
      .Required("CollectParticles", &Self::CollectParticles)
      .Required("CollectButtonAnimator", &Self::CollectButtonAnimator)
      .Optional("CollectButtonShakeAnimationFrecuency", &Self::CollectButtonShakeAnimationFrecuency)
      .Required("UnlockContainer", &Self::UnlockContainer)
      .Required("UnlockButtonsContainer", &Self::UnlockButtonsContainer)
      .Required("LockedLabelContainer", &Self::LockedLabelContainer)
      .Optional("LockedBuilding", &Self::LockedBuilding)
      .Required("UnlockBuyingButton", &Self::UnlockBuyingButton)
      .Required("UnlockCostLabel", &Self::UnlockCostLabel)
      .Required("UnlockBuyingButtonLabel", &Self::UnlockBuyingButtonLabel)
      .Required("UnlockNameLabel", &Self::UnlockNameLabel)
      .Required("UnlockNameLabel2", &Self::UnlockNameLabel2)
      .Required("UnlockButtonNameLabel", &Self::UnlockButtonNameLabel)
      .Required("UnlockedAnimation", &Self::UnlockedAnimation)
      .Required("BagArrow", &Self::BagArrow)
      .Required("LevelUpArrow", &Self::LevelUpArrow)
      .Optional("NotificationDots", &Self::NotificationDots)
      .Action("UnlockBuying", &Self::UnlockBuying)
      .Action("UnlockRunning", &Self::UnlockRunning)
      .Action("OpenSitePopup", &Self::OpenSitePopup)
      .Action("ShowWhatOpensIt", &Self::ShowWhatOpensIt);
}

void ExpeditionSiteGridItem::OnEnable() {
  GeneratorGridItem::OnEnable();
  // These events carry the name of whichever site changed, so the item has to pick out its own.
  const auto updateOwnBubble = [this](const std::string& site) {
    if (site == SiteName()) UpdateGenerated();
  };
  ListenWhileEnabled(ResourceGenerationManager::OnResourcesReady, updateOwnBubble);
  ListenWhileEnabled(ResourceGenerationManager::OnGeneratorCollected, updateOwnBubble);
  ListenWhileEnabled(ExpeditionSitesManager::OnRunnerAssigned, &ExpeditionSiteGridItem::RunnerAssigned);
  ListenWhileEnabled(GeneratorManager::OnPurchasedGenerator,
                     [this](const std::string& site) { SeeIfShouldRefresh(site); });
  ListenWhileEnabled(GeneratorManager::OnGeneratorFirstPurchase, &ExpeditionSiteGridItem::FirstPurchase);
  ListenWhileEnabled(ExpeditionDialog::OnPurchaseQuantityChanged,
                     &ExpeditionSiteGridItem::PurchaseQuantityChanged);
  // A change of balance can make a purchase possible or impossible, so it refreshes the costs and
  // buttons as well.
  ListenWhileEnabled(ResourceManager::OnResourceBalanceChanged, &ExpeditionSiteGridItem::Refresh);
  ListenWhileEnabled(RunnersManager::OnLevelUp, &ExpeditionSiteGridItem::CheckAutomation);
  ListenWhileEnabled(ExpeditionCameraController::OnExpeditionSceneClicked,
                     &ExpeditionSiteGridItem::SceneTapped);

  // Anything may have changed behind another screen.
  Refresh();
  // CheckAutomation ignores names other than that of its own runner, so passing that name makes it
  // load the ring's picture again.
  if (_runnerModel) CheckAutomation(_runnerModel->RunnerName);
  StartShaking();
}

// Binds the item, or binds it afresh: RunnerAssigned passes in the item's own model and building.
// Both are taken by value, so they stay alive while the members are replaced.
void ExpeditionSiteGridItem::PopulateGridItem(std::shared_ptr<GeneratorItemModel> generatorItemModel,
                                              Ref<ExpeditionSiteBuilding> building) {
  const std::string site = generatorItemModel->Name;
  // Has to happen before ShowRunner, which overwrites _3dRunner; the old figure would otherwise
  // never get back to the pool.
  ReturnRunner3D();
  _maxLevelSpin.Kill();
  // Hiding it lets Refresh call ShowMaxLevel for the new site, as that call is skipped while the
  // container is up.
  MaxLevelContanier->SetActive(false);
  // Set ahead of the calls that fill the item, because Refresh compares the level with it.
  _maxLevel = ExpeditionsManager::Instance->GetSiteMaxLevel(site);
  PopulateGeneratorGridItem(generatorItemModel);
  _buildingAsset = std::move(building);
  _buildingAsset->Initialize(generatorItemModel);

  ShowNames();
  PurchaseQuantityChanged(ExpeditionDialog::Instance->GetPurchaseAmount());
  ShowRunner();
  _buildingAsset->SetVisuals(Generators().GetGeneratorAmount(site));
  FollowTutorials();
  StartShaking();
  for (const Ref<Node>& dot : NotificationDots) dot->SetActive(true);
  // Opens the gate in UpdateProductionProgressBar, which does nothing until the item is completely
  // filled.
  _inited = true;
}

// Undoes PopulateGridItem. The figure goes back to the pool and the tweens stop before the
// references are dropped, so nothing goes on moving for a site that is no longer bound.
void ExpeditionSiteGridItem::Unbind() {
  ResetFollowers();
  ReturnRunner3D();
  for (Tween* tween : {&_newMultiplier, &_unlockedLabel, &_maxLevelSpin}) tween->Kill();
  RankUp->SetActive(false);
  UnlockedAnimation->SetActive(false);
  for (const Ref<Node>& dot : NotificationDots) dot->SetActive(false);
  _generatorModel = nullptr;
  _generatorUserModel = nullptr;
  // Without a building OnLateUpdate returns at once, so the item is no longer moved.
  _buildingAsset = nullptr;
  _runnerModel = nullptr;
  _initialized = _inited = false;
}

void ExpeditionSiteGridItem::FollowTutorials() {
  // Followers need both the site's name and the node of its building, so this waits until both are
  // there.
  if (!_buildingAsset || SiteName().empty()) return;
  for (const auto& follower : GetNode()->GetAllInChildren<CameraCenterSiteFollower>())
    follower->AddCameraCenter(SiteName(), _buildingAsset->GetNode());
}

void ExpeditionSiteGridItem::ResetFollowers() {
  for (const auto& follower : GetNode()->GetAllInChildren<CameraCenterSiteFollower>())
    follower->ResetFollower();
}

void ExpeditionSiteGridItem::ShowNames() {
  // Site number 4 gives a node named Site_4. A name that does not parse leaves the node's name as
  // it was.
  if (const auto site = Zund::SiteName::Parse(SiteName()))
    Content->SetName(fmt::format("Site_{}", site->Number));
  const std::string name = ExpeditionsManager::Instance->GetSiteLocalized(SiteName());
  for (const Ref<Label>& label :
       {NameLabel, UnlockNameLabel, UnlockNameLabel2, UnlockButtonNameLabel, MaxLevelBuildingName}) {
    label->SetText(name);
  }
  UnlockBuyingButtonLabel->SetText("<sprite=14>" + Localization::Get("Run"));
}

void ExpeditionSiteGridItem::ShowRunner() {
  const auto runner = RunnersManager::Instance->GetRunnerModel(
      ExpeditionSitesManager::Instance->GetRunnerAssigned(SiteName()));
  RunnerIcon->SetActive(runner != nullptr);
  if (DefaultRunnerIcon) DefaultRunnerIcon->SetActive(!runner);
  if (!runner) return;
  // Must be set before the last two calls: CheckAutomation compares names with it, and
  // CreateRunner3D takes the figure by its name.
  _runnerModel = runner;
  ZundSpriteManager::Load(RunnerIcon, "Runners", runner->RunnerName + "_icon");
  CheckAutomation(runner->RunnerName);
  CreateRunner3D();
}

// The figure becomes a sibling of the building and not its child, so it does not take on the
// building's own scale or turn. That is why its place is copied from RunnerMarker and its scale
// and yaw are set here.
void ExpeditionSiteGridItem::CreateRunner3D() {
  _3dRunner = MainCanvas::Instance->Pool3D->Take<Runner>(_runnerModel->RunnerName,
                                                         _buildingAsset->GetNode()->Parent());
  Node& figure = *_3dRunner->GetNode();
  figure.SetPosition(_buildingAsset->RunnerMarker->Position());
  figure.SetLocalScale(RUNNER_SCALE);
  figure.SetEuler({0, RUNNER_YAW, 0});
  _3dRunner->SetLayer(RUNNER_LAYER);
  _3dRunner->SetIdleState(true, true);
  _3dRunner->Get<MeshRenderer>()->HasStillShadow = true;
}

void ExpeditionSiteGridItem::ReturnRunner3D() {
  // CreateRunner3D switched this on for a figure that stands still. It is switched off before the
  // figure goes back, since the pool may hand it to a user that moves it.
  if (_3dRunner) _3dRunner->Get<MeshRenderer>()->HasStillShadow = false;
  // The exchange leaves _3dRunner null, so a second call does not return the same figure twice.
  MainCanvas::Instance->Pool3D->PoolObject(std::exchange(_3dRunner, nullptr));
}

// Takes no site name, so a bound item fills itself again whichever site the assignment was for.
void ExpeditionSiteGridItem::RunnerAssigned() {
  if (!HasLiveState()) return;
  PopulateGridItem(_generatorModel, _buildingAsset);
  DisableBagArrow();
}

void ExpeditionSiteGridItem::FirstPurchase(const std::string& site) {
  // Production starts just for the site that was bought, while the two arrows go away after a
  // first purchase anywhere.
  if (site == SiteName()) GenerateResources();
  DisableBagArrow();
  DisableLevelUpArrow();
}

// Also hears of level-ups of runners at other sites, and drops them by name. The ring is orange
// while the site waits to be collected and yellow when it does not.
void ExpeditionSiteGridItem::CheckAutomation(const std::string& runnerName) {
  if (!_runnerModel || _runnerModel->RunnerName != runnerName || !HasLiveState()) return;
  ZundSpriteManager::Load(
      GenerationFIll, "UI",
      _generatorUserModel->WaitForGeneration ? "coinprod_radial_orange" : "coinprod_radial_yellow");
}

double ExpeditionSiteGridItem::GetCoinsPerSecond() const {
  if (!HasLiveState()) return 0;
  const double interval = Generators().GetProductionInterval(*_generatorModel);
  // Guards the division below. A site that makes 50 every 10 seconds gives 5.
  if (interval <= 0) return 0;
  return Generators().GetGeneratorProductionPerInterval(*_generatorModel, _generatorUserModel->Amount) /
         interval;
}

// The ring of the cycle, with the time under it, and the coin with its amount that takes the ring's place.
std::optional<Rect> ExpeditionSiteGridItem::CoinSlot() const {
  // Gives nothing while the ring is not on screen, so a caller must be ready for an empty result.
  if (!GenerationFIll || !GenerationFIll->IsActiveInHierarchy()) return std::nullopt;
  Rect slot = ScreenRectOf(*GenerationFIll->GetNode());
  if (GeneratedResources) {
    const Rect coin = ScreenRectOf(*GeneratedResources);
    // The smallest rectangle around both: a ring from 10 to 50 and a coin from 5 to 40 give 5 to
    // 50 on that axis.
    slot = {glm::min(slot.Min, coin.Min), glm::max(slot.Max, coin.Max)};
  }
  return slot;
}

// Worked out anew from the building's place at each call, so the item stays with it when the view
// moves.
void ExpeditionSiteGridItem::OnLateUpdate() {
  if (!_buildingAsset) return;
  const Vec3 foot = _buildingAsset->GetNode()->Position();
  ExpeditionDialog::Instance->PlaceOver(*GetNode(), foot);
  ExpeditionDialog::Instance->PlaceOver(*GenerationContainer, foot + Axis::UP * PRODUCTION_HEIGHT);
}

void ExpeditionSiteGridItem::Refresh() {
  if (!HasLiveState()) return;
  GeneratorGridItem::Refresh();
  const int level = Generators().GetGeneratorAmount(SiteName());
  RunnerBubble->SetActive(level > 0);
  if (level > 0 && Level) Level->SetText(std::to_string(level));
  // Either bar may be unset. Both are hidden at level 0, where the unlock group is shown instead.
  for (const Ref<ProgressBar>& bar : {RankUpProgressBar, RankUpProjectionProgressBar}) {
    if (bar) bar->SetActive(level != 0);
  }
  ShowUnlockGroup(level);
  UpdateCost(level);
  UpdateGenerated();
  // With a top level of 50 this is on from 1 to 49, and off at 0 and at 50.
  RankUpContainer->SetActive(level > 0 && level < _maxLevel);
  // Refresh runs often, for example on a change of balance, so the last test keeps ShowMaxLevel
  // from starting over while it is already up. A top level of 0 never counts as reached.
  if (_maxLevel > 0 && level >= _maxLevel && !MaxLevelContanier->IsActiveSelf()) ShowMaxLevel();
}

// Applies to level 0 alone. The buttons and the padlock's label exclude each other, and the group
// sits higher with the buttons than with the padlock.
void ExpeditionSiteGridItem::ShowUnlockGroup(int level) {
  UnlockContainer->SetActive(level == 0);
  if (level != 0) return;
  const bool unlockable = ExpeditionSitesManager::Instance->IsSiteUnlockable(SiteName());
  UnlockButtonsContainer->SetActive(unlockable);
  LockedLabelContainer->SetActive(!unlockable);
  UnlockContainer->SetAnchoredY(unlockable ? UNLOCKABLE_Y : LOCKED_Y);

  // The cast gives null for a cost that is not an amount of a resource; the price and the button
  // then stay as they were.
  const auto price = std::dynamic_pointer_cast<ResourceCost>(Generators().GetGeneratorUnlockCost(SiteName()));
  if (!price) return;
  UnlockCostLabel->SetText(PriceText(*price));
  UnlockBuyingButton->SetInteractable(price->HasEnough());
}

void ExpeditionSiteGridItem::UpdateCost(int amountOwned) {
  if (Generators().IsGeneratorAtMax(SiteName())) return CostLabel->SetText(Localization::Get("maxed_out"));
  // A site not yet owned shows its price in UnlockCostLabel, through ShowUnlockGroup, so this
  // label is left alone.
  if (amountOwned <= 0) return;
  // Comes before the label is written, which reads _upgradeCost and needs it to be set.
  UpdatePurchaseQuantity(_purchaseQuantitySet);
  CostLabel->SetText(PriceText(*_upgradeCost));
}

void ExpeditionSiteGridItem::UpdateBuyButton() {
  if (!BuyButton || !HasLiveState()) return;
  const bool possible =
      _upgradeCost && _upgradeCost->HasEnough() && !Generators().IsGeneratorAtMax(_generatorModel->Name);
  BuyButton->SetInteractable(possible);
  if (!possible) DisableLevelUpArrow();
  // The exchange stores the new state and compares it with the old one, so the picture and colours
  // are changed just when the answer flips. The lines above it run on each call.
  if (std::exchange(_couldLevelUp, possible) == possible) return;

  if (ButtonSeparator) {
    ZundSpriteManager::Load(ButtonSeparator, "UI",
                            possible ? "button_buildings_division" : "button_buildings_division2");
  }
  for (const Ref<Label>& label : {CostLabel, NameLabel}) {
    label->SetColor(possible ? BuyButtonActiveColor : BuyButtonDeactiveColor);
  }
}

void ExpeditionSiteGridItem::UpdateProductionProgressBar() {
  // The base class may ask for this while the item is still being filled, before its values are
  // all set.
  if (_inited) GeneratorGridItem::UpdateProductionProgressBar();
}

void ExpeditionSiteGridItem::UpdateGenerated() {
  if (GeneratedAmount && HasLiveState()) {
    // Read before SetActive changes it. Going from 0 to 5 makes the bubble pop in, while 5 to 8
    // changes just the number.
    const bool wasShown = GeneratedResources->IsActiveSelf();
    const double generated = _generatorUserModel->Generated;
    GeneratedResources->SetActive(generated > 0);
    if (generated > 0 && !wasShown) PopInBubble();
    GeneratedAmount->SetText(FormatHelper::FormatNumber(generated, "Idle"));
  }
  // Outside the test above, so the button is kept up to date even when GeneratedAmount is unset.
  UpdateBuyButton();
}

void ExpeditionSiteGridItem::CollectResources() {
  // With nothing generated, a tap neither plays the particles nor hides the arrow.
  if (!HasLiveState() || _generatorUserModel->Generated <= 0) return;
  GeneratorGridItem::CollectResources();
  GenerateResources();
  CollectParticles->Play();
  DisableBagArrow();
}

bool ExpeditionSiteGridItem::PurchaseGenerator() {
  if (!HasLiveState()) return false;
  // Read before the purchase, which can raise it; the comparison below depends on the old value.
  const int rankBefore = Generators().GetCurrentRank(*_generatorModel);
  const bool bought = GeneratorGridItem::PurchaseGenerator();
  DisableLevelUpArrow();
  _buildingAsset->SetVisuals(_generatorUserModel->Amount);
  if (Generators().GetCurrentRank(*_generatorModel) <= rankBefore) {
    AudioManager::Play("stamina_tap");
    return bought;
  }
  _buildingAsset->DoRankUpAnimation();
  // The old rank serves as the index of the entry just reached: going from rank 2 to 3 reads
  // Ranks[2]. A rank without a multiplier still gets the animation and the sound.
  if (const std::optional<double> multiplier = MultiplierOfRank(*_generatorModel, rankBefore))
    ShowNewMultipler(*multiplier);
  AudioManager::Play("rank_up");
  return bought;
}

void ExpeditionSiteGridItem::UnlockBuying() {
  // UnlockGenerator comes last in the test because it does the buying. If it fails, nothing below
  // runs and the site stays locked.
  if (!HasLiveState() || !Generators().UnlockGenerator(SiteName(), false)) return;
  ExpeditionSitesManager::Instance->SiteUnlocked(SiteName(), "Pay");
  Refresh();
  // Owning this site can open the next one, so that item is refreshed too and can swap its padlock
  // for the buttons.
  if (const auto site = Zund::SiteName::Parse(SiteName()))
    ExpeditionDialog::Instance->RefreshSite(site->Next());
  ExpeditionCameraController::Instance->CenterOn(_buildingAsset->GetNode(), true,
                                                 ExpeditionCameraController::BY_DISTANCE, 0);
  // The building gets its look for level 1 before the animation plays on it.
  _buildingAsset->SetVisuals(1);
  _buildingAsset->DoUnlockAnimation();
  ShowUnlockedLabel();
  AudioManager::Play("unlock_site");
}

void ExpeditionSiteGridItem::UnlockRunning() {
  if (!HasLiveState() || !MainCanvas::Instance->RunEnabled()) return;
  // The site is not unlocked here. The run is given the function to use on a win, together with
  // the site's name, and this has to be in place before LoadRun.
  RunHelper::SetRun(ExpeditionsManager::Instance->GetSiteUnlockRun(SiteName()), &RunHelper::WonUnlockingSite,
                    SiteName());
  PlayerManager::Instance->SaveLocalFile();
  AudioManager::StopWithFadeOut("trig_idlestate_loop", 0, MUSIC_FADE_SECONDS);
  RunController::Instance->LoadRun();
  PanelsEvents::Back(PanelManagerId::MAIN);
}

void ExpeditionSiteGridItem::OpenSitePopup() {
  // A drag of the map can end on the item; without this test it would open the popup like a tap.
  if (!HasLiveState() || ExpeditionCameraController::Instance->Dragged) return;
  ExpeditionDialog::Instance->OpenSitePopup(_generatorModel);
}

// Finds taps on a locked site by testing the screen point against the padlock's label and, if set,
// LockedBuilding. It returns at the first hit, so overlapping areas give one sound and one
// tooltip.
void ExpeditionSiteGridItem::SceneTapped(Vec2 screenPoint) {
  if (!LockedLabelContainer->IsActiveInHierarchy()) return;
  for (const Ref<Node>& area : {LockedLabelContainer, LockedBuilding}) {
    const std::optional<Vec2> point = area ? ScreenToLocal(*area, screenPoint) : std::nullopt;
    if (point && area->LocalRect().Contains(*point)) {
      AudioManager::Play(CLICK_SOUND);
      return ShowWhatOpensIt();
    }
  }
}

void ExpeditionSiteGridItem::ShowWhatOpensIt() {
  if (!HasLiveState() || ExpeditionCameraController::Instance->Dragged) return;
  const std::optional<Zund::SiteName> name = Zund::SiteName::Parse(SiteName());
  // Says nothing for a site that can already be unlocked, or whose name does not parse and so has
  // no known predecessor.
  if (!name || ExpeditionSitesManager::Instance->IsSiteUnlockable(SiteName())) return;
  const ExpeditionsManager& expeditions = *ExpeditionsManager::Instance;
  // Clear of the bars and corners, and of the chest's pointer where it stands at the island's edge.
  std::vector<Rect> keepClear = ExpeditionCameraController::Instance->CoveredAreas();
  // The pointer has a rectangle just some of the time, so it is added when present. keepClear is a
  // copy, which leaves the controller's own list unchanged.
  if (const std::optional<Rect> pointer = ExpeditionDialog::Instance->ChestPointerRect())
    keepClear.push_back(*pointer);
  TooltipController::Instance->ShowTooltip(
      Localization::Format("site_locked_tooltip", expeditions.GetSiteLocalized(name->Previous()),
                           expeditions.GetSiteLocalized(SiteName())),
      LockedLabelContainer, TOOLTIP_OFFSET, false, TOOLTIP_WIDTH, TOOLTIP_SECONDS, keepClear);
}

}  // namespace Zund

/*
 * Runs the expedition screen: it loads the current expedition's island and fills it with
 * buildings, their overlays, the camp and placeholders. PopulateDialog picks the expedition and
 * loads its scene if another one or none is standing; when the load ends, Refresh runs the
 * caller's callback, clears what stood before and builds everything anew. If the right island
 * already stands, OnEnable sees to the callback instead. Buildings and overlays come from two
 * pools and must go back to them before the island is unloaded. Purchases, runners and modifiers
 * then update the coin rate, and some purchases also the clouds, props and plants.
 */
#include "game/expeditions/screen/expedition_dialog.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clear_place.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/expeditions/decor/clouds/sky_summit_occluding_clouds.h"
#include "game/expeditions/intro/expedition_intro_dialog.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/scene/scenery_seed.h"
#include "game/expeditions/sites/expedition_site_building.h"
#include "game/expeditions/sites/expedition_site_dialog.h"
#include "game/expeditions/sites/expedition_site_grid_item.h"
#include "game/idle/widgets/purchase_amount_widgets.h"
#include "game/liveops/ads/ad_multiplier_dialog.h"
#include "game/liveops/ads/coffee_stand_grid_item.h"
#include "game/progression/tasks/panel/task_dialog.h"
#include "game/progression/tasks/panel/task_grid_item.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/panels/panel_game_object.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace Zund {
namespace {

constexpr float BUILDING_YAW = 90;
constexpr int PLACEHOLDER_KINDS = 3;
constexpr float INTRO_ZOOM_LEVEL = -1;
constexpr float INTRO_ZOOM_SECONDS = 4;
// Where the controls wait during the intro.
constexpr float HIDDEN_TASKS_Y = 360;
constexpr float HIDDEN_TOGGLE_X = 190;
constexpr float HIDDEN_COLLECT_ALL_X = 165;
// Between a control that moves by itself and those that it keeps off.
constexpr float CONTROLS_GAP_UNITS = 8;

ObjectPool& Pool3D() { return *MainCanvas::Instance->Pool3D; }
ObjectPool& InterfacePool() { return *MainCanvas::Instance->UIPool; }

// The building becomes a child of the anchor and stands exactly on it. Position, yaw and scale are
// all set, since a pooled node may still carry those of its last use.
Ref<Node> Erect(const std::string& objectName, const Ref<Node>& anchor, float yaw) {
  const Ref<Node> building = Pool3D().Take(objectName, anchor);
  building->SetLocalPosition(Vec3(0));
  building->SetEuler({0, yaw, 0});
  building->SetLocalScale(1);
  return building;
}

bool IsOwned(const ExpeditionSiteModel& site) {
  return ExpeditionSitesManager::Instance->IsSiteUnlocked(site.Generator);
}

}  // namespace

REGISTER_TYPE(ExpeditionDialog);

void ExpeditionDialog::Describe(Fields<ExpeditionDialog>& fields) {
  fields.Required("TaskPanel", &ExpeditionDialog::TaskPanel)
      .Optional("CoinsPerSecond", &ExpeditionDialog::CoinsPerSecond)
      .Optional("RatePill", &ExpeditionDialog::RatePill)
      .Required("ExpeditionSiteGridItemsContainer", &ExpeditionDialog::ExpeditionSiteGridItemsContainer)
      .Required("BuyMaxToggle", &ExpeditionDialog::BuyMaxToggle)
      .Required("CollectAllContainer", &ExpeditionDialog::CollectAllContainer)
      .Action("NextAmount", &ExpeditionDialog::NextAmount)
      .Action("CollectAllFromSites", &ExpeditionDialog::CollectAllFromSites)
      .Action("OpenExpeditionIntroPopup", &ExpeditionDialog::OpenExpeditionIntroPopup);
}

void ExpeditionDialog::OnEnable() {
  ListenWhileEnabled(GeneratorManager::OnPurchasedGenerator, &ExpeditionDialog::PurchasedGenerator);
  ListenWhileEnabled(ExpeditionSitesManager::OnRunnerAssigned, &ExpeditionDialog::UpdateCoinsPerSencond);
  ListenWhileEnabled(GameplayModifiersManager::OnGameplayModifiersApplied,
                     &ExpeditionDialog::UpdateCoinsPerSencond);
  ListenWhileEnabled(GameplayModifiersManager::OnGameplayModifiersRemoved,
                     &ExpeditionDialog::UpdateCoinsPerSencond);
  UpdateCoinsPerSencond();
  // While an island is loading, Refresh makes this call when the load ends; doing it here as well
  // would run the callback twice.
  if (!_loadingScene) Start(CallBackAtEndOfFrame());
}

Routine ExpeditionDialog::CallBackAtEndOfFrame() {
  co_await EndOfFrame();
  // Passes a copy, so the field keeps its callback for the next time that the dialog is enabled.
  Call(Action(_populateCallback));
}

void ExpeditionDialog::PopulateDialog(Action callback) {
  AnalyticsManager::TrackScreen("Expedition");
  _populateCallback = std::move(callback);
  _expeditionModel = ExpeditionsManager::Instance->GetCurrentExpedition();
  // With no expedition under way the last one is shown. If there is neither, the method ends with
  // the callback stored and no island loaded.
  if (!_expeditionModel) _expeditionModel = ExpeditionsManager::Instance->GetLastExpedition();
  ExpeditionCamera = MainCanvas::Instance->UICamera;
  if (!_expeditionModel) return;

  // A panel that is not showing yet fills its tasks as it comes up.
  if (TaskPanel->IsActiveInHierarchy()) TaskPanel->PopulateTasks(false);
  // A relaunch on the way to an island does not cost the player its greeting.
  if (ZundLoadingScreenManager::Instance->IsLoadingExpedition() ||
      ExpeditionsManager::Instance->IsIntroOwed())
    ShowIntro();
  // Refresh finishes a load that is already on its way, and an island that already stands is left
  // as it is.
  if (_loadingScene || (_sceneInstance && _sceneInstance.Name() == _expeditionModel->Scene)) return;

  // Two islands would stand inside each other.
  UnloadScene();
  // Set before the load begins, so that OnEnable leaves the callback to Refresh, and Refresh can
  // tell the end of a load from an ordinary rebuild.
  _loadingScene = true;
  _sceneInstance = Scenes::Load(*this, ExpeditionScene::AddressOf(_expeditionModel->Scene),
                                SceneMode::Additive, [this](const SceneHandle&) { Refresh(); });
}

void ExpeditionDialog::ShowIntro() {
  // The two flags end separately: Refresh uses up the zoom once the island stands, while
  // _introIsOpen lasts until ShowInteractableUI. The intro can therefore close before or after the
  // island arrives.
  _doExpeditionIntroZoomAnimation = _introIsOpen = true;
  ExpeditionsManager::Instance->IntroShown();
  const auto shown = [this](Ref<PanelGameObject> panel) {
    AfterFrames(1, [this, panel] { panel->Get<ExpeditionIntroDialog>()->Show(_expeditionModel, false); });
  };
  PanelsEvents::ShowPanel(ExpeditionIntroDialog::PANEL, PanelBehavior::KeepInStack, {}, Guard(shown),
                          PanelManagerId::INTRO);
}

// Opens the same panel as ShowIntro but sets neither flag, so the camera and the controls stay as
// they are.
void ExpeditionDialog::OpenExpeditionIntroPopup() {
  const auto shown = [this](Ref<PanelGameObject> panel) {
    panel->Get<ExpeditionIntroDialog>()->Show(_expeditionModel, true);
  };
  PanelsEvents::ShowPanel(ExpeditionIntroDialog::PANEL, PanelBehavior::KeepInStack, {}, Guard(shown),
                          PanelManagerId::INTRO);
}

void ExpeditionDialog::OpenSitePopup(std::shared_ptr<GeneratorItemModel> site) {
  // The callback holds its own share of the site's model, which keeps it alive until the popup is
  // filled.
  PanelsEvents::Show<ExpeditionSiteDialog>(
      "SitePopupDialog", PanelBehavior::KeepActive,
      [site](ExpeditionSiteDialog& popup) { popup.PopulateDialog(site, false); });
}

void ExpeditionDialog::ShowAdMultiplierPanel() {
  PanelsEvents::ShowPanel(
      AdMultiplierDialog::PANEL, PanelBehavior::KeepActive,
      [](Ref<PanelGameObject> panel) { panel->Get<AdMultiplierDialog>()->Populate(); },
      [](Ref<PanelGameObject> panel) { panel->Get<AdMultiplierDialog>()->PostPopulate(); });
}

void ExpeditionDialog::Refresh() {
  if (_loadingScene) {
    // The flag is still set during this call, so if the callback enables the dialog, OnEnable does
    // not schedule the callback again.
    Call(Action(_populateCallback));
    _loadingScene = false;
  }
  // Refresh also runs on an island that is already furnished, for example after a run; without
  // clearing first, each site would get a second building and overlay.
  ClearScene();
  // An island that could not be loaded has been reported.
  if (!ExpeditionScene::Instance) return;

  const ExpeditionScene& scene = *ExpeditionScene::Instance;
  for (const auto& site : _expeditionModel->Sites) CreateExpeditionSite(scene, *site);
  CreateCamp(scene);
  // Has to come after the sites and the camp, because it fills whichever anchors still have no
  // child.
  PlacePlaceholders(scene);

  ExpeditionCameraController& camera = *ExpeditionCameraController::Instance;
  // The site is taken out of _returnFromRun even when the intro goes first, so a later Refresh
  // does not treat itself as a return from that run.
  if (const std::optional<std::string> site = std::exchange(_returnFromRun, std::nullopt);
      site && !_doExpeditionIntroZoomAnimation) {
    Ref<ExpeditionSiteBuilding> raced = GetBuilding(*site);
    // If the raced site has no building here, the camera's site in focus stands in for it; if that
    // has none either, the camera gets an empty node.
    if (!raced) raced = GetBuilding(camera.SiteInFocus());
    camera.SetCenterAfterRun(raced ? raced->GetNode() : Ref<Node>());
  } else {
    camera.SetCenter(_doExpeditionIntroZoomAnimation);
  }
  // The intro's zoom and the presentation of an unlocked site both move the camera, so only one
  // runs. An unlocked site stays recorded in the player's data and is presented by a later
  // Refresh.
  if (std::exchange(_doExpeditionIntroZoomAnimation, false)) {
    PlayIntroZoom();
  } else {
    PresentUnlockedSite();
  }
  AfterFrames(1, [this] { RegenerateVegetation(); });
  UpdateCoinsPerSencond();
  OnDialogPopulated.Raise();
}

void ExpeditionDialog::RefreshAfterRun(const std::string& siteName) {
  _returnFromRun = siteName;
  Refresh();
}

// Adds one building and one overlay per site, in the order of the expedition's Sites. The
// building's name joins theme and specialty, and the pool must have a template of that name.
void ExpeditionDialog::CreateExpeditionSite(const ExpeditionScene& scene, const ExpeditionSiteModel& site) {
  if (scene.OcluddingClouds) scene.OcluddingClouds->SetVisibility(site.Position, IsOwned(site));
  const std::string buildingName = fmt::format("{}_{}", _expeditionModel->Theme(), site.Specialty);
  const auto building =
      Erect(buildingName, scene.Anchor(site.Position), BUILDING_YAW)->Get<ExpeditionSiteBuilding>();
  // GetBuilding searches by this name, and it is set before the overlay is given the building.
  building->SiteName = site.Generator;
  _buildings.push_back(building);

  _sites.push_back(InterfacePool().Take<ExpeditionSiteGridItem>("ExpeditionSiteGridItem",
                                                                ExpeditionSiteGridItemsContainer->GetNode()));
  _sites.back()->PopulateGridItem(GeneratorManager::Instance->GetGeneratorByName(site.Generator), building);
}

void ExpeditionDialog::CreateCamp(const ExpeditionScene& scene) {
  const int position = _expeditionModel->CampSitePos;
  // A negative position means that the expedition has no camp; both camp pointers then stay null,
  // as ClearScene left them.
  if (position < 0) return;
  _coffeeStandBuilding = Erect("CoffeeStand", scene.Anchor(position), BUILDING_YAW);
  _coffeeStand = InterfacePool().Take("CoffeeStandGridItem", ExpeditionSiteGridItemsContainer->GetNode());
  _coffeeStand->Get<CoffeeStandGridItem>()->Populate(scene.Anchor(position));
  if (scene.OcluddingClouds && !_expeditionModel->Sites.empty()) {
    // The camp has no owner of its own, so its clouds follow the first site: they are open once
    // that site is owned.
    scene.OcluddingClouds->SetVisibility(position, IsOwned(*_expeditionModel->Sites.front()));
  }
}

// The same player gets the same scenery each time in one expedition, and a different text, hence
// another seed, in the next.
std::string ExpeditionDialog::PlayerSeedText() {
  return fmt::format("{}-{}", PlayerManager::Instance->GetPlayerId(),
                     ExpeditionsManager::Instance->CurrentExpedition);
}

void ExpeditionDialog::PlacePlaceholders(const ExpeditionScene& scene) {
  // Must live until the loop ends, since its destructor gives the shared generator a fresh seed.
  // Each empty anchor draws a kind and then a yaw; another draw in between would change what all
  // later anchors get.
  const ScenerySeed seed(PlayerSeedText());
  for (const Ref<Node>& anchor : scene.SitesPositionTranforms) {
    if (anchor->ChildCount() > 0) continue;
    const int kind = Random::Int(1, PLACEHOLDER_KINDS + 1);
    Erect(fmt::format("GhostBuilding_{}", kind), anchor, Random::Float(0, 180));
  }
}

void ExpeditionDialog::PresentUnlockedSite() {
  const std::string siteName = PlayerManager::Instance->GetFromPlayerData(
      ExpeditionSitesManager::SITE_UNLOCKED_KEY, GameModeManager::CurrentGameMode());
  if (siteName.empty()) return;
  // Building and overlay are looked up separately, so if one is missing the other still plays its
  // part.
  if (const Ref<ExpeditionSiteBuilding> building = GetBuilding(siteName)) {
    ExpeditionCameraController::Instance->CenterOn(building->GetNode(), true,
                                                   ExpeditionCameraController::BY_DISTANCE, 0);
  }
  if (const Ref<ExpeditionSiteGridItem> site = GetSite(siteName)) site->ShowUnlockAnimation();
  ExpeditionSitesManager::Instance->SetUnlockedSiteByRunning("");
}

// The player may close the intro while the island is still loading. _introIsOpen is false by then,
// and hiding the controls would leave them hidden, as ShowInteractableUI has already run.
void ExpeditionDialog::PlayIntroZoom() {
  // Only the intro's end brings the controls back.
  if (_introIsOpen) HideInteractableUI();
  if (_buildings.empty()) return;
  ExpeditionCameraController& camera = *ExpeditionCameraController::Instance;
  camera.SetZoomLevel(INTRO_ZOOM_LEVEL);
  // If the site in focus has no building on this island, the first building is framed; the check
  // above makes sure that there is one.
  const Ref<ExpeditionSiteBuilding> focus = GetBuilding(camera.SiteInFocus());
  camera.Frame((focus ? focus : _buildings.front())->GetNode(), true, INTRO_ZOOM_SECONDS);
}

// Overlays are unbound and buildings cleared before they go back to their pools, so that the next
// user does not get them still tied to an old site. The camp's pointers are emptied as they are
// handed over, because an expedition without a camp sets no new ones and ObstaclesFor tests for
// null.
void ExpeditionDialog::ClearScene() {
  for (const Ref<ExpeditionSiteGridItem>& site : _sites) site->Unbind();
  InterfacePool().PoolAll(_sites);
  InterfacePool().PoolObject(std::exchange(_coffeeStand, nullptr));
  for (const Ref<ExpeditionSiteBuilding>& building : _buildings) building->Clear();
  Pool3D().PoolAll(_buildings);
  Pool3D().PoolObject(std::exchange(_coffeeStandBuilding, nullptr));
  PoolChest();
}

void ExpeditionDialog::UnloadScene() {
  // The buildings are children of the island's anchors, so they must be back in the pool before
  // the scene goes, or they would be destroyed with it.
  ClearScene();
  ClearVegetation();
  // Leaves an empty handle behind, so that the next PopulateDialog does not take the unloaded
  // island for one that still stands.
  std::exchange(_sceneInstance, {}).Unload();
  _loadingScene = false;
}

Ref<ExpeditionSiteBuilding> ExpeditionDialog::GetBuilding(const std::string& siteName) const {
  return FirstWhere(_buildings, [&](const auto& building) { return building->SiteName == siteName; });
}

Ref<ExpeditionSiteGridItem> ExpeditionDialog::GetSite(const std::string& siteName) const {
  return FirstWhere(_sites, [&](const auto& site) { return site->SiteName() == siteName; });
}

void ExpeditionDialog::RefreshSite(const std::string& siteName) {
  if (const Ref<ExpeditionSiteGridItem> site = GetSite(siteName)) site->ForceRefresh();
}

void ExpeditionDialog::CollectAllFromSites() {
  for (const Ref<ExpeditionSiteGridItem>& site : _sites) site->CollectResources();
}

// Adds up the rates of the overlays on show, which is why Refresh calls it again once they exist.
// The label is optional, and without it nothing is computed.
void ExpeditionDialog::UpdateCoinsPerSencond() {
  if (!CoinsPerSecond) return;
  double rate = 0;
  for (const Ref<ExpeditionSiteGridItem>& site : _sites) rate += site->GetCoinsPerSecond();
  CoinsPerSecond->SetText(FormatHelper::FormatNumber(rate, "Idle"));
}

// Goes from the world to the screen, adds the shift there, and then converts to the space of the
// overlay's parent, so the shift is in screen units whatever the parent's scale. Without a point
// the overlay stays where it was, and an unchanged position is not set again.
void ExpeditionDialog::PlaceOver(Node& overlay, Vec3 worldPoint, Vec2 screenShift) const {
  const std::optional<Vec2> point =
      ScreenToLocal(*overlay.RawParent(), Vec2(ExpeditionCamera->WorldToScreen(worldPoint)) + screenShift);
  if (point && Vec2(overlay.LocalPosition()) != *point) overlay.SetLocalPosition(Vec3(*point, 0));
}

std::vector<Rect> ExpeditionDialog::CoinSlots() const {
  std::vector<Rect> slots;
  for (const Ref<ExpeditionSiteGridItem>& site : _sites) {
    if (const std::optional<Rect> slot = site ? site->CoinSlot() : std::nullopt) slots.push_back(*slot);
  }
  return slots;
}

// Collects two lists of screen rectangles: Controls, and Drawn, which holds the same ones plus
// whatever else the sites' overlays draw. They are measured anew on each call, so they are right
// only for the layout of that moment.
ExpeditionDialog::Obstacles ExpeditionDialog::ObstaclesFor(const Node& self) const {
  Obstacles obstacles;
  std::vector<Rect>& controls = obstacles.Controls;
  controls = ControlRects(*GetNode(), &self);
  std::ranges::copy(CoinSlots(), std::back_inserter(controls));
  if (RatePill && RatePill->IsActiveInHierarchy()) controls.push_back(ScreenRectOf(*RatePill));
  // A task card that beckons bounces down over the island and back.
  if (TaskPanel) {
    for (const Ref<TaskGridItem>& card : TaskPanel->Tasks) {
      if (const std::optional<Rect> reach = card ? card->BounceReach() : std::nullopt)
        controls.push_back(*reach);
    }
  }
  // The camp's bubble and the time left of its bonus take no taps there, but what lies over them hides them.
  if (_coffeeStand)
    std::ranges::copy(_coffeeStand->Get<CoffeeStandGridItem>()->Marks(), std::back_inserter(controls));
  // So does what else a site's overlay draws, such as a locked site's name or a disabled level-up button.
  obstacles.Drawn = controls;
  for (const Ref<ExpeditionSiteGridItem>& site : _sites) {
    if (site) std::ranges::copy(DrawnPieces(*site->GetNode()), std::back_inserter(obstacles.Drawn));
  }
  return obstacles;
}

// Converts the gap to the screen's measure, to match the obstacles' rectangles: at a scale factor
// of 1.5 the 8 units become 12.
float ExpeditionDialog::ObstaclesGap() { return CONTROLS_GAP_UNITS * Canvas::ScaleFactor(); }

void ExpeditionDialog::NextAmount(bool) {
  // The remainder leads from the last amount back to the first.
  ChangeUpgradeAmount((CurrentPurchaseAmountIndex + 1) % Count(PURCHASE_AMOUNTS));
}

void ExpeditionDialog::ChangeUpgradeAmount(int index) {
  CurrentPurchaseAmountIndex = index;
  // What is saved is just whether the second amount, index 1, is chosen; the flag does not tell
  // the other amounts apart.
  PlayerManager::Instance->SetFlag(MultibuyToggleButton::BUYS_MAXIMUM_FLAG, index == 1,
                                   GameModeManager::CurrentGameMode());
  OnPurchaseQuantityChanged.Raise(GetPurchaseAmount());
}

Ref<Image> ExpeditionDialog::ExpeditionRewardIcon() const { return TaskPanel->ExpeditionReward; }

// Puts the controls away at once, without animation. ShowInteractableUI brings the moved ones back
// to 0, so 0 must be their resting place in the layout.
void ExpeditionDialog::HideInteractableUI() {
  TaskPanel->GetNode()->SetAnchoredPosition({0, HIDDEN_TASKS_Y});
  if (const Ref<Image> reward = ExpeditionRewardIcon()) reward->SetActive(false);
  ExpeditionSiteGridItemsContainer->SetAlpha(0);
  BuyMaxToggle->SetAnchoredX(HIDDEN_TOGGLE_X);
  CollectAllContainer->SetAnchoredX(HIDDEN_COLLECT_ALL_X);
}

void ExpeditionDialog::ShowInteractableUI(float duration) {
  // Cleared before the animations, so that an island that finishes loading from now on does not
  // hide the controls again.
  _introIsOpen = false;
  Animate(TaskPanel).AnchoredMoveY(0, duration).Eased(Ease::InQuart);
  Animate(ExpeditionSiteGridItemsContainer).Fade(1, duration).Eased(Ease::InQuart);
  Animate(BuyMaxToggle).AnchoredMoveX(0, duration).Eased(Ease::InQuart);
  Animate(CollectAllContainer).AnchoredMoveX(0, duration).Eased(Ease::InQuart);
}

void ExpeditionDialog::PurchasedGenerator(const std::string& siteName, int amount) {
  UpdateCoinsPerSencond();
  // The purchase may be of a generator without a building on this island; the rate is updated all
  // the same, but there is nothing to show.
  if (!GetBuilding(siteName)) return;
  const int level = GeneratorManager::Instance->GetGeneratorAmount(siteName);
  const bool crossed =
      std::ranges::any_of(ExpeditionsManager::Instance->SiteVisualUpgradesProgression(),
                          [&](int threshold) { return level - amount < threshold && threshold <= level; });
  if (level == 1) RevealClouds(siteName);
  if (crossed) ShowNewProp(siteName, level);
  if (level == 1 || crossed) AfterFrames(1, [this] { RegenerateVegetation(); });
}

void ExpeditionDialog::RevealClouds(const std::string& siteName) {
  const Ref<SkySummitOccludingClouds> clouds = ExpeditionScene::Instance->OcluddingClouds;
  if (!clouds) return;
  clouds->Reveal(ExpeditionsManager::Instance->GetExpeditionSiteModel(siteName)->Position);
  const int camp = _expeditionModel->CampSitePos;
  // The camp opens along with the first site that is bought; the visibility check keeps later
  // purchases from revealing it again.
  if (camp >= 0 && !clouds->IsVisible(camp)) clouds->Reveal(camp);
}

// Plays the effect where the newest prop stands. Expects the site to have a building, which
// PurchasedGenerator has checked.
void ExpeditionDialog::ShowNewProp(const std::string& siteName, int level) {
  const ExpeditionSiteBuilding& building = *GetBuilding(siteName);
  const std::vector<int>& thresholds = ExpeditionsManager::Instance->SiteVisualUpgradesProgression();
  Vec3 position = building.GetNode()->Position();
  // Slot n belongs to threshold n - 1, and the loop keeps the position of the last slot reached.
  // With thresholds 10, 25, 50 and 100, at least four props and level 30, slots 1 and 2 pass and
  // slot 3 stops at 50, so the effect plays at slot 2. If no slot passes, it plays at the building
  // itself.
  for (int slot = 1;
       slot < std::min(Count(thresholds), Count(building.Props)) && thresholds[slot - 1] <= level; ++slot) {
    position = building.PropPosition(slot);
  }
  const Ref<Node> effect = Pool3D().Take("PlantsDisappear", nullptr);
  effect->SetPosition(position);
  effect->SetLocalScale(1);
  effect->SetLocalRotation(NO_ROTATION);
}

}  // namespace Zund

/*
 * Fills the popup of one site and fills it again when a runner, gear or the assignment changes.
 * PopulateDialog stores the site in _site and runs the Show steps in a fixed order:
 * ShowWorkingRunner leaves the worker's cell in _runnerAssigned, which ShowCandidates then reads.
 * Pictures and cells all report to OnEverythingLoaded, which reveals the content, lays it out and
 * starts the glow. Cells are borrowed from the UI pool, and those of the last fill go back before
 * their successors are taken.
 */
#include "game/expeditions/sites/expedition_site_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/sites/expedition_runner_grid_item.h"
#include "game/expeditions/sites/site_pictures.h"
#include "game/expeditions/sites/spin.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/help/tooltip_controller.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/idle/generators/generator_manager.h"

namespace Zund {
namespace {

constexpr int CELLS_PER_ROW = 3;
constexpr float TOOLTIP_WIDTH = 300;
constexpr float TOOLTIP_SECONDS = 10;

ExpeditionsManager& Expeditions() { return *ExpeditionsManager::Instance; }
ObjectPool& Pool() { return *MainCanvas::Instance->UIPool; }

}  // namespace

REGISTER_TYPE(ExpeditionSiteDialog);

void ExpeditionSiteDialog::Describe(Fields<ExpeditionSiteDialog>& fields) {
  using Self = ExpeditionSiteDialog;
  // List is the one optional reference here, and PopulateDialog tests it before use. Another
  // reference made optional would need such a test too.
  fields.Required("Content", &Self::Content)
      .Required("Layouts", &Self::Layouts)
      .Optional("List", &Self::List)
      .Required("SiteName", &Self::SiteName)
      .Required("Building", &Self::Building)
      .Required("Specialty", &Self::Specialty)
      .Required("Type", &Self::Type)
      .Required("Type2", &Self::Type2)
      .Required("LevelProgressBar", &Self::LevelProgressBar)
      .Required("ProductionPerInterval", &Self::ProductionPerInterval)
      .Required("ProductionInterval", &Self::ProductionInterval)
      .Required("TypeTooltipRT", &Self::TypeTooltipRT)
      .Optional("TypeTooltipRelativePosition", &Self::TypeTooltipRelativePosition)
      .Optional("TypeBotTail", &Self::TypeBotTail)
      .Required("NoRunner", &Self::NoRunner)
      .Required("TypeLabelNoRunner", &Self::TypeLabelNoRunner)
      .Required("Glow", &Self::Glow)
      .Required("AutoIcon", &Self::AutoIcon)
      .Optional("AutoColor", &Self::AutoColor)
      .Optional("NoAutoColor", &Self::NoAutoColor)
      .Required("LevelRequired", &Self::LevelRequired)
      .Required("TypeLabel", &Self::TypeLabel)
      .Required("TypeListEmpty", &Self::TypeListEmpty)
      .Required("TypeRunnersParent", &Self::TypeRunnersParent)
      .Required("Separator", &Self::Separator)
      .Required("OtherRunnersParent", &Self::OtherRunnersParent)
      .Action("ShowTypeTooltip", &Self::ShowTypeTooltip)
      .Action("Close", &Self::Close);
}

void ExpeditionSiteDialog::OnEnable() {
  // All five events lead to UpdateStats, which fills the dialog with the site it already has, so
  // the content stays visible and the list keeps its scroll position.
  ListenWhileEnabled(ExpeditionSitesManager::OnRunnerAssigned, &ExpeditionSiteDialog::UpdateStats);
  ListenWhileEnabled(RunnersManager::OnLevelUp, &ExpeditionSiteDialog::UpdateStats);
  ListenWhileEnabled(RunnersManager::OnTierUp, &ExpeditionSiteDialog::UpdateStats);
  ListenWhileEnabled(RunnersManager::OnGearUpdated, &ExpeditionSiteDialog::UpdateStats);
  ListenWhileEnabled(GearManager::OnGearUpgraded, &ExpeditionSiteDialog::UpdateStats);
}

std::string ExpeditionSiteDialog::SiteModelName() const { return _site ? _site->Name : ""; }

// The site must not be null, since the Show steps read its name without a test.
void ExpeditionSiteDialog::PopulateDialog(std::shared_ptr<GeneratorItemModel> site, bool update) {
  if (!update) Content->SetActive(false);
  // UpdateStats passes _site itself. The parameter is a copy with its own reference, so moving it
  // back keeps the same site alive.
  _site = std::move(site);
  const SitePictures pictures(*this, [this] { OnEverythingLoaded(); });
  ShowFigures();
  ShowKind(pictures);
  // Must come before ShowCandidates, which leaves the runner in _runnerAssigned out of the list
  // and words the empty list by whether there is one.
  ShowWorkingRunner(pictures);
  ShowCandidates();
  // An update leaves the content visible, so it is laid out at once here and again when the
  // pictures are in.
  for (const Ref<LayoutGroup>& layout : Layouts) layout->Rebuild();
  // Another site's list may have been left scrolled down; this one starts with the site's own type.
  if (!update && List) List->SetVerticalPosition(1);
}

// The cells get this same callback as the pictures, so it can run more than once for one fill.
// Each step bears that: the glow's old tween is killed before a new one starts, and listeners of
// OnPanelSiteOpen may hear it again.
void ExpeditionSiteDialog::OnEverythingLoaded() {
  Content->SetActive(true);
  for (const Ref<LayoutGroup>& layout : Layouts) layout->Rebuild();
  SpinGlow();
  OnPanelSiteOpen.Raise();
}

void ExpeditionSiteDialog::ShowFigures() {
  const GeneratorManager& generators = *GeneratorManager::Instance;
  const int level = generators.GetGeneratorAmount(_site->Name);
  const int inRank = generators.GetAmountOfGeneratorsInThisRank(_site->Name);
  const int untilNextRank = generators.GetAmountOfGeneratorsUntilNextRank(_site->Name);
  SiteName->SetText(Expeditions().GetSiteLocalized(_site->Name));
  // With 3 levels gained in this rank and 7 to go, the bar shows 3 of 10. When nothing is left to
  // gain it shows 1 of 1, a full bar.
  if (untilNextRank > 0) {
    LevelProgressBar->UpdateValues(inRank, inRank + untilNextRank);
  } else {
    LevelProgressBar->UpdateValues(1, 1);
  }
  // The bar counts the site's levels, which are no runner: it is named for them.
  LevelProgressBar->SetLabelValue(Localization::Format("site_level", level));
  ProductionPerInterval->SetText(
      FormatHelper::FormatNumber(generators.GetGeneratorProductionPerInterval(*_site, level), "Idle"));
  ProductionInterval->SetText(
      Text::Trim(FormatHelper::FormatNumber(generators.GetProductionInterval(*_site), "Multiplier")) + " s");
}

std::string ExpeditionSiteDialog::TypeText() const {
  return Localization::Get(fmt::format("type_{}", Expeditions().GetSiteType(_site->Name)));
}

void ExpeditionSiteDialog::ShowKind(const SitePictures& pictures) {
  TypeLabel->SetText(Localization::Format("Available_runners", TypeText()));
  TypeLabelNoRunner->SetText(Localization::Format("No_runner_assigned_description", TypeText()));
  // The one speciality picks both the small icon and the picture of the building.
  const int specialty = Expeditions().GetSiteSpeciality(_site->Name);
  for (const Ref<Image>& icon : {Type, Type2}) pictures.Type(icon, Expeditions().GetSiteType(_site->Name));
  pictures.Specialty(Specialty, specialty);
  pictures.Building(Building, specialty);
}

void ExpeditionSiteDialog::ShowWorkingRunner(const SitePictures& pictures) {
  const RunnersManager& roster = *RunnersManager::Instance;
  // The record is null when the site has no runner, and the steps below use that to tell the two
  // cases apart.
  const RunnersManager::Record runner =
      roster.GetRunnerUserModel(ExpeditionSitesManager::Instance->GetRunnerAssigned(_site->Name));
  const int automationLevel = Expeditions().GetSiteAutomationLevel(_site->Name);
  // At a required level of 10, a runner of level 9 gets the cross and the required level stays in
  // view; at 10 the tick replaces the cross and the requirement is hidden. Without a runner this
  // is false, so the requirement shows then too.
  const bool automates = runner && runner->Level >= automationLevel;
  LevelRequired->SetText(fmt::format("{} {}", Localization::Get("required_level"), automationLevel));
  LevelRequired->SetActive(!automates);
  AutoIcon->SetActive(runner != nullptr);
  TypeLabelNoRunner->SetActive(!runner);
  // The glow marks a runner whose speciality is that of the site. Here it is just switched on or
  // off; SpinGlow reads that state later.
  Glow->SetActive(runner && roster.GetRunnerSpeciality(runner->RunnerName) ==
                                Expeditions().GetSiteSpeciality(_site->Name));
  // Comes before the early return, so that a site left without a runner also loses its old cell.
  // The exchange empties the member, which tells ShowCandidates that nobody is at work.
  Pool().PoolObject(std::exchange(_runnerAssigned, nullptr));
  if (!runner) return;

  AutoIcon->SetColor(automates ? AutoColor : NoAutoColor);
  pictures.Load(AutoIcon, "UI", automates ? "icon_ok" : "icon_cross");
  _runnerAssigned = TakeCell(NoRunner, runner->RunnerName);
  // The same kind of cell also fills the grids, so its anchors and position are set here to centre
  // it in NoRunner.
  _runnerAssigned->GetNode()->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  _runnerAssigned->GetNode()->SetAnchoredPosition(Vec2(0));
}

// Killing first keeps a refill from leaving two tweens on the same node. A hidden glow gets none.
void ExpeditionSiteDialog::SpinGlow() {
  _glowTweener.Kill();
  if (Glow->IsActiveSelf()) _glowTweener = Spin(*this, Glow);
}

// Splits the user's runners into those of the site's type and the rest.
void ExpeditionSiteDialog::ShowCandidates() {
  UserRunnerList ofType = RunnersManager::Instance->GetUserRunnersByTypeSorted(
      Expeditions().GetSiteType(_site->Name), Expeditions().GetSiteSpeciality(_site->Name));
  // The others are worked out while ofType is still complete. If the working runner were taken out
  // of ofType first, he would turn up among the others.
  UserRunnerList others = RunnersManager::Instance->GetAllUserRunners();
  std::erase_if(others, [&](const auto& runner) { return Contains(ofType, runner); });
  std::erase_if(ofType, [&](const auto& runner) {
    return _runnerAssigned && runner->RunnerName == _runnerAssigned->RunnerName();
  });

  // The grid keeps its empty cells, and the words say what they stand for.
  TypeListEmpty->SetText(Localization::Get(_runnerAssigned ? "site_no_other_of_type" : "site_none_of_type"));
  TypeListEmpty->SetActive(ofType.empty());
  // The old cells go back before FillGrid takes new ones, so the pool can hand them out again.
  Pool().PoolAll(_runners);
  // At least one row is kept here, so an empty type still shows three blank cells. The other grid
  // has no minimum and is hidden when it has no runners.
  FillGrid(TypeRunnersParent, ofType, CELLS_PER_ROW);
  Separator->SetActive(true);
  FillGrid(OtherRunnersParent, others, 0);
}

void ExpeditionSiteDialog::FillGrid(const Ref<Node>& grid, const UserRunnerList& runners, int leastCells) {
  // Rounds up to whole rows: 4 runners make 2 rows and 6 cells, the last two blank. With no
  // runners the count falls back to leastCells.
  const int rows = (Count(runners) + CELLS_PER_ROW - 1) / CELLS_PER_ROW;
  const int cells = std::max(rows * CELLS_PER_ROW, leastCells);
  for (int i = 0; i < cells; ++i)
    _runners.push_back(TakeCell(grid, i < Count(runners) ? runners[i]->RunnerName : ""));
  grid->SetActive(cells > 0);
}

// An empty name stands for a blank cell. The caller keeps the returned cell, as it has to give it
// back to the pool.
Ref<ExpeditionRunnerGridItem> ExpeditionSiteDialog::TakeCell(const Ref<Node>& parent,
                                                             const std::string& runnerName) {
  const auto cell = Pool().Take<ExpeditionRunnerGridItem>("RunnerToAssignGridItem", parent);
  cell->PopulateRunner(RunnersManager::Instance->GetRunnerModel(runnerName), _site, *this,
                       [this] { OnEverythingLoaded(); });
  return cell;
}

// Changes nothing on screen itself; the dialog is refilled through OnRunnerAssigned, to which
// OnEnable subscribes.
void ExpeditionSiteDialog::Assign(const std::string& runnerName) {
  ExpeditionSitesManager::Instance->AssignRunner(runnerName, _site->Name);
}

void ExpeditionSiteDialog::ShowTypeTooltip() {
  TooltipController::Instance->ShowTooltip(Localization::Format("site_type_tooltip", TypeText()),
                                           TypeTooltipRT, TypeTooltipRelativePosition, TypeBotTail,
                                           TOOLTIP_WIDTH, TOOLTIP_SECONDS);
}

void ExpeditionSiteDialog::Close() {
  // Listeners get the name before the panel goes back. _site is kept, so SiteModelName still
  // answers with the last site after closing.
  if (_site) OnClose.Raise(_site->Name);
  PanelsEvents::Back(PanelManagerId::MAIN);
}

}  // namespace Zund

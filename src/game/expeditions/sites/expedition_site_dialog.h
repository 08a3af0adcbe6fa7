#pragma once

#include "game/game.h"
#include "game/runners/roster/runner_model.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Image;
class Label;
class ScrollView;
}  // namespace Engine

namespace KolbrinSdk {
struct GeneratorItemModel;
class LayoutGroup;
class ProgressBar;
}  // namespace KolbrinSdk

namespace Zund {

class ExpeditionRunnerGridItem;
class SitePictures;

// The popup of an owned site: its figures, its runner, and the runners who could take that one's place.
class ExpeditionSiteDialog final : public Singleton<ExpeditionSiteDialog> {
 public:
  static void Describe(Fields<ExpeditionSiteDialog>& fields);

  // Each time that it is filled and its pictures have arrived.
  static inline Event<> OnPanelSiteOpen;
  // With the site's name.
  static inline Event<std::string> OnClose;

  // Without `update` the content is hidden until its pictures have arrived.
  void PopulateDialog(std::shared_ptr<GeneratorItemModel> site, bool update);
  void UpdateStats() { PopulateDialog(_site, true); }
  // Empty before it is filled.
  std::string SiteModelName() const;

  // Its controls
  void Assign(const std::string& runnerName);
  void ShowTypeTooltip();
  void Close();

  Ref<Node> Content;
  std::vector<Ref<LayoutGroup>> Layouts;
  // The runners to choose from, which open at their top.
  Ref<ScrollView> List;

  // The site
  Ref<Label> SiteName;
  Ref<Image> Building;
  Ref<Image> Specialty;
  Ref<Image> Type;
  Ref<Image> Type2;
  Ref<ProgressBar> LevelProgressBar;
  Ref<Label> ProductionPerInterval;
  Ref<Label> ProductionInterval;
  Ref<Node> TypeTooltipRT;
  Vec2 TypeTooltipRelativePosition{0};
  bool TypeBotTail = true;

  // Its runner, whose cell goes under NoRunner and covers TypeLabelNoRunner
  Ref<Node> NoRunner;
  Ref<Label> TypeLabelNoRunner;
  Ref<Node> Glow;
  Ref<Image> AutoIcon;
  Color AutoColor;
  Color NoAutoColor;
  Ref<Label> LevelRequired;

  // The candidates
  Ref<Label> TypeLabel;
  // Says, beside the type's name, that no one else of the type is there to pick: its cells stand empty.
  Ref<Label> TypeListEmpty;
  Ref<Node> TypeRunnersParent;
  Ref<Node> Separator;
  Ref<Node> OtherRunnersParent;

 private:
  void OnEnable() override;
  void OnDisable() override { _glowTweener.Kill(); }
  void OnEverythingLoaded();
  void ShowFigures();
  void ShowKind(const SitePictures& pictures);
  void ShowWorkingRunner(const SitePictures& pictures);
  void SpinGlow();
  void ShowCandidates();
  void FillGrid(const Ref<Node>& grid, const UserRunnerList& runners, int leastCells);
  Ref<ExpeditionRunnerGridItem> TakeCell(const Ref<Node>& parent, const std::string& runnerName);
  std::string TypeText() const;

  std::shared_ptr<GeneratorItemModel> _site;
  std::vector<Ref<ExpeditionRunnerGridItem>> _runners;
  Ref<ExpeditionRunnerGridItem> _runnerAssigned;
  Tween _glowTweener;
};

}  // namespace Zund

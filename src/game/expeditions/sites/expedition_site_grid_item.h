#pragma once

#include "game/game.h"
#include "sdk/idle/widgets/generator_grid_item.h"

namespace Engine {
class Animator;
class CanvasGroup;
class ParticleSystem;
}  // namespace Engine

namespace Zund {

class ExpeditionSiteBuilding;
class Runner;
struct RunnerModel;

// The overlay that floats over a site's building, and the player's whole handle on the site: unlocking,
// collecting, levelling up and opening its popup. It keeps no state of the site's, and paints all from the
// data.
class ExpeditionSiteGridItem final : public GeneratorGridItem {
 public:
  static void Describe(Fields<ExpeditionSiteGridItem>& fields);

  // Binding
  void PopulateGridItem(std::shared_ptr<GeneratorItemModel> generatorItemModel,
                        Ref<ExpeditionSiteBuilding> building);
  // Before it goes back to the pool: gives back its 3D runner and forgets its site.
  void Unbind();
  void ResetFollowers();
  // Marks the building for the tutorials that centre the camera on it, as populating it does: again for one
  // that has been taken up since.
  void FollowTutorials();
  // Empty while it is not bound.
  std::string SiteName() const { return GeneratorName(); }
  double GetCoinsPerSecond() const;
  // On the screen, where its coin comes up to be collected with its amount, and the time to it shows
  // between; none while it shows none.
  std::optional<Rect> CoinSlot() const;

  // Its buttons
  void CollectResources() override;
  bool PurchaseGenerator() override;
  void UnlockBuying();
  void UnlockRunning();
  void OpenSitePopup();
  // A site that cannot be unlocked yet: a tooltip at its padlock names the site to unlock before it. The
  // padlock and the building take no touches, which move the island, but answer a tap on it with this.
  void ShowWhatOpensIt();

  // Painting
  void Refresh() override;
  void ForceRefresh() { Refresh(); }
  void UpdateBuyButton() override;
  void UpdateProductionProgressBar() override;
  // For a site that was won in a run.
  void ShowUnlockAnimation();

  // Hints. Each arrow shows five seconds after its timer was started, once no tutorial is running.
  void StartBagArrowTimer();
  void StartLevelUpArrowTimer();
  void DisableBagArrow();
  void DisableLevelUpArrow();

  // Holds all the rest, and is named "Site_" and the site's number.
  Ref<Node> Content;

  // The owned site. Level, DefaultRunnerIcon and ButtonSeparator may be unset.
  Ref<Node> RunnerBubble;
  Ref<Image> RunnerIcon;
  Ref<Image> DefaultRunnerIcon;
  Ref<Label> Level;
  Ref<Node> RankUpContainer;
  Ref<Label> CostLabel;
  Ref<Image> ButtonSeparator;
  Color BuyButtonActiveColor;
  Color BuyButtonDeactiveColor;
  Ref<CanvasGroup> RankUp;
  Ref<Label> NewMultiplier;
  Ref<Node> MaxLevelContanier;
  Ref<Node> MaxLevelRadial;
  Ref<Label> MaxLevelBuildingName;

  // Its production. Without GeneratedAmount the collect bubble is left alone.
  Ref<Node> GenerationContainer;
  Ref<Image> GenerationFIll;
  Ref<Node> GeneratedResources;
  Ref<Label> GeneratedAmount;
  Ref<ParticleSystem> ShowGeneratedParticles;
  Ref<ParticleSystem> CollectParticles;
  Ref<Animator> CollectButtonAnimator;
  float CollectButtonShakeAnimationFrecuency = 3;

  // The site that is not owned
  Ref<Node> UnlockContainer;
  Ref<Node> UnlockButtonsContainer;
  // Where a tap on the island reaches a locked site's building.
  Ref<Node> LockedBuilding;
  Ref<Node> LockedLabelContainer;
  Ref<Button> UnlockBuyingButton;
  Ref<Label> UnlockCostLabel;
  Ref<Label> UnlockBuyingButtonLabel;
  Ref<Label> UnlockNameLabel;
  Ref<Label> UnlockNameLabel2;
  Ref<Label> UnlockButtonNameLabel;
  Ref<CanvasGroup> UnlockedAnimation;

  Ref<Node> BagArrow;
  Ref<Node> LevelUpArrow;
  // Switched on once it has a site.
  std::vector<Ref<Node>> NotificationDots;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void FirstPurchase(const std::string& site);
  void RunnerAssigned();

  void ShowNames();
  void ShowRunner();
  void CreateRunner3D();
  void ReturnRunner3D();
  void CheckAutomation(const std::string& runnerName);
  void ShowUnlockGroup(int level);
  void SceneTapped(Vec2 screenPoint);
  void ShowMaxLevel();
  void UpdateCost(int amountOwned);
  void UpdateGenerated();
  void PopInBubble();
  void StartShaking();

  Routine DoShakeAnimation();
  Routine HintTimer(Ref<Node> arrow);
  void ShowNewMultipler(double multiplier);
  void ShowUnlockedLabel();
  Tween PopAndFade(const Ref<CanvasGroup>& label);

  bool _inited = false;
  int _maxLevel = 0;
  Ref<ExpeditionSiteBuilding> _buildingAsset;
  // The last runner found at the site.
  std::shared_ptr<RunnerModel> _runnerModel;
  Ref<Runner> _3dRunner;
  // Which separator was last asked for.
  std::optional<bool> _couldLevelUp;

  RoutineHandle _shakeCollectButtonRoutine;
  RoutineHandle _bagArrowTimer;
  RoutineHandle _levelUpArrowTimer;
  Tween _bubblePop;
  Tween _newMultiplier;
  Tween _unlockedLabel;
  Tween _maxLevelSpin;
};

}  // namespace Zund

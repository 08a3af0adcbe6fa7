#pragma once

#include "engine/scene/scenes.h"
#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Camera;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace KolbrinSdk {
struct GeneratorItemModel;
}

namespace Zund {

class ExpeditionScene;
class ExpeditionSiteBuilding;
class ExpeditionSiteGridItem;
class FloatingChest;
class TaskDialog;
struct ExpeditionModel;
struct ExpeditionSiteModel;

// The main screen. It loads the expedition's island and puts a building and an overlay on it for each site,
// with the camp, the plants and now and then a floating chest. It also owns the amount that sites buy.
class ExpeditionDialog final : public Singleton<ExpeditionDialog> {
 public:
  static constexpr const char* PANEL = "ExpeditionDialog";
  // One level, or as many as can be paid up to the next rank.
  static constexpr std::array PURCHASE_AMOUNTS{1, -2};

  static void Describe(Fields<ExpeditionDialog>& fields);

  // The island has been rebuilt.
  static inline Event<> OnDialogPopulated;
  // With one of PURCHASE_AMOUNTS.
  static inline Event<int> OnPurchaseQuantityChanged;

  // The island
  // Before the panel shows: loads the island unless it is there. `callback` runs when the screen is ready,
  // and again each time that the panel comes back.
  void PopulateDialog(Action callback);
  // Builds everything on the island anew.
  void Refresh();
  // The same on the return from a run on that site, or on none: the view that the player left comes back
  // unless it hides something of the site or of another in view, and else the site is framed.
  void RefreshAfterRun(const std::string& siteName);
  // Takes the sites, the camp and the chest off it.
  void ClearScene();
  void UnloadScene();
  // The greeting of the island is on the screen, its controls held back until it goes.
  bool IntroIsOpen() const { return _introIsOpen; }

  // Its sites; false for a name that it does not have
  Ref<ExpeditionSiteBuilding> GetBuilding(const std::string& siteName) const;
  Ref<ExpeditionSiteGridItem> GetSite(const std::string& siteName) const;
  void RefreshSite(const std::string& siteName);
  void CollectAllFromSites();
  void UpdateCoinsPerSencond();
  // Where the sites' coins come up to be collected, in screen pixels, also between their collections.
  std::vector<Rect> CoinSlots() const;

  // The amount that sites buy
  void NextAmount(bool /*ignored*/);
  void ChangeUpgradeAmount(int index);
  int GetPurchaseAmount() const { return PURCHASE_AMOUNTS.at(CurrentPurchaseAmountIndex); }

  // Popups
  void OpenSitePopup(std::shared_ptr<GeneratorItemModel> site);
  void ShowAdMultiplierPanel();
  void OpenExpeditionIntroPopup();

  // Its own controls, which make way for the intro
  void HideInteractableUI();
  void ShowInteractableUI(float duration);
  // Where the task panel shows the expedition's reward.
  Ref<Image> ExpeditionRewardIcon() const;

  // The floating chest. There is one at a time: while it is there, adding does nothing.
  void AddAdHocChest();
  void ForceAddAdHocChest(bool major);
  void OpenChest();
  void PoolChest();
  Ref<FloatingChest> Chest() const { return _chestAdHoc; }
  // Where the chest's pointer is drawn, in pixels, while it shows.
  std::optional<Rect> ChestPointerRect() const;
  // One less than the farthest anchor whose site is above level 10.
  int GetChestPositionIndex() const;

  // Plants: the same for the same player, expedition and site levels
  void RegenerateVegetation();
  void ClearVegetation();
  const std::vector<Ref<Node>>& Vegetation() const { return _extraVegetation; }
  // Nothing when no ground is found.
  static std::optional<Vec3> GetRandomPointInsideVegetationArea(const ExpeditionScene& scene);
  // True when a plant there would stand in the way of a site or the camp.
  bool OclussionTest(const ExpeditionScene& scene, Vec3 point, bool isTree) const;

  // For overlays: puts `overlay` over a point of the island, within its parent, moved on the screen by
  // `screenShift` pixels.
  void PlaceOver(Node& overlay, Vec3 worldPoint, Vec2 screenShift = Vec2(0)) const;
  // For what moves over the island by itself, such as the floating chest and its pointer, the screen rects
  // that it keeps clear of: the controls of this screen, the sites' coins, the income's pill and the camp's
  // marks, and besides those everything that a site's overlay draws, whether it takes taps or not. What lies
  // within `self` does not count.
  struct Obstacles {
    std::vector<Rect> Controls;
    std::vector<Rect> Drawn;  // The controls too.
  };
  Obstacles ObstaclesFor(const Node& self) const;
  // In pixels, the least room kept between the two.
  static float ObstaclesGap();

  Ref<TaskDialog> TaskPanel;
  // May be unset.
  Ref<Label> CoinsPerSecond;
  // The pill that shows the rate. It takes no taps, but what stands over it hides the rate. May be unset.
  Ref<Node> RatePill;
  Ref<CanvasGroup> ExpeditionSiteGridItemsContainer;
  Ref<Node> BuyMaxToggle;
  Ref<Node> CollectAllContainer;

  Ref<Camera> ExpeditionCamera;
  int CurrentPurchaseAmountIndex = 0;

 private:
  void OnEnable() override;
  Routine CallBackAtEndOfFrame();
  void ShowIntro();

  void CreateExpeditionSite(const ExpeditionScene& scene, const ExpeditionSiteModel& site);
  void CreateCamp(const ExpeditionScene& scene);
  void PlacePlaceholders(const ExpeditionScene& scene);
  void PresentUnlockedSite();
  void PlayIntroZoom();
  void PurchasedGenerator(const std::string& siteName, int amount);
  void RevealClouds(const std::string& siteName);
  void ShowNewProp(const std::string& siteName, int level);
  void AddChestAssets(bool immediately);
  static std::string PlayerSeedText();

  std::shared_ptr<ExpeditionModel> _expeditionModel;
  Action _populateCallback;
  SceneHandle _sceneInstance;
  bool _loadingScene = false;
  bool _doExpeditionIntroZoomAnimation = false;
  bool _introIsOpen = false;
  // Set on the return from a run, for the next rebuild that places the camera: the site run on, or an empty
  // name for a run on none.
  std::optional<std::string> _returnFromRun;

  // Both in the order of the expedition's sites.
  std::vector<Ref<ExpeditionSiteGridItem>> _sites;
  std::vector<Ref<ExpeditionSiteBuilding>> _buildings;
  Ref<Node> _coffeeStand;
  Ref<Node> _coffeeStandBuilding;
  std::vector<Ref<Node>> _extraVegetation;

  Ref<FloatingChest> _chestAdHoc;
  Ref<Node> _chestAdHocParticle;
  Ref<Node> _chestAdHocGridItem;
  Ref<Node> _chestUIPointer;
};

}  // namespace Zund

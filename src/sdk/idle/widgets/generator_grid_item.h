#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace KolbrinSdk {

class ICost;
class ProgressBar;
class ResourceCost;
struct GeneratorItemModel;
struct GeneratorUserModel;

// The widget of one generator: its buy button and price, its rank bars and its production bar. Any of these
// may be left out of the template. It does nothing until it is populated, nor once its generator has lost its
// state, as the sites of a completed expedition do.
class GeneratorGridItem : public Component {
 public:
  static void Describe(Fields<GeneratorGridItem>& fields);

  // Both carry a generator's name. Raising the second refreshes that widget, or with an empty name all.
  static inline Event<std::string> OnGridItemPopulated;
  static inline Event<std::string> OnRefreshGeneratorGridItem;

  // Binding. It starts with a purchase quantity of 1.
  void PopulateGeneratorGridItem(std::shared_ptr<GeneratorItemModel> generatorModel);
  // Empty while it is not bound; the second also warns.
  std::string GeneratorName() const;
  std::string GetGeneratorName() const;
  bool HasLiveState() const;

  // Buying. A quantity is a number of levels, or one of the modes of GeneratorDialog.
  virtual bool PurchaseGenerator();
  void DoPurchaseGenerator() { PurchaseGenerator(); }
  void PurchaseQuantityChanged(int newPurchaseQuantity);
  // Turns a quantity into the levels that a purchase would buy now.
  void UpdatePurchaseQuantity(int amountToPurchase);

  // Showing
  virtual void Refresh();
  void RefreshBuyButton();
  void RefreshGenerationProjection();
  virtual void UpdateBuyButton();
  virtual void UpdateProductionProgressBar();
  virtual std::string FormatGeneratedAmount(double productionInterval, double productionPerInterval);

  // The generator manager's operations, for buttons
  virtual void GenerateResources();
  virtual void CollectResources();
  virtual void AutomateGeneration();
  virtual void AutomateCollection();
  virtual void DeautomateGeneration();
  virtual void DeautomateCollection();

  Ref<Label> NameLabel;
  Ref<Label> BuyQuantityLabel;
  Ref<Label> CostAmountLabel;
  Ref<Label> CostKeyLabel;
  Ref<Label> ProductionIntervalLabel;
  Ref<Label> MaxAmountLabel;
  Ref<Image> CostIcon;
  Ref<Button> BuyButton;
  std::string CostFormatterName = "default";
  std::string ProductionTimerFormatterName = "default";
  Ref<ProgressBar> RankUpProgressBar;
  Ref<ProgressBar> RankUpProjectionProgressBar;
  Ref<ProgressBar> ProductionProgressBar;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void CheckIfCanBuy(const std::string& resourceName, double delta);
  void SeeIfShouldRefresh(const std::string& generatorName);

  std::shared_ptr<GeneratorItemModel> _generatorModel;
  std::shared_ptr<GeneratorUserModel> _generatorUserModel;
  // The quantity chosen, and the levels that it comes to.
  int _purchaseQuantitySet = 1;
  int _purchaseQuantity = 1;
  std::shared_ptr<ResourceCost> _upgradeCost;
  std::shared_ptr<ICost> _unlockCost;
  bool _initialized = false;

 private:
  bool IsLocked() const;
  int LevelsFor(int amountToPurchase) const;
  void ShowPriceOrMaximum(bool atMaximum);
  void ShowOffer(const std::string& quantityText, const ICost& price);
  void ShowRankProgress(ProgressBar& bar, int extraLevels) const;
};

}  // namespace KolbrinSdk

/*
 * Binds a widget to one generator and keeps its price, buy button and bars in step with the game.
 * PopulateGeneratorGridItem has to come first; until then the handlers find no live state and
 * return. A chosen quantity is kept as chosen in _purchaseQuantitySet and turned into real levels
 * in _purchaseQuantity, from which the upgrade cost is quoted. Events lead to Refresh or to the
 * narrower button and projection updates, while OnUpdate moves the production bar and recomputes
 * the two quantities that depend on the balance.
 */
#include "sdk/idle/widgets/generator_grid_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/formatters/number_pattern.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/resources/resource_cost.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/idle/widgets/generator_dialog.h"
#include "sdk/liveops/ads/ad_bonus_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(GeneratorGridItem);

namespace {

GeneratorManager& Generators() { return *GeneratorManager::Instance; }

// Labels are optional in the template, so the null test sits here and callers can set any of them
// unconditionally.
void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(const Ref<Component>& component, bool shown) {
  if (component) component->SetActive(shown);
}

// Finds the key under which ShowOffer looks up the name of what is paid. A price that is neither a
// currency nor a resource gives an empty key.
std::string BalanceKeyOf(const ICost& price) {
  if (const auto* currency = dynamic_cast<const CurrencyCost*>(&price)) return currency->CurrencyKey;
  if (const auto* resource = dynamic_cast<const ResourceCost*>(&price)) return resource->ResourceKey;
  return {};
}

}  // namespace

void GeneratorGridItem::Describe(Fields<GeneratorGridItem>& fields) {
  fields.Optional("NameLabel", &GeneratorGridItem::NameLabel)
      .Optional("BuyQuantityLabel", &GeneratorGridItem::BuyQuantityLabel)
      .Optional("CostAmountLabel", &GeneratorGridItem::CostAmountLabel)
      .Optional("CostKeyLabel", &GeneratorGridItem::CostKeyLabel)
      .Optional("ProductionIntervalLabel", &GeneratorGridItem::ProductionIntervalLabel)
      .Optional("MaxAmountLabel", &GeneratorGridItem::MaxAmountLabel)
      .Optional("CostIcon", &GeneratorGridItem::CostIcon)
      .Optional("BuyButton", &GeneratorGridItem::BuyButton)
      .Optional("CostFormatterName", &GeneratorGridItem::CostFormatterName)
      .Optional("ProductionTimerFormatterName", &GeneratorGridItem::ProductionTimerFormatterName)
      .Optional("RankUpProgressBar", &GeneratorGridItem::RankUpProgressBar)
      .Optional("RankUpProjectionProgressBar", &GeneratorGridItem::RankUpProjectionProgressBar)
      .Optional("ProductionProgressBar", &GeneratorGridItem::ProductionProgressBar)
      .Action("DoPurchaseGenerator", &GeneratorGridItem::DoPurchaseGenerator)
      .Action("GenerateResources", &GeneratorGridItem::GenerateResources)
      .Action("CollectResources", &GeneratorGridItem::CollectResources)
      .Action("AutomateGeneration", &GeneratorGridItem::AutomateGeneration)
      .Action("AutomateCollection", &GeneratorGridItem::AutomateCollection)
      .Action("DeautomateGeneration", &GeneratorGridItem::DeautomateGeneration)
      .Action("DeautomateCollection", &GeneratorGridItem::DeautomateCollection);
}

void GeneratorGridItem::OnEnable() {
  ListenWhileEnabled(ResourceManager::OnResourceBalanceChanged, &GeneratorGridItem::CheckIfCanBuy);
  ListenWhileEnabled(GeneratorDialog::OnPurchaseQuantityChanged, &GeneratorGridItem::PurchaseQuantityChanged);
  ListenWhileEnabled(OnRefreshGeneratorGridItem, &GeneratorGridItem::SeeIfShouldRefresh);
  for (Event<>* event : {&GameplayModifiersManager::OnGameplayModifiersApplied,
                         &GameplayModifiersManager::OnGameplayModifiersRemoved, &AdBonusManager::OnAdStacked,
                         &AdBonusManager::OnAdUnstacked}) {
    // These four events name no generator. The empty name passed here matches every generator in
    // SeeIfShouldRefresh, so each enabled widget with live state refreshes.
    ListenWhileEnabled(*event, [this] { SeeIfShouldRefresh({}); });
  }
}

void GeneratorGridItem::PopulateGeneratorGridItem(std::shared_ptr<GeneratorItemModel> generatorModel) {
  _generatorModel = std::move(generatorModel);
  const std::string name = _generatorModel->Name;
  // A generator without user state leaves _generatorUserModel null, which makes HasLiveState false
  // and so turns the other methods into no-ops.
  _generatorUserModel = IdleUserManager::Instance->GetGeneratorFromUser(name);
  if (!_generatorUserModel) return;
  _unlockCost = Generators().GetGeneratorUnlockCost(name);
  _upgradeCost = Generators().GetGeneratorUpgradeCost(name, _purchaseQuantity);
  SetText(NameLabel, name);
  // Back to a quantity of 1, which also replaces whatever a reused widget had chosen for its
  // previous generator.
  PurchaseQuantityChanged(1);

  if (_generatorModel->WaitForCollection && !_generatorModel->WaitForGeneration) Generators().Generate(name);
  // Refresh does nothing before this flag is set, so on a first binding the refresh inside
  // PurchaseQuantityChanged is skipped and the call below is the first to draw.
  _initialized = true;
  Refresh();
  OnGridItemPopulated.Raise(name);
}

std::string GeneratorGridItem::GeneratorName() const { return _generatorModel ? _generatorModel->Name : ""; }

std::string GeneratorGridItem::GetGeneratorName() const {
  if (!_generatorModel) LogHelper::LogWarning("Unable to get generator name. Null generator model instance");
  return GeneratorName();
}

// The user manager is asked again each time, because the shared pointer kept here would outlive a
// state that the manager has dropped. A non-null _generatorUserModel also implies a
// _generatorModel, which is bound first, so callers may read the model after this test.
bool GeneratorGridItem::HasLiveState() const {
  return _generatorUserModel && IdleUserManager::Instance &&
         IdleUserManager::Instance->GetGeneratorFromUser(_generatorModel->Name);
}

// Needs a non-null _generatorUserModel, so test HasLiveState first. Without an unlock cost a
// generator at level 0 does not count as locked and is priced by its upgrade cost.
bool GeneratorGridItem::IsLocked() const { return _generatorUserModel->Amount <= 0 && _unlockCost; }

bool GeneratorGridItem::PurchaseGenerator() {
  if (!HasLiveState()) return false;
  const bool bought = Generators().PurchaseGenerator(GeneratorName(), _purchaseQuantity, false);
  // The chosen quantity is worked out again, since a purchase moves the level, the distance to the
  // next rank and the balance. This happens after a refused purchase too.
  PurchaseQuantityChanged(_purchaseQuantitySet);
  return bought;
}

void GeneratorGridItem::PurchaseQuantityChanged(int newPurchaseQuantity) {
  _purchaseQuantitySet = newPurchaseQuantity;
  if (!HasLiveState()) return;
  UpdatePurchaseQuantity(newPurchaseQuantity);
  Refresh();
}

void GeneratorGridItem::UpdatePurchaseQuantity(int amountToPurchase) {
  if (!HasLiveState()) return;
  // Caps the request at the levels that remain: with 12 left, a choice of 50 becomes 12.
  // _purchaseQuantitySet still holds 50, so later calculations start from the choice and not from
  // the capped number.
  _purchaseQuantity =
      std::min(LevelsFor(amountToPurchase), Generators().GetLevelsLeft(_generatorModel->Name));
  // The cost has to be quoted after the quantity is settled and before the projection, which reads
  // both.
  _upgradeCost = Generators().GetGeneratorUpgradeCost(_generatorModel->Name, _purchaseQuantity);
  RefreshGenerationProjection();
}

int GeneratorGridItem::LevelsFor(int amountToPurchase) const {
  const std::string& name = _generatorModel->Name;
  switch (amountToPurchase) {
    case GeneratorDialog::NEXT_RANK:
      // While none is owned, the next-rank mode comes to a single level, the one that makes it
      // owned.
      return _generatorUserModel->Amount > 0 ? Generators().GetAmountOfGeneratorsUntilNextRank(name) : 1;
    case GeneratorDialog::MAX_RANK:
      // The second argument is the ceiling: the levels up to the next rank here, and 0 for no
      // ceiling in the MAX_POSSIBLE case below.
      return Generators().GetMaxGeneratorsPurchasable(name,
                                                      Generators().GetAmountOfGeneratorsUntilNextRank(name));
    case GeneratorDialog::MAX_POSSIBLE:
      return Generators().GetMaxGeneratorsPurchasable(name, 0);
    default:
      // Plain numbers pass through unchanged; UpdatePurchaseQuantity applies the limit of levels
      // left.
      return amountToPurchase;
  }
}

void GeneratorGridItem::OnUpdate() {
  if (!HasLiveState()) return;
  UpdateProductionProgressBar();
  // Only these two modes depend on how much the balance covers, which can change at any time while
  // production runs. The others are worked out when chosen and after a purchase, so they skip the
  // cost queries below on each update.
  if (_purchaseQuantitySet != GeneratorDialog::MAX_RANK &&
      _purchaseQuantitySet != GeneratorDialog::MAX_POSSIBLE) {
    return;
  }
  UpdatePurchaseQuantity(_purchaseQuantitySet);
  RefreshBuyButton();
}

void GeneratorGridItem::CheckIfCanBuy(const std::string& resourceName, double) {
  if (!HasLiveState() || resourceName != _upgradeCost->ResourceKey) return;
  UpdateBuyButton();
  RefreshGenerationProjection();
}

void GeneratorGridItem::SeeIfShouldRefresh(const std::string& generatorName) {
  if (HasLiveState() && (generatorName.empty() || generatorName == _generatorModel->Name)) Refresh();
}

void GeneratorGridItem::Refresh() {
  if (!_initialized || !HasLiveState()) return;
  // This comes before the level is read, because RefreshBuyButton fetches _generatorUserModel
  // again and the lines below must use that object.
  RefreshBuyButton();
  const int level = _generatorUserModel->Amount;
  if (RankUpProgressBar) {
    RankUpProgressBar->SetLabelValue(NumberPattern::Grouped(level));
    // With 0 extra levels the bar shows what is owned; the projection bar passes the purchase
    // quantity instead.
    ShowRankProgress(*RankUpProgressBar, 0);
  }

  const double interval = Generators().GetProductionInterval(*_generatorModel);
  const double yield = Generators().GetGeneratorProductionPerInterval(*_generatorModel, level);
  SetText(ProductionIntervalLabel, FormatHelper::FormatTimer(interval, ProductionTimerFormatterName));
  if (ProductionProgressBar) ProductionProgressBar->SetLabelValue(FormatGeneratedAmount(interval, yield));
}

void GeneratorGridItem::RefreshBuyButton() {
  if (!HasLiveState()) return;
  const std::string& name = _generatorModel->Name;
  // The manager may hold a different object for this name than the one kept at binding, so the
  // pointer is renewed before IsLocked reads the level through it.
  _generatorUserModel = IdleUserManager::Instance->GetGeneratorFromUser(name);
  const bool atMaximum = Generators().IsGeneratorAtMax(name);
  ShowPriceOrMaximum(atMaximum);
  if (atMaximum) {
    SetText(MaxAmountLabel, Localization::Get("GeneratorsDialog_MaxRank"));
    // At the maximum there is nothing to offer, so the method ends here without asking for prices.
    if (BuyButton) BuyButton->SetInteractable(false);
    return;
  }

  // Modifiers may have changed either price.
  _unlockCost = Generators().GetGeneratorUnlockCost(name);
  _upgradeCost = Generators().GetGeneratorUpgradeCost(name, _purchaseQuantity);
  // Locked is tested first, so a generator not yet owned shows its unlock price even if the
  // quantity also reaches the next rank. The rank-up text depends on the levels and not on the
  // mode: a plain choice of 10 shows it when exactly 10 are missing.
  if (IsLocked()) {
    ShowOffer(Localization::Format("GeneratorsDialog_Buy", 1), *_unlockCost);
  } else if (_purchaseQuantity == Generators().GetAmountOfGeneratorsUntilNextRank(name)) {
    ShowOffer(Localization::Get("GeneratorsDialog_RankUp"), *_upgradeCost);
  } else {
    ShowOffer(Localization::Format("GeneratorsDialog_Buy", _purchaseQuantity), *_upgradeCost);
  }
  // Comes last because it compares the balance with the two prices fetched above.
  UpdateBuyButton();
}

// A pooled widget may have stood at the maximum of another generator, so this switches both ways.
void GeneratorGridItem::ShowPriceOrMaximum(bool atMaximum) {
  Show(MaxAmountLabel, atMaximum);
  Show(BuyQuantityLabel, !atMaximum);
  Show(CostAmountLabel, !atMaximum);
  Show(CostKeyLabel, !atMaximum);
  Show(CostIcon, !atMaximum);
}

void GeneratorGridItem::ShowOffer(const std::string& quantityText, const ICost& price) {
  // A cost need not be a number. A numeric one goes through the formatter named in the template,
  // any other is shown as its own text.
  const Value amount = price.GetCost();
  SetText(BuyQuantityLabel, quantityText);
  SetText(CostAmountLabel, amount.IsNumber()
                               ? FormatHelper::FormatNumber(amount.AsDouble(), CostFormatterName)
                               : amount.ToText());
  SetText(CostKeyLabel, Localization::Get(BalanceKeyOf(price)));
}

void GeneratorGridItem::UpdateBuyButton() {
  if (!BuyButton || !HasLiveState()) return;
  // IsLocked is true only with an unlock cost present, so that pointer is not null where it is
  // used.
  const bool affordable = IsLocked() ? _unlockCost->HasEnough() : _upgradeCost->HasEnough();
  BuyButton->SetInteractable(affordable && !Generators().IsGeneratorAtMax(_generatorModel->Name));
}

void GeneratorGridItem::RefreshGenerationProjection() {
  if (!RankUpProjectionProgressBar || !HasLiveState()) return;
  // The projection is drawn only for a purchase that the balance covers; otherwise the bar is
  // emptied, as 0 of 1.
  if (_upgradeCost->HasEnough()) return ShowRankProgress(*RankUpProjectionProgressBar, _purchaseQuantity);
  RankUpProjectionProgressBar->UpdateValues(0, 1);
}

void GeneratorGridItem::ShowRankProgress(ProgressBar& bar, int extraLevels) const {
  const int inThisRank = Generators().GetAmountOfGeneratorsInThisRank(_generatorModel->Name);
  const int rankLength = inThisRank + Generators().GetAmountOfGeneratorsUntilNextRank(_generatorModel->Name);
  // Right at the last rank there are no levels on either side.
  if (rankLength == 0) return bar.UpdateValues(1, 1);
  // With 5 levels inside this rank and 20 still to go, the rank is 25 long: the owned bar shows 5
  // of 25, and the projection of a purchase of 10 shows 15 of 25.
  bar.UpdateValues(inThisRank + extraLevels, rankLength);
}

void GeneratorGridItem::UpdateProductionProgressBar() {
  if (!ProductionProgressBar || !HasLiveState()) return;
  // Both values are in seconds. The interval is asked for on each update and not cached, so a
  // changed interval shows at once.
  ProductionProgressBar->UpdateValues(_generatorUserModel->ProductionTime,
                                      Generators().GetProductionInterval(*_generatorModel));
}

std::string GeneratorGridItem::FormatGeneratedAmount(double productionInterval,
                                                     double productionPerInterval) {
  const std::string total = FormatHelper::FormatNumber(productionPerInterval);
  // A yield of 120 over an interval of 60 seconds gives 2 per second.
  const std::string perSecond = FormatHelper::FormatNumber(productionPerInterval / productionInterval);
  // The text may name its figures instead of numbering them.
  std::string text = Localization::Get("GeneratorsDialog_ProductionRate");
  // Named marks are replaced before Format runs, which leaves it the numbered ones, with the total
  // as the first figure and the rate per second as the second.
  text = Text::Replace(text, "{total}", total);
  text = Text::Replace(text, "{persec}", perSecond);
  text = Text::Replace(text, "{secs}", FormatHelper::FormatNumber(productionInterval));
  return Format(text, total, perSecond);
}

// This and the five operations below send GeneratorName(), which is empty while nothing is bound,
// so a press on an unbound widget reads no null model here.
void GeneratorGridItem::GenerateResources() { Generators().Generate(GeneratorName()); }
void GeneratorGridItem::CollectResources() { Generators().Collect(GeneratorName()); }
void GeneratorGridItem::AutomateGeneration() { Generators().AutomateGeneration(GeneratorName()); }
void GeneratorGridItem::AutomateCollection() { Generators().AutomateCollection(GeneratorName()); }
void GeneratorGridItem::DeautomateGeneration() { Generators().DeautomateGeneration(GeneratorName()); }
void GeneratorGridItem::DeautomateCollection() { Generators().DeautomateCollection(GeneratorName()); }

}  // namespace KolbrinSdk

/*
 * Combines the configured generators with the user's state to work out levels, prices, yields and
 * ranks, and changes that state when something is bought or automated. StartLoading has to fill
 * _model and _generatorsByName before the other methods find anything. The configuration is then
 * looked up by GetGeneratorByName, the state by StateOf, and multipliers come from the shared
 * tables. A purchase goes from price to deduction to the new level to the events, and an upgrade
 * also applies the modifiers of the ranks it crosses. Generate and Collect just mark the state for
 * a later production pass.
 */
#include "sdk/idle/generators/generator_manager.h"

#include <cmath>

#include "sdk/backend/economy/costs.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/modifiers/generator_multipliers.h"
#include "sdk/idle/resources/resource_cost.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(GeneratorManager);

namespace {

std::shared_ptr<GeneratorUserModel> StateOf(const std::string& generatorName) {
  return IdleUserManager::Instance->GetGeneratorFromUser(generatorName);
}

const GeneratorMultiplierTables& Tables() { return *GeneratorModifiersModel::Instance; }

// The discounts of a group add up, and may leave a result that cannot scale anything.
double Usable(double result) { return result > 0 ? result : 1; }

// A group result of 0 or less counts as 1, so it leaves the price alone instead of making it free.
// A price of 100 with results of 0.5 and 0.8 becomes 40.
double WithCostMultipliers(double amount, const std::string& generatorName) {
  return amount * Usable(Tables().SpecificGeneratorsCostMultipliersByGroup.Result(generatorName)) *
         Usable(Tables().AllGeneratorCostMultiplierByGroup.Result());
}

// The share by which each level is dearer than the last; the subtraction is in single precision.
double Growth(const GeneratorItemModel& generator) { return generator.CostMultiplier - 1.0f; }

double PriceFactor(const GeneratorItemModel& generator, int levels) {
  return std::pow(static_cast<double>(generator.CostMultiplier), levels);
}

// The price of `quantity` levels, in units of the first of them, is a geometric series.
double BulkFactor(const GeneratorItemModel& generator, int level, int quantity) {
  // At a CostMultiplier of 1 the formula below would divide by zero. All levels then cost the
  // same, so 5 of them give 5.
  if (Growth(generator) == 0) return quantity;
  // With a CostMultiplier of 2, buying 2 levels at level 3 gives 8 * (4 - 1) / 1 = 24, which is 8
  // + 16 times UpgradeCost.
  return PriceFactor(generator, level) * (PriceFactor(generator, quantity) - 1) / Growth(generator);
}

// UpgradeCost is dereferenced unchecked because reading the table rejects a generator without one.
// The result is a new object, so the configured price stays unscaled.
std::shared_ptr<ResourceCost> LevelPrice(const GeneratorItemModel& generator, double factor) {
  const ResourceCost& base = *generator.UpgradeCost;
  return std::make_shared<ResourceCost>(base.ResourceKey,
                                        WithCostMultipliers(factor * base.Amount, generator.Name));
}

// Converting a double above the range of int is undefined, so large values stop at the highest
// int. Fractions are cut off: 7.9 gives 7.
int ToInt(double value) { return static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max())); }

}  // namespace

// Applying the rank modifiers needs both the table and the user's generators, so IdleUserManager
// has to be there by now. Completion is reported last.
void GeneratorManager::StartLoading() {
  const bool loaded = LoadTable();
  if (loaded) ApplyUsersRankModifiers();
  FinishedLoading(loaded);
}

bool GeneratorManager::LoadTable() {
  auto model = ConfigHelper::LoadConfig<GeneratorsModel>(
      LimitedTimeEventsManager::GetConfigurationMapping(GeneratorsModel::TABLE, true));
  if (!model) {
    LogHelper::LogError("The table \"generators\" is missing or unreadable");
    return false;
  }
  _model = std::move(*model);
  // Null entries have to go first, because the loop below dereferences each one without a check.
  std::erase(_model.Generators, nullptr);
  _generatorsByName.clear();
  // emplace keeps the first entry of a repeated name; a later one stays in the list but is not
  // found by name.
  for (const auto& generator : _model.Generators) _generatorsByName.emplace(generator->Name, generator);
  return true;
}

GeneratorList GeneratorManager::GetGeneratorsWithTag(std::string_view tag) const {
  GeneratorList tagged = GetGenerators();
  std::erase_if(tagged, [&](const auto& generator) { return generator->Tag != tag; });
  return tagged;
}

std::shared_ptr<GeneratorItemModel> GeneratorManager::GetGeneratorByName(
    const std::string& generatorName) const {
  const auto found = _generatorsByName.find(generatorName);
  return found == _generatorsByName.end() ? nullptr : found->second;
}

int GeneratorManager::GetGeneratorAmount(const std::string& generatorName) const {
  const auto state = StateOf(generatorName);
  return state ? state->Amount : 0;
}

// An override can only lower the limit of a generator, since GetLevelsLeft takes the smaller of
// this and the common one.
int GeneratorManager::GetMaxLevel(const std::string&) const { return GetMaxAmountOfGenerators(); }

bool GeneratorManager::IsGeneratorAtMax(const std::string& generatorName) const {
  return GetLevelsLeft(generatorName) == 0;
}

int GeneratorManager::GetLevelsLeft(const std::string& generatorName) const {
  const int highest = std::min(GetMaxLevel(generatorName), GetMaxAmountOfGenerators());
  return std::max(highest - GetGeneratorAmount(generatorName), 0);
}

// Multipliers shorten the cycle by dividing its time: 10 seconds with an own result of 2 and a
// common one of 1.25 become 4. Usable also keeps the divisors above 0.
double GeneratorManager::GetProductionInterval(const GeneratorItemModel& generatorConfig,
                                               bool ignoreAllMultiplier) const {
  const double own = generatorConfig.Time /
                     Usable(Tables().SpecificGeneratorsTimeMultipliersByGroup.Result(generatorConfig.Name));
  return ignoreAllMultiplier ? own : own / Usable(Tables().AllGeneratorTimeMultiplierByGroup.Result());
}

double GeneratorManager::GetGeneratorProductionPerInterval(const GeneratorItemModel& generatorConfig,
                                                           int amountOwned, bool ignoreAllMultiplier) const {
  if (amountOwned <= 0) return 0;
  // BaseBonus already covers level 1, hence the - 1. With a BaseBonus of 5 and a LevelUpBonus of
  // 2, level 4 yields 5 + 2 * 3 = 11.
  const double yield = generatorConfig.BaseBonus + generatorConfig.LevelUpBonus * (amountOwned - 1);
  return WithBonusMultipliers(yield, generatorConfig.Name, ignoreAllMultiplier);
}

double GeneratorManager::WithBonusMultipliers(double yield, const std::string& generatorName,
                                              bool ignoreAllMultiplier) {
  const double own = yield * Tables().SpecificGeneratorsBonusMultipliersByGroup.Result(generatorName);
  return ignoreAllMultiplier ? own : own * Usable(Tables().AllGeneratorBonusMultiplierByGroup.Result());
}

double GeneratorManager::GetGeneratorProductionTime(const std::string& generatorName) const {
  const auto state = StateOf(generatorName);
  return state ? state->ProductionTime : 0;
}

double GeneratorManager::SetGeneratorProductionTime(const std::string& generatorName, double value) {
  const auto state = StateOf(generatorName);
  return state ? state->ProductionTime = value : 0;
}

double GeneratorManager::ModifyGeneratorProductionTime(const std::string& generatorName, double delta) {
  return SetGeneratorProductionTime(generatorName, GetGeneratorProductionTime(generatorName) + delta);
}

void GeneratorManager::Generate(const std::string& generatorName) {
  if (const auto state = StateOf(generatorName)) state->GenerationState = StatesGeneration::GENERATING;
}

// Pays nothing itself: ResourceGenerationManager sees the mark in its next pass, pays out
// Generated and sets the state to EMPTY.
void GeneratorManager::Collect(const std::string& generatorName) {
  if (const auto state = StateOf(generatorName)) state->CollectingState = StatesCollection::COLLECTING;
}

std::shared_ptr<ResourceCost> GeneratorManager::GetGeneratorUpgradeCost(const std::string& generatorName,
                                                                        int purchaseQuantity) const {
  const auto generator = GetGeneratorByName(generatorName);
  if (!generator) return nullptr;
  // Asking for 10 levels with 3 left prices 3, and a negative quantity counts as 0. With none left
  // the result is a price of 0, not null.
  const int quantity = std::clamp(purchaseQuantity, 0, GetLevelsLeft(generatorName));
  return LevelPrice(*generator, BulkFactor(*generator, GetGeneratorAmount(generatorName), quantity));
}

std::shared_ptr<ResourceCost> GeneratorManager::GetGeneratorUpgradeCost(
    const std::string& generatorName) const {
  const auto generator = GetGeneratorByName(generatorName);
  const int level = GetGeneratorAmount(generatorName);
  if (!generator || level >= _model.MaxAmountOfGenerators) return nullptr;
  return LevelPrice(*generator, PriceFactor(*generator, level));
}

// Multipliers are applied to a new ResourceCost or CurrencyCost, the latter cut to a whole number.
// A cost of another kind is handed out as configured, without multipliers.
std::shared_ptr<ICost> GeneratorManager::GetGeneratorUnlockCost(const std::string& generatorName) const {
  const auto generator = GetGeneratorByName(generatorName);
  if (!generator) return nullptr;
  if (const auto cost = std::dynamic_pointer_cast<ResourceCost>(generator->UnlockCost)) {
    return std::make_shared<ResourceCost>(cost->ResourceKey,
                                          WithCostMultipliers(cost->Amount, generatorName));
  }
  if (const auto cost = std::dynamic_pointer_cast<CurrencyCost>(generator->UnlockCost)) {
    return std::make_shared<CurrencyCost>(cost->CurrencyKey,
                                          ToInt(WithCostMultipliers(cost->Amount, generatorName)));
  }
  return generator->UnlockCost;
}

int GeneratorManager::GetMaxGeneratorsPurchasable(const std::string& generatorName, int maxCap) const {
  const auto next = GetGeneratorUpgradeCost(generatorName);
  if (!next) return 0;
  if (!next->HasEnough()) return 1;

  const GeneratorItemModel& generator = *GetGeneratorByName(generatorName);
  const double balance = ResourceManager::Instance->GetResourceAmount(next->ResourceKey);
  const double growth = Growth(generator);
  // Solves the geometric series for the number of levels. With a next price of 10, a
  // CostMultiplier of 2 and a balance of 100 it is log(11) / log(2), about 3.46, so 3 levels for
  // 10 + 20 + 40 = 70. At a CostMultiplier of 1 that would divide by log(1) = 0, so plain division
  // takes over.
  const double levels = growth == 0 ? balance / next->Amount
                                    : std::log(balance * growth / next->Amount + 1) /
                                          std::log(static_cast<double>(generator.CostMultiplier));
  // Levels that cost nothing, or ever less, have no finite count.
  const int quantity = std::max(std::isfinite(levels) ? ToInt(levels) : GetLevelsLeft(generatorName), 1);
  return maxCap == 0 ? quantity : std::min(quantity, maxCap);
}

bool GeneratorManager::PurchaseGenerator(const std::string& generatorName, int purchaseQuantity,
                                         bool ignoreCost) {
  const auto generator = GetGeneratorByName(generatorName);
  // Without an UnlockCost even level 0 goes to upgrading. An unknown name goes to UnlockGenerator,
  // which logs it and refuses. Unlocking gives one level, whatever purchaseQuantity says.
  const bool isUpgrade = generator && (GetGeneratorAmount(generatorName) != 0 || !generator->UnlockCost);
  return isUpgrade ? UpgradeGenerator(generatorName, purchaseQuantity, ignoreCost)
                   : UnlockGenerator(generatorName, ignoreCost);
}

bool GeneratorManager::UnlockGenerator(const std::string& generatorName, bool ignoreCost) {
  if (!GetGeneratorByName(generatorName)) {
    LogHelper::LogSdk(generatorName.empty() ? "Generator name is not a valid string"
                                            : fmt::format("There is no generator named '{}'", generatorName));
    return false;
  }
  const auto state = StateOf(generatorName);
  if (!state || state->Amount != 0) return false;

  // Worked out even when the cost is ignored, because the event reports it. A generator without a
  // price can be unlocked here only with ignoreCost.
  const auto price = GetGeneratorUnlockCost(generatorName);
  if (!ignoreCost) {
    if (!price || !price->HasEnough()) return false;
    price->DeductCost("UnlockGenerator", true);
  }
  state->Amount = 1;
  OnPurchasedGenerator.Raise(generatorName, 1, price);
  OnGeneratorFirstPurchase.Raise(generatorName);
  return true;
}

bool GeneratorManager::UpgradeGenerator(const std::string& generatorName, int purchaseQuantity,
                                        bool ignoreCost) {
  const auto state = StateOf(generatorName);
  // The same reduced quantity is priced, charged and added, so asking for 10 levels with 3 left
  // pays for 3 and gains 3.
  const int quantity = std::min(purchaseQuantity, GetLevelsLeft(generatorName));
  const auto price = GetGeneratorUpgradeCost(generatorName, quantity);
  if (!state || !price || quantity <= 0) return false;
  if (!ignoreCost) {
    if (!price->HasEnough()) return false;
    price->DeductCost("UpgradeGenerator", true);
  }

  // This distance and the check for crossed ranks both start from the level before the purchase,
  // so they have to run before Amount grows.
  const int untilNextRank = GetAmountOfGeneratorsUntilNextRank(generatorName);
  CheckIfGeneratorRankedUp(generatorName, *state, quantity);
  state->Amount += quantity;
  OnPurchasedGenerator.Raise(generatorName, quantity, price);
  // The new level equals the quantity only if it was 0 before, as with a generator that has no
  // unlock price.
  if (state->Amount == quantity) OnGeneratorFirstPurchase.Raise(generatorName);
  // Raised once, however many ranks the purchase crosses. At level 8 with the next rank at 10 the
  // distance is 2, so buying 5 raises it and buying 1 does not.
  if (untilNextRank > 0 && quantity >= untilNextRank) OnGeneratorRankUp.Raise(generatorName);
  return true;
}

void GeneratorManager::AutomateGeneration(const std::string& generatorName) {
  const auto state = StateOf(generatorName);
  if (!state || !state->WaitForGeneration) return;
  state->WaitForGeneration = false;
  state->StartGenerating();
  OnAutomateGeneration.Raise(generatorName);
}

// GenerationState is left alone, so a cycle under way runs on, and ResourceGenerationManager turns
// the generator idle at its end.
void GeneratorManager::DeautomateGeneration(const std::string& generatorName) {
  const auto state = StateOf(generatorName);
  if (!state || state->WaitForGeneration) return;
  state->WaitForGeneration = true;
  OnDeautomateGeneration.Raise(generatorName);
}

void GeneratorManager::AutomateCollection(const std::string& generatorName) {
  const auto state = StateOf(generatorName);
  if (!state || !state->WaitForCollection) return;
  state->WaitForCollection = false;
  // Has the next pass pay out the yield kept so far. Later cycles are paid as they finish and no
  // longer go through Generated.
  state->CollectingState = StatesCollection::COLLECTING;
  OnAutomateCollection.Raise(generatorName);
}

void GeneratorManager::DeautomateCollection(const std::string& generatorName) {
  const auto state = StateOf(generatorName);
  if (!state || state->WaitForCollection) return;
  state->WaitForCollection = true;
  OnDeautomateCollection.Raise(generatorName);
}

// Counts the ranks reached and stops at the first one above the level, so Ranks has to ascend.
// With ranks at 5 and 10, level 7 gives 1 and level 10 gives 2.
int GeneratorManager::GetCurrentRank(const GeneratorItemModel& generator) const {
  const int level = GetGeneratorAmount(generator.Name);
  int rank = 0;
  while (rank < Count(generator.Ranks) && generator.Ranks[rank].RequiredAmount <= level) ++rank;
  return rank;
}

int GeneratorManager::GetCurrentRank(const std::string& generatorName) const {
  const auto generator = GetGeneratorByName(generatorName);
  return generator ? GetCurrentRank(*generator) : 0;
}

int GeneratorManager::GetMaxRank(const std::string& generatorName) const {
  const auto generator = GetGeneratorByName(generatorName);
  return generator ? GetMaxRank(*generator) : 0;
}

int GeneratorManager::GetAmountOfGeneratorsUntilNextRank(const std::string& generatorName) const {
  const int rank = GetCurrentRank(generatorName);
  if (rank == GetMaxRank(generatorName)) return 0;
  // The number of ranks reached is also the index of the next one. An unknown generator has 0 of 0
  // ranks and has returned above, so the lookup is not null here.
  return GetGeneratorByName(generatorName)->Ranks[rank].RequiredAmount - GetGeneratorAmount(generatorName);
}

int GeneratorManager::GetAmountOfGeneratorsInThisRank(const std::string& generatorName) const {
  const auto generator = GetGeneratorByName(generatorName);
  if (!generator) return 0;
  const int level = GetGeneratorAmount(generatorName);
  const int rank = GetCurrentRank(*generator);
  // With ranks at 5 and 10, level 12 is 2 levels into its rank. Below the first rank the level
  // itself is the answer.
  return level == 0 || rank == 0 ? level : level - generator->Ranks[rank - 1].RequiredAmount;
}

void GeneratorManager::ApplyUsersRankModifiers() {
  // Modifiers with this tag come off first, so that loading again does not stack them.
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(ModifierTags::RANK);
  // A copy, since whoever listens to the registry may ask for a state that is then added.
  for (const auto& [name, state] : GeneratorStates(IdleUserManager::Instance->GetAllGeneratorsFromUser())) {
    const int ranks = GetCurrentRank(name);
    for (int rank = 0; rank < ranks; ++rank) {
      ApplyGeneratorModifier(name, GetGeneratorByName(name)->Ranks[rank].Modifier);
    }
  }
}

void GeneratorManager::CheckIfGeneratorRankedUp(const std::string& generatorName,
                                                const GeneratorUserModel& state, int purchasedAmount) {
  const auto generator = GetGeneratorByName(generatorName);
  if (!generator) return;
  // The state still holds the level before the purchase. At level 8 with 5 bought and ranks at 5,
  // 10 and 15, the first is skipped as already reached, the second is applied, and the third,
  // above 13, ends the loop.
  for (const GeneratorRankModel& rank : generator->Ranks) {
    if (rank.RequiredAmount <= state.Amount) continue;
    if (rank.RequiredAmount > state.Amount + purchasedAmount) return;
    ApplyGeneratorModifier(generatorName, rank.Modifier);
  }
}

void GeneratorManager::ApplyGeneratorModifier(const std::string& generatorName,
                                              const std::shared_ptr<GameplayModifierModel>& modifier) {
  if (!modifier) return;
  // The table's modifier is used again on later calls, so aiming it directly would change the
  // configuration itself.
  const auto copy = modifier->Clone();
  ApplyModifierToSpecificGenerator(*copy, generatorName);
  GameplayModifiersManager::Instance->ApplyGameplayModifier(copy);
}

void GeneratorManager::ApplyModifierToSpecificGenerator(GameplayModifierModel& gameplayModifier,
                                                        const std::string& generatorName) {
  if (auto* specific = dynamic_cast<SpecificGeneratorMultiplier*>(&gameplayModifier))
    specific->AimAt(generatorName);
}

}  // namespace KolbrinSdk

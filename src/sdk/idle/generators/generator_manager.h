#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/idle/generators/generators_model.h"

namespace KolbrinSdk {

struct GeneratorUserModel;

// The configured generators and every rule about them: cycles, yields, prices, ranks and automation.
// A name that is not configured, or has no state, reads as level 0 and cannot be changed.
class GeneratorManager : public LoadableSingleton<GeneratorManager> {
 public:
  // The generator's name, the levels bought and their price, which is null for a free unlock without one.
  static inline Event<std::string, int, std::shared_ptr<ICost>> OnPurchasedGenerator;
  // These carry the generator's name.
  static inline Event<std::string> OnGeneratorFirstPurchase;
  static inline Event<std::string> OnGeneratorRankUp;
  static inline Event<std::string> OnAutomateGeneration;
  static inline Event<std::string> OnDeautomateGeneration;
  static inline Event<std::string> OnAutomateCollection;
  static inline Event<std::string> OnDeautomateCollection;

  void StartLoading() override;

  // The configuration
  virtual const GeneratorList& GetGenerators() const { return _model.Generators; }
  GeneratorList GetGeneratorsWithTag(std::string_view tag) const;
  std::shared_ptr<GeneratorItemModel> GetGeneratorByName(const std::string& generatorName) const;

  // Levels
  int GetGeneratorAmount(const std::string& generatorName) const;
  virtual int GetMaxAmountOfGenerators() const { return _model.MaxAmountOfGenerators; }
  virtual bool IsGeneratorAtMax(const std::string& generatorName) const;
  // How many more levels can be bought.
  int GetLevelsLeft(const std::string& generatorName) const;

  // Production. `ignoreAllMultiplier` leaves out the modifiers that act on all generators.
  virtual double GetProductionInterval(const GeneratorItemModel& generatorConfig,
                                       bool ignoreAllMultiplier = false) const;
  virtual double GetGeneratorProductionPerInterval(const GeneratorItemModel& generatorConfig, int amountOwned,
                                                   bool ignoreAllMultiplier = false) const;
  // Each gives the seconds of the current cycle, after the change.
  double GetGeneratorProductionTime(const std::string& generatorName) const;
  double SetGeneratorProductionTime(const std::string& generatorName, double value);
  double ModifyGeneratorProductionTime(const std::string& generatorName, double delta);
  // Starts the next cycle.
  void Generate(const std::string& generatorName);
  // Has the next production pass pay out what is uncollected.
  void Collect(const std::string& generatorName);

  // Prices; each is a new object
  // Of that many levels, or as many of them as are left.
  virtual std::shared_ptr<ResourceCost> GetGeneratorUpgradeCost(const std::string& generatorName,
                                                                int purchaseQuantity) const;
  // Of the next level; null beyond the table's highest.
  virtual std::shared_ptr<ResourceCost> GetGeneratorUpgradeCost(const std::string& generatorName) const;
  // Null when the generator has no price for its first level.
  std::shared_ptr<ICost> GetGeneratorUnlockCost(const std::string& generatorName) const;
  // The levels that the balance covers, up to `maxCap` unless that is 0. At least 1 while there is a next
  // level.
  int GetMaxGeneratorsPurchasable(const std::string& generatorName, int maxCap) const;

  // Buying. False means that nothing changed.
  // Unlocks or upgrades, whichever is due.
  bool PurchaseGenerator(const std::string& generatorName, int purchaseQuantity, bool ignoreCost);
  bool UnlockGenerator(const std::string& generatorName, bool ignoreCost);
  bool UpgradeGenerator(const std::string& generatorName, int purchaseQuantity, bool ignoreCost);

  // Automation. Each raises its event only when it changes something.
  void AutomateGeneration(const std::string& generatorName);
  void DeautomateGeneration(const std::string& generatorName);
  void AutomateCollection(const std::string& generatorName);
  void DeautomateCollection(const std::string& generatorName);

  // Ranks
  int GetCurrentRank(const GeneratorItemModel& generator) const;
  int GetCurrentRank(const std::string& generatorName) const;
  int GetMaxRank(const GeneratorItemModel& generator) const { return Count(generator.Ranks); }
  int GetMaxRank(const std::string& generatorName) const;
  // 0 at the last rank.
  int GetAmountOfGeneratorsUntilNextRank(const std::string& generatorName) const;
  int GetAmountOfGeneratorsInThisRank(const std::string& generatorName) const;

  // Rank modifiers
  // Takes them all off, and applies those of every rank reached.
  virtual void ApplyUsersRankModifiers();
  // Applies those of the ranks that a purchase is about to cross.
  void CheckIfGeneratorRankedUp(const std::string& generatorName, const GeneratorUserModel& state,
                                int purchasedAmount);
  // Applies a copy of the modifier, aimed at that generator if it is of a kind that names generators.
  void ApplyGeneratorModifier(const std::string& generatorName,
                              const std::shared_ptr<GameplayModifierModel>& modifier);
  virtual void ApplyModifierToSpecificGenerator(GameplayModifierModel& gameplayModifier,
                                                const std::string& generatorName);

 protected:
  // False, after an error, without a table.
  bool LoadTable();
  virtual int GetMaxLevel(const std::string& generatorName) const;
  static double WithBonusMultipliers(double yield, const std::string& generatorName,
                                     bool ignoreAllMultiplier);

 private:
  GeneratorsModel _model;
  std::unordered_map<std::string, std::shared_ptr<GeneratorItemModel>> _generatorsByName;
};

}  // namespace KolbrinSdk

#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"

namespace KolbrinSdk {

class ICost;

struct UpgradeModel {
  static void Describe(Fields<UpgradeModel>& fields);

  std::string UpgradeName;
  // Null when it is free.
  std::shared_ptr<ICost> Cost;
  KolbrinSdk::GameplayModifiers GameplayModifiers;
};

using UpgradeList = std::vector<std::shared_ptr<UpgradeModel>>;

// The table "upgrades".
struct UpgradesConfig {
  static void Describe(Fields<UpgradesConfig>& fields);

  std::optional<UpgradeList> Upgrades;
};

// One-time purchases that apply modifiers for good. Whatever cannot be found is reported as a warning.
class UpgradesManager : public LoadableSingleton<UpgradesManager> {
 public:
  void StartLoading() override;

  // Pays at once and asks the back end; the upgrade applies when that agrees, and is refunded when it does
  // not. One that is owned, or awaits its answer, is refused.
  void BuyUpgrade(const std::string& upgradeName);
  void ApplyUpgrade(const std::string& upgradeName);

  UpgradeList GetAllUpgrades() const;
  std::shared_ptr<UpgradeModel> GetUpgradeByName(const std::string& upgradeName) const;

 private:
  void PurchaseAnswered(const UpgradeModel& upgrade, bool agreed);

  std::shared_ptr<UpgradesConfig> _config;
  std::vector<std::string> _bought;
  std::set<std::string> _awaitingAnswer;
};

}  // namespace KolbrinSdk

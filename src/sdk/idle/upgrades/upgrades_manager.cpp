/*
 * Sells upgrades that can be bought once and applies their modifiers again at each load. A
 * purchase runs from BuyUpgrade, which takes the payment, through the back end to
 * PurchaseAnswered, which either records and applies the upgrade or refunds it. A name is in
 * _awaitingAnswer between payment and answer, and in _bought after an agreement.
 */
#include "sdk/idle/upgrades/upgrades_manager.h"

#include "sdk/backend/cloud/backend_manager.h"
#include "sdk/backend/economy/cost.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(UpgradesManager);
REGISTER_TABLE(upgrades, UpgradesConfig);

namespace {

constexpr char BOUGHT_KEY[] = "Upgrades";

}  // namespace

void UpgradeModel::Describe(Fields<UpgradeModel>& fields) {
  fields.Required("UpgradeName", &UpgradeModel::UpgradeName)
      .Optional("Cost", &UpgradeModel::Cost)
      .Optional("GameplayModifiers", &UpgradeModel::GameplayModifiers);
}

void UpgradesConfig::Describe(Fields<UpgradesConfig>& fields) {
  fields.Required("Upgrades", &UpgradesConfig::Upgrades);
}

void UpgradesManager::StartLoading() {
  const auto bought = StoredData::Read<std::vector<std::string>>(BOUGHT_KEY);
  if (bought) _bought = *bought;
  _config = ConfigHelper::LoadConfig<UpgradesConfig>("upgrades");
  // Lookups and the dialog dereference the entries without a check, so null ones have to go first.
  if (_config && _config->Upgrades) std::erase(*_config->Upgrades, nullptr);
  // Needs the table loaded above, because ApplyUpgrade finds the modifiers by name. A bought name
  // that the table no longer has gives a warning and stays in _bought.
  for (const std::string& name : _bought) ApplyUpgrade(name);
  FinishedLoading(true);
}

void UpgradesManager::BuyUpgrade(const std::string& upgradeName) {
  const auto upgrade = GetUpgradeByName(upgradeName);
  if (!upgrade) {
    return LogHelper::LogWarning("Unable to buy upgrade. Fail trying to get upgrade by name: " + upgradeName);
  }
  // A paid upgrade is not in _bought until the back end agrees. Without the second check, two
  // quick taps would pay twice.
  if (Contains(_bought, upgradeName) || _awaitingAnswer.contains(upgradeName)) {
    return LogHelper::Log("Unable to buy upgrade. It has already been paid for: " + upgradeName);
  }
  if (upgrade->Cost && !upgrade->Cost->HasEnough()) {
    return LogHelper::Log("Unable to buy upgrade. Not enough to cover the cost!");
  }

  _awaitingAnswer.insert(upgradeName);
  // Paid before the request, so the same balance cannot be spent on something else while the
  // answer is pending.
  if (upgrade->Cost) upgrade->Cost->DeductCost("Upgrade", true);
  // Both callbacks hold the shared pointer, which keeps the model and its cost alive until the
  // answer, for the refund too.
  BackendManager::Instance->ExecuteCloudCode(
      "BuyUpgrade", Value::Object{{"upgrade", ToJson(*upgrade)}},
      Guard([this, upgrade](const Value::Object&) { PurchaseAnswered(*upgrade, true); }),
      Guard([this, upgrade] { PurchaseAnswered(*upgrade, false); }));
}

void UpgradesManager::PurchaseAnswered(const UpgradeModel& upgrade, bool agreed) {
  // Cleared for either answer, so that a refused upgrade can be tried again.
  _awaitingAnswer.erase(upgrade.UpgradeName);
  if (!agreed) {
    if (upgrade.Cost) upgrade.Cost->RevertDeductCost();
    return;
  }
  // Joins the list before the list is stored, as the whole list is written each time and is what
  // the next load replays.
  _bought.push_back(upgrade.UpgradeName);
  PlayerManager::Instance->SetPlayerData(BOUGHT_KEY, ToJson(_bought), GameModeManager::CurrentGameMode());
  ApplyUpgrade(upgrade.UpgradeName);
}

// Neither checks nor records ownership. A direct call leaves _bought as it is, so StartLoading
// will not repeat it.
void UpgradesManager::ApplyUpgrade(const std::string& upgradeName) {
  if (upgradeName.empty())
    return LogHelper::LogWarning("Unable to execute upgrade. Null or empty upgrade name");
  const auto upgrade = GetUpgradeByName(upgradeName);
  if (!upgrade) {
    return LogHelper::LogWarning("Unable to execute upgrade. Fail trying to get upgrade by name: " +
                                 upgradeName);
  }
  GameplayModifiersManager::Instance->ApplyGameplayModifiers(upgrade->GameplayModifiers);
}

// The vector is a copy, but its pointers share the manager's models: a change to an upgrade
// through them is seen everywhere.
UpgradeList UpgradesManager::GetAllUpgrades() const {
  if (_config && _config->Upgrades) return *_config->Upgrades;
  LogHelper::LogWarning(_config ? "Unable to get upgrade by name. Null upgrade dictionary"
                                : "Unable to get upgrade by name. Null upgrades config");
  return {};
}

std::shared_ptr<UpgradeModel> UpgradesManager::GetUpgradeByName(const std::string& upgradeName) const {
  if (upgradeName.empty()) {
    LogHelper::LogWarning("Unable to get upgrade by name. Null or empty upgrades name");
    return nullptr;
  }
  // If two entries share a name, the first in the table wins.
  return FirstWhere(GetAllUpgrades(),
                    [&](const auto& upgrade) { return upgrade->UpgradeName == upgradeName; });
}

}  // namespace KolbrinSdk

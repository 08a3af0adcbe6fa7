/*
 * Holds the gear tables and works out scores, prices and sale values for the player's gear. The
 * pieces themselves come from the player's data, and their level and wearer sit in each item's
 * Data, where upgrades write directly. FindGear and the slot list leave out gear whose row or
 * rarity is not in the tables, so code that starts from them can use those rows without null
 * checks. Upgrades and sales settle the currency first, then change the gear and ask for a save.
 */
#include "game/runners/gear/gear_manager.h"

#include <cmath>

#include "game/idle/modifiers/gear_modifiers.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/economy/transactions.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {

REGISTER_TYPE(GearManager);

namespace {

// Each is raised to the power of the rarity.
constexpr double SCORE_BASE = 5;
constexpr double SALE_BASE = 2;

// A price that outgrows 32 bits stays unaffordable, rather than turning negative.
int Capped(double amount) {
  // Casting a double that does not fit into an int is undefined, so the bounds come before the
  // cast. fmax also turns a NaN into 0.
  return static_cast<int>(std::fmin(std::fmax(amount, 0), std::numeric_limits<int>::max()));
}

PlayerItems OwnedGear() {
  return PlayerManager::Instance->GetPlayerItemsByClass(GearManager::ITEM_CLASS,
                                                        GameModeManager::CurrentGameMode());
}

}  // namespace

void GearManager::OnEnable() {
  LoadableSingleton::OnEnable();
  ListenWhileEnabled(PlayerManager::OnItemsAdded, &GearManager::CheckNewGear);
}

void GearManager::StartLoading() {
  GearItems = ConfigHelper::LoadRows<GearItemModel>(GearItemModel::TABLE);
  GearRarities = ConfigHelper::LoadRows<GearRarityModel>(GearRarityModel::TABLE);
  GearModifiers = ConfigHelper::LoadRows<GearModifier>(GearModifier::TABLE);
  // Runs once the tables are filled, as before that all owned gear would count as unknown. It only
  // logs; the lookups below do the leaving out.
  ReportUnknownGear();
  FinishedLoading(true);
}

void GearManager::ReportUnknownGear() const {
  for (const Item& item : OwnedGear()) {
    if (IsInTables(*item)) continue;
    LogHelper::LogError(fmt::format("The gear '{}', or its rarity, is not in the tables", item->Name));
  }
}

bool GearManager::IsInTables(const PlayerItemModel& item) const {
  const auto gear = GetGearItemModel(item.Name);
  return gear && GetGearRarityModel(gear->Rarity);
}

std::shared_ptr<GearItemModel> GearManager::GetGearItemModel(std::string_view name) const {
  return FirstWhere(GearItems, [&](const auto& row) { return row->Id == name; });
}

std::shared_ptr<GearRarityModel> GearManager::GetGearRarityModel(RarityType rarity) const {
  return FirstWhere(GearRarities, [&](const auto& row) { return row->Rarity == rarity; });
}

std::shared_ptr<GearModifier> GearManager::GetModifier(int modId) const {
  const auto row = FirstWhere(GearModifiers, [&](const auto& mod) { return mod->ModId == modId; });
  // Callers get a clone, so that what they do to it does not reach the table's row.
  return row ? std::static_pointer_cast<GearModifier>(row->Clone()) : nullptr;
}

GearManager::Item GearManager::FindGear(const std::string& instanceId) const {
  if (instanceId.empty()) return nullptr;
  const Item item =
      PlayerManager::Instance->GetPlayerItemById(instanceId, GameModeManager::CurrentGameMode());
  return item && IsInTables(*item) ? item : nullptr;
}

PlayerItems GearManager::GetAllGearItemsForSlot(GearSlot slot) const {
  PlayerItems items = OwnedGear();
  std::erase_if(items, [&](const Item& item) {
    // The table check comes first, so the row dereferenced after it exists. GearSlot::All keeps
    // gear of each slot.
    return !IsInTables(*item) || (slot != GearSlot::All && GetGearItemModel(item->Name)->Slot != slot);
  });
  return items;
}

GearManager::Item GearManager::GetBestGearItemModel(GearSlot slot) const {
  PlayerItems items = GetAllGearItemsForSlot(slot);
  // Only gear that nobody wears competes. Of equal scores the first in the list wins, and the
  // check for an empty list is needed because max has no result for one.
  std::erase_if(items, [](const Item& item) { return !WearerOf(*item).empty(); });
  if (items.empty()) return nullptr;
  return std::ranges::max(items, {}, [this](const Item& item) { return GetGearScore(*item); });
}

int GearManager::LevelOf(const PlayerItemModel& item) {
  // A level that does not read as a number counts as 1, the level that new gear starts with.
  return Text::ToInt(item.Data.GetOr(GearModifier::LEVEL_KEY).ToText()).value_or(1);
}

std::string GearManager::WearerOf(const PlayerItemModel& item) {
  // Callers take an empty text to mean that nobody wears the piece.
  return item.Data.GetOr(GearModifier::RUNNER_KEY).ToText();
}

int GearManager::GetGearScore(const PlayerItemModel& item) const {
  const auto gear = GetGearItemModel(item.Name);
  // Level 2 of a rarity with the value 3 scores 2 * 5^3 = 250. Gear without a row scores 0.
  return gear ? Capped(LevelOf(item) * std::pow(SCORE_BASE, static_cast<int>(gear->Rarity))) : 0;
}

int GearManager::GetGearScore(const std::string& instanceId) const {
  const Item item = FindGear(instanceId);
  return item ? GetGearScore(*item) : 0;
}

int GearManager::GetGearScore(const RunnerUserModel& runner) const {
  // Added up as a double, since several capped scores together would overflow an int.
  double score = 0;
  for (const GearSlot slot : WORN_SLOTS) score += GetGearScore(GearIn(runner, slot));
  return Capped(score);
}

int GearManager::GetUpgradeCost(const GearRarityModel& rarity, int level) {
  // The power is cut to a whole number before it is multiplied: a base cost of 100, a multiplier
  // of 1.5 and level 3 give 100 * trunc(3.375) = 300.
  return Capped(rarity.BaseCost * std::trunc(std::pow(double{rarity.CostMultiplier}, level)));
}

bool GearManager::UpgradeGear(const std::string& instanceId) {
  const Item item = FindGear(instanceId);
  if (!item) return false;
  const auto rarity = GetGearRarityModel(GetGearItemModel(item->Name)->Rarity);
  const int level = LevelOf(*item);
  if (level >= rarity->MaxLevel) return false;
  CurrencyCost price(CURRENCY, GetUpgradeCost(*rarity, level));
  if (!price.HasEnough()) return false;

  // Each refusal lies above this line, so a failed upgrade costs nothing. The level is written
  // before the bonuses are updated and the event is raised, so that listeners find the new one.
  price.DeductCost("GearUpgrade", true);
  item->Data[GearModifier::LEVEL_KEY] = level + 1;
  RunnersManager::Instance->UpdateGearBonuses();
  OnGearUpgraded.Raise(item->Id);
  // Paid for by the player's choice, so kept with its price also if the game dies now.
  PlayerManager::Instance->SaveSoon();
  return true;
}

int GearManager::GetSellGearValue(const PlayerItemModel& item) const {
  const auto gear = GetGearItemModel(item.Name);
  // The score is multiplied once more by the rarity: a score of 250 at rarity value 3 sells for
  // 250 * 2^3 = 2000.
  return gear ? Capped(GetGearScore(item) * std::pow(SALE_BASE, static_cast<int>(gear->Rarity))) : 0;
}

int GearManager::GetSellGearValue(const PlayerItems& items) const {
  double value = 0;
  for (const Item& item : items) value += GetSellGearValue(*item);
  return Capped(value);
}

void GearManager::SellGear(PlayerItems items) {
  // Pieces that are no longer owned are dropped before the payment, so they earn nothing. Those
  // left have a table row, which the loop below relies on.
  std::erase_if(items, [this](const Item& item) { return !FindGear(item->Id); });
  if (items.empty()) return;
  CurrencyTransaction(CURRENCY, GetSellGearValue(items)).ApplyTransaction("GearSale", true);
  for (const Item& item : items) {
    const std::string wearer = WearerOf(*item);
    if (!wearer.empty()) {
      // Taken off the wearer while the item still exists, so that no runner is left with a piece
      // that has been sold.
      RunnersManager::Instance->RemoveGear(item->Id, wearer, GetGearItemModel(item->Name)->Slot);
    }
  }
  PlayerManager::Instance->ConsumeItems(items, GameModeManager::CurrentGameMode());
  PlayerManager::Instance->SaveSoon();
}

void GearManager::CheckNewGear(const PlayerItems& items) {
  for (const Item& item : items) {
    if (item->Class != ITEM_CLASS) continue;
    // Replaces the whole Data, so gear starts at level 1 without a wearer whatever it came with.
    // Items of other classes are skipped above and keep theirs. The event follows, so listeners
    // see the finished piece.
    item->Data = {{GearModifier::LEVEL_KEY, 1}, {GearModifier::RUNNER_KEY, nullptr}};
    OnNewGearItem.Raise(item->Id);
  }
}

}  // namespace Zund

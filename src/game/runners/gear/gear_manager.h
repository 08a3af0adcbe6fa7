#pragma once

#include "game/runners/gear/gear_models.h"
#include "sdk/backend/player/player_model.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

class GearModifier;

// The gear tables, and what happens to one piece of gear: its arrival, upgrades and sale. A piece is a player
// item that keeps its level and wearer in its Data, and goes by its instance id. RunnersManager puts it on
// and takes it off.
//
// An item that the tables no longer know stays in the inventory, but is not listed and has no effect.
class GearManager : public LoadableSingleton<GearManager> {
 public:
  using Item = std::shared_ptr<PlayerItemModel>;

  static constexpr char ITEM_CLASS[] = "Gear";
  static constexpr char CURRENCY[] = "gear_currency";

  // Each carries an instance id.
  static inline Event<std::string> OnNewGearItem;
  static inline Event<std::string> OnGearUpgraded;

  void StartLoading() override;

  // The tables; null when no row matches
  std::shared_ptr<GearItemModel> GetGearItemModel(std::string_view name) const;
  std::shared_ptr<GearRarityModel> GetGearRarityModel(RarityType rarity) const;
  // A copy of the row, to be bound to an item.
  std::shared_ptr<GearModifier> GetModifier(int modId) const;

  // Owned gear
  // Null for an id that is not owned, or whose gear or rarity has no row.
  Item FindGear(const std::string& instanceId) const;
  // Worn or free, in the order of the player's items. All gives those of every slot.
  PlayerItems GetAllGearItemsForSlot(GearSlot slot) const;
  // The free item with the highest score, or null.
  Item GetBestGearItemModel(GearSlot slot) const;
  static int LevelOf(const PlayerItemModel& item);
  // Empty while the item is free.
  static std::string WearerOf(const PlayerItemModel& item);

  // Scores
  int GetGearScore(const PlayerItemModel& item) const;
  int GetGearScore(const std::string& instanceId) const;
  int GetGearScore(const RunnerUserModel& runner) const;

  // Upgrading. False, with nothing changed, at the rarity's top level or for want of currency.
  static int GetUpgradeCost(const GearRarityModel& rarity, int level);
  bool UpgradeGear(const std::string& instanceId);

  // Selling, which also takes worn items off. Items that are no longer owned are passed over.
  int GetSellGearValue(const PlayerItemModel& item) const;
  int GetSellGearValue(const PlayerItems& items) const;
  void SellGear(PlayerItems items);

  // New gear is free and at level 1, whatever it came with.
  void CheckNewGear(const PlayerItems& items);

  std::vector<std::shared_ptr<GearItemModel>> GearItems;
  std::vector<std::shared_ptr<GearRarityModel>> GearRarities;
  std::vector<std::shared_ptr<GearModifier>> GearModifiers;

 private:
  void OnEnable() override;
  bool IsInTables(const PlayerItemModel& item) const;
  void ReportUnknownGear() const;
};

}  // namespace Zund

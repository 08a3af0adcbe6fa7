#pragma once

#include "game/runners/roster/runner_model.h"

namespace Zund {

// All is only a filter of the sale screen.
enum class GearSlot { All, Head, LeftHand, RightHand, Boots };

inline constexpr std::array WORN_SLOTS = {GearSlot::Head, GearSlot::LeftHand, GearSlot::RightHand,
                                          GearSlot::Boots};

// A row of the table "gear".
struct GearItemModel {
  static constexpr char TABLE[] = "gear";
  static void Describe(Fields<GearItemModel>& fields);

  // The name of its catalogue item, and of its sprite in the atlas "Gear".
  std::string Id;
  GearSlot Slot{};
  RarityType Rarity{};
  // ModIds of the table "gear_mods", in the order shown and applied.
  std::vector<int> Mods;
};

// A row of the table "gear_rarities".
struct GearRarityModel {
  static constexpr char TABLE[] = "gear_rarities";
  static void Describe(Fields<GearRarityModel>& fields);

  RarityType Rarity{};
  int MaxLevel = 0;
  int BaseCost = 0;
  float CostMultiplier = 0;
};

// The instance id in a runner's slot; empty for an empty slot, and for All.
std::string GearIn(const RunnerUserModel& runner, GearSlot slot);
void SetGearIn(RunnerUserModel& runner, GearSlot slot, std::optional<std::string> instanceId);

}  // namespace Zund

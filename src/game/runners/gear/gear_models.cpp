/*
 * Maps the columns of the two gear tables to their rows, and reaches a runner's gear by slot. One
 * array of member pointers, parallel to WORN_SLOTS, serves both reading and writing, so a slot and
 * its field must stand at the same index.
 */
#include "game/runners/gear/gear_models.h"

namespace Zund {

namespace {

// In the order of WORN_SLOTS.
constexpr std::array SLOT_FIELDS = {&RunnerUserModel::HeadId, &RunnerUserModel::LHandId,
                                    &RunnerUserModel::RHandId, &RunnerUserModel::BootsId};

}  // namespace

void GearItemModel::Describe(Fields<GearItemModel>& fields) {
  fields.Required("Id", &GearItemModel::Id)
      .RefersTo("item")
      .Required("Slot", &GearItemModel::Slot)
      .Required("Rarity", &GearItemModel::Rarity)
      .Required("Mods", &GearItemModel::Mods);
}

void GearRarityModel::Describe(Fields<GearRarityModel>& fields) {
  fields.Required("Rarity", &GearRarityModel::Rarity)
      .Required("MaxLevel", &GearRarityModel::MaxLevel)
      .Required("BaseCost", &GearRarityModel::BaseCost)
      .Required("CostMultiplier", &GearRarityModel::CostMultiplier);
}

// RightHand has index 2 and so reads RHandId; an unset field reads as "".
std::string GearIn(const RunnerUserModel& runner, GearSlot slot) {
  const int index = IndexOf(WORN_SLOTS, slot);
  return index < 0 ? "" : (runner.*SLOT_FIELDS[index]).value_or("");
}

// Writes the runner's side only: the wearer in the item's own Data is set separately. A slot
// outside WORN_SLOTS changes nothing.
void SetGearIn(RunnerUserModel& runner, GearSlot slot, std::optional<std::string> instanceId) {
  const int index = IndexOf(WORN_SLOTS, slot);
  if (index >= 0) runner.*SLOT_FIELDS[index] = std::move(instanceId);
}

}  // namespace Zund

// What the content check requires of the tables "gear" and "gear_rarities".

#include "game/idle/modifiers/gear_modifiers.h"
#include "game/runners/gear/gear_manager.h"
#include "sdk/backend/items/item_models.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {

// Returns the rarities found, for CheckGear to look up. A repeated rarity is reported at each
// repeat, while the set keeps one.
static std::set<RarityType> CheckGearRarities(Problems& problems) {
  const std::string path = TitleTables::PathOf(GearRarityModel::TABLE);
  std::set<RarityType> rarities;
  for (const auto& row : problems.Read<std::vector<GearRarityModel>>(path)) {
    if (!rarities.insert(row.Rarity).second) problems.Add(path, "a Rarity is listed twice");
    // The largest int is taken as the mark of a cost that does not fit. The cost is tried at
    // MaxLevel itself.
    if (GearManager::GetUpgradeCost(row, row.MaxLevel) == std::numeric_limits<int>::max()) {
      problems.Add(path, "the upgrade costs up to MaxLevel must fit in 32 bits");
    }
  }
  return rarities;
}

// Each piece keeps its own level and wearer, which a stack could not.
static void CheckGearItems(Problems& problems) {
  // The catalogue has a check of its own.
  Problems elsewhere;
  // Problems met while reading the catalogue land in `elsewhere` and are dropped; only stackable
  // gear is added to `problems`. Null entries are skipped.
  for (const auto& item : TitleTables::Read<CatalogueItems>(elsewhere, "items")) {
    if (item && item->Class == GearManager::ITEM_CLASS && item->IsStackable)
      problems.Add(TitleTables::PathOf("items") + ": " + item->ItemName,
                   "IsStackable must be false for gear");
  }
}
REGISTER_CONTENT_CHECK(CheckGearItems);

// Rarities and modifier ids are gathered first, because each gear row is then checked against both
// sets.
static void CheckGear(Problems& problems) {
  const std::set<RarityType> rarities = CheckGearRarities(problems);
  std::set<int> mods;
  const std::string modsPath = TitleTables::PathOf(GearModifier::TABLE);
  for (const auto& mod : problems.Read<std::vector<std::shared_ptr<GearModifier>>>(modsPath)) {
    // Ids 3, 5, 3 give one problem, at the second 3.
    if (mod && !mods.insert(mod->ModId).second)
      problems.Add(modsPath, fmt::format("ModId {} is used twice", mod->ModId));
  }

  const std::string path = TitleTables::PathOf(GearItemModel::TABLE);
  for (const auto& gear : problems.Read<std::vector<GearItemModel>>(path)) {
    const std::string place = fmt::format("{}: {}", path, gear.Id);
    // The sprite and text names are built from the Id just as the cells and the sale's question
    // build them.
    problems.RequireName(place, "sprite", "Gear/" + gear.Id);
    problems.RequireName(place, "text", gear.Id + "_name");
    // All is a value of the enum too, but no field of a runner stands for it.
    if (!Contains(WORN_SLOTS, gear.Slot)) problems.Add(place, "Slot must be one that a runner wears");
    if (!rarities.contains(gear.Rarity)) problems.Add(place, "Rarity is not in the table \"gear_rarities\"");
    for (const int modId : gear.Mods) {
      // Each unknown id is reported by itself: Mods 4 and 9, with only 4 in the table, give one
      // problem, for 9.
      if (!mods.contains(modId)) problems.Add(place, fmt::format("Mods: {} is not in {}", modId, modsPath));
    }
  }
}
REGISTER_CONTENT_CHECK(CheckGear);

}  // namespace Zund

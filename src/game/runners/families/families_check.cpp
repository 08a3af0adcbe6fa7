// What the content check requires of the table "families".

#include "game/runners/families/family_dialog.h"
#include "game/runners/families/family_models.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"

namespace Zund {

// A problem does not stop the loop, so one run reports those of all families.
static void CheckFamilies(Problems& problems) {
  std::set<int> ids;
  for (const auto& family : TitleTables::Read<std::vector<FamilyModel>>(problems, FamilyModel::TABLE)) {
    const std::string place =
        fmt::format("{}: family {}", TitleTables::PathOf(FamilyModel::TABLE), family.Id);
    if (!ids.insert(family.Id).second) problems.Add(place, "Id is used twice");
    if (family.Levels.empty()) problems.Add(place, "it needs Levels");
    // These text names have to match the ones that FamilyGridItem::Populate builds.
    problems.RequireName(place, "text", fmt::format("Family_title_{}", family.Id));
    problems.RequireName(place, "text", fmt::format("Family_objective_{}", family.Id));

    for (int i = 0; i < Count(family.Levels); ++i) {
      const FamilyLevelModel& level = family.Levels[i];
      // Levels are named from 1: for family 7, index 0 needs Family_bonus_7_level_1.
      problems.RequireName(place, "text", fmt::format("Family_bonus_{}_level_{}", family.Id, i + 1));
      // A card has that many slots, and FamilyGridItem::ShowRunners counts only the runners in
      // them.
      if (level.Amount > FamilyLevelModel::MOST_RUNNERS) {
        problems.Add(place,
                     fmt::format("an Amount above {} can never be met", FamilyLevelModel::MOST_RUNNERS));
      }
      // A missing Bonus is reported here as well, and is tested first so that Tag is not read
      // through null.
      if (!level.Bonus || level.Bonus->Tag != ModifierTags::FAMILY) {
        problems.Add(place, "every Bonus needs the Tag \"Family\"");
      }
    }
  }
}
REGISTER_CONTENT_CHECK(CheckFamilies);

static void CheckFamilyCards(const std::string& path, Node& root, Problems& problems) {
  const auto dialog = root.Get<FamilyDialog>();
  if (!dialog) return;
  const Value table = Content::ReadJson(TitleTables::PathOf(FamilyModel::TABLE));
  // FamilyDialog::Populate goes through the cards and not the families, so a family past the last
  // card would not be shown. Spare cards are fine, as they are hidden.
  if (dialog->CardCount() < Count(table.AsList()))
    problems.Add(path, "Families needs a card for every family");
}
REGISTER_CONTENT_CHECK(CheckFamilyCards);

}  // namespace Zund

// Holds the map's tables against the expeditions, the quests and the points of the map screen.

#include "game/expeditions/map/map_dialog.h"
#include "game/expeditions/map/poi_grid_item.h"
#include "game/expeditions/quests/quest_model.h"
#include "game/expeditions/rules/expedition_model.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {
namespace {

// The row type names its own table, so callers choose the table by type alone.
template <class Row>
std::vector<Row> ReadRows(Problems& problems) {
  return TitleTables::Read<std::vector<Row>>(problems, Row::TABLE);
}

// Checks both directions: that an expedition has a point, and that what a point refers to exists.
void CheckPoints(Problems& problems) {
  const auto points = ReadRows<POIModel>(problems);
  const auto quests = ReadRows<QuestModel>(problems);
  const std::string path = TitleTables::PathOf(POIModel::TABLE);
  for (const ExpeditionModel& expedition : ReadRows<ExpeditionModel>(problems)) {
    if (std::ranges::none_of(points, [&](const POIModel& point) { return point.IsPointOf(expedition.Id); })) {
      problems.Add(path, fmt::format("expedition {} has no point", expedition.Id));
    }
  }
  for (const POIModel& point : points) {
    const std::string place = fmt::format("{}: point {}", path, point.Id);
    // The count includes the point itself, so 1 is normal; an Id shared by two points is reported
    // for both.
    if (std::ranges::count(points, point.Id, &POIModel::Id) > 1) problems.Add(place, "Id: used twice");
    for (const int id : point.Dependencies) {
      if (!std::ranges::count(points, id, &POIModel::Id))
        problems.Add(place, fmt::format("Dependencies: no point {}", id));
    }
    // What follows concerns quest points only; the ReferencedId of other types is not looked up
    // here.
    if (point.Type != POIType::Quest) continue;
    if (!std::ranges::count(quests, point.ReferencedId, &QuestModel::Id))
      problems.Add(place, "ReferencedId: no such quest");
    // A point of quest 7 needs a template named Quest7BG.
    problems.RequireName(place, "template", fmt::format("Quest{}BG", point.ReferencedId));
  }
}

// A root without a MapDialog is some other screen and passes unchecked. On the map, a point
// without an item would never be drawn, and the reveal would skip it.
void CheckMapScreen(const std::string& path, Node& root, Problems& problems) {
  const Ref<MapDialog> map = root.Get<MapDialog>();
  if (!map) return;
  for (const POIModel& point : ReadRows<POIModel>(problems)) {
    if (!map->FindItem(point.Id))
      problems.Add(path, fmt::format("POIGridItems: none shows point {}", point.Id));
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckPoints);
REGISTER_CONTENT_CHECK(CheckMapScreen);

}  // namespace Zund

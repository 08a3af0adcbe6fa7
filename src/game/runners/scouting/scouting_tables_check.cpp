// What the content check requires of the scouting tables.

#include "game/runners/scouting/scouting_models.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {
namespace {

// Floors must run from 1 up to the number of rows. As the rows are as many as the numbers looked
// for, a duplicate shows up as a gap: floors 1, 2 and 2 are three rows, so 3 is reported.
void CheckScoutingDoors(Problems& problems) {
  const std::string path = TitleTables::PathOf(ScoutingDoorsModel::TABLE);
  const auto floors = TitleTables::Read<std::vector<ScoutingDoorsModel>>(problems, ScoutingDoorsModel::TABLE);
  if (floors.size() < 2) problems.Add(path, "the first floor never fails, so a game needs a second to end");
  for (int floor = 1; floor <= Count(floors); ++floor) {
    if (!std::ranges::count(floors, floor, &ScoutingDoorsModel::FLoor))
      problems.Add(path, fmt::format("FLoor: no row for {}", floor));
  }
}

void CheckScoutingQuests(Problems& problems) {
  const auto rewards =
      TitleTables::Read<std::vector<ScoutingQuestRewardModel>>(problems, ScoutingQuestRewardModel::TABLE);
  for (const auto& quest :
       TitleTables::Read<std::vector<ScoutingQuestModel>>(problems, ScoutingQuestModel::TABLE)) {
    const std::string place = fmt::format("{}: {}", TitleTables::PathOf(ScoutingQuestModel::TABLE), quest.Id);
    for (const char* suffix : {"name", "description"})
      problems.RequireName(place, "text", quest.TextKey(suffix));
    // A runner has one type, so a party can bring in no more different types than it has places,
    // and RequiredStars has an entry for each place.
    if (quest.RequiredTypes.size() > quest.RequiredStars.size())
      problems.Add(place, "RequiredTypes: more types than runners");
    // Rows of this expedition whose weight is zero or less don't count, so a quest that has only
    // such rows is reported like one with none.
    const auto canBeDrawn = [&](const auto& reward) {
      return reward.Expedition == quest.Expedition && reward.Weight > 0;
    };
    if (std::ranges::none_of(rewards, canBeDrawn)) problems.Add(place, "Expedition: it has no reward");
  }
}

}  // namespace

REGISTER_TABLE(scouting, ScoutingModel);
REGISTER_CONTENT_CHECK(CheckScoutingDoors);
REGISTER_CONTENT_CHECK(CheckScoutingQuests);

}  // namespace Zund

/*
 * Holds the map's points as a graph and answers what is completed, what is available and what lies
 * ahead. Loading turns the dependencies round into forward links, which the search for the next
 * special point then follows. Completion itself is kept by the quest and expedition managers; this
 * code asks them, and passes a finished quest on as an event.
 */
#include "game/expeditions/map/map_manager.h"

#include "game/expeditions/quests/quest_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {
namespace {

PlayerItems OwnedMaps() {
  return PlayerManager::Instance->GetPlayerItemsByClass("Map", GameModeManager::CurrentGameMode());
}

}  // namespace

REGISTER_TYPE(MapManager);

void POIModel::Describe(Fields<POIModel>& fields) {
  fields.Required("Id", &POIModel::Id)
      .Required("ReferencedId", &POIModel::ReferencedId)
      .Required("Type", &POIModel::Type)
      .Optional("Dependencies", &POIModel::Dependencies)
      .Optional("IsSpecial", &POIModel::IsSpecial);
}

void MapManager::StartLoading() {
  POIs = ConfigHelper::LoadRows<POIModel>(POIModel::TABLE);
  // Needs the full list, because a point may depend on one further down the table.
  LoadNexts();
  FinishedLoading(true);
}

// If point 5 depends on 3, then 3 gets 5 among its Nexts. Only ids of loaded points are added, so
// looking one up always finds a point.
void MapManager::LoadNexts() {
  for (const auto& point : POIs) {
    for (const int id : point->Dependencies) {
      if (const auto before = GetPOI(id)) before->Nexts.push_back(point->Id);
    }
  }
}

bool MapManager::HasMaps() const { return !OwnedMaps().empty(); }

bool MapManager::HasMap(const std::string& mapPart) const {
  return std::ranges::any_of(OwnedMaps(), [&](const auto& item) { return item->Name == mapPart; });
}

std::shared_ptr<POIModel> MapManager::GetPOI(int id) const {
  return FirstWhere(POIs, [id](const auto& point) { return point->Id == id; });
}

std::shared_ptr<POIModel> MapManager::GetPOI(int referencedId, POIType type) const {
  return FirstWhere(
      POIs, [=](const auto& point) { return point->ReferencedId == referencedId && point->Type == type; });
}

// Lists the points after the last expedition's, up to and including the next special one,
// following the first link at each fork. Gives nothing when the way ends without one.
std::optional<POIList> MapManager::GetPOIsUntilNextSpecial() const {
  const auto last = ExpeditionsManager::Instance->GetLastExpedition();
  std::shared_ptr<POIModel> point = last ? GetPOI(last->Id, POIType::Expedition) : nullptr;
  if (!point) return std::nullopt;
  POIList chain;
  while (!point->Nexts.empty()) {
    point = GetPOI(point->Nexts.front());
    // Dependencies that form a ring would otherwise keep the loop going forever.
    if (Contains(chain, point)) return std::nullopt;
    chain.push_back(point);
    if (point->IsSpecial) break;
  }
  return point->IsSpecial ? std::optional(chain) : std::nullopt;
}

// An expedition just completed does not count yet, so its point still reads as open during the
// handover.
bool MapManager::IsCompleted(int id) const {
  const auto point = GetPOI(id);
  if (!point) return false;
  if (point->Type == POIType::Quest) return QuestManager::Instance->IsQuestCompleded(point->ReferencedId);
  const ExpeditionsManager& expeditions = *ExpeditionsManager::Instance;
  return point->Type == POIType::Expedition && expeditions.IsExpeditionCompleted(point->ReferencedId) &&
         !expeditions.JustCompleted(point->ReferencedId);
}

// A point without dependencies is available from the start.
bool MapManager::MeetDependencies(const POIModel& model) const {
  return std::ranges::all_of(model.Dependencies, [this](int id) { return IsCompleted(id); });
}

POIList MapManager::GetAvailablePOIs(POIType type) const {
  POIList available;
  for (const auto& point : POIs) {
    if (point->Type == type && !IsCompleted(point->Id) && MeetDependencies(*point))
      available.push_back(point);
  }
  return available;
}

void MapManager::Complete(int id, Action callback) {
  // Stored before the quest is completed, so that CompleteCallback finds both even if it is called
  // at once.
  _completeCallback = std::move(callback);
  _completeId = id;
  const auto point = GetPOI(id);
  if (!point) return;
  if (point->Type == POIType::Quest) {
    QuestManager::Instance->CompleteQuest(point->ReferencedId, Guard(&MapManager::CompleteCallback));
  } else if (point->Type == POIType::Expedition) {
    LogHelper::LogWarning("completing expedition through map");
  }
}

void MapManager::CompleteCallback() {
  // Listeners hear first, so an enabled map has refreshed its satchel and quests before the caller
  // goes on.
  OnPOICompleted.Raise(_completeId);
  Call(_completeCallback);
}

}  // namespace Zund

// The roster's scouting operations.

#include "game/runners/roster/runners_manager.h"
#include "game/runners/scouting/scouting_models.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {
namespace {

// The draw is scaled to the sum of the weights, so they need not add up to 1 or 100. With weights
// 70, 20, 8 and 2, a target of 85 passes the running sum of 70, stops at 90 and gives the second
// rarity. The strict comparison means that a weight of 0 is not drawn. The cast relies on rarities
// numbered from 1 in the order of the weights.
RarityType DrawChest(const ScoutingDoorsModel& floor) {
  const std::array weights{floor.Common, floor.Rare, floor.Epic, floor.Legendary};
  const float target = Random::Float(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
  float sum = 0;
  for (int i = 0; i < Count(weights); ++i) {
    sum += weights[i];
    if (sum > target) return static_cast<RarityType>(i + 1);
  }
  // Reached when all weights are 0, or when the target equals the full sum.
  return RarityType::COMMON;
}

// Takes one key from the first stack found. Without a key it returns false before front() is
// called, which needs at least one stack.
bool SpendKey(PlayerManager& player, PlayerManager::Mode mode) {
  if (!player.HasItem(ScoutingKeys::DOOR_KEY_ITEM, mode)) return false;
  const std::string& id = player.GetPlayerItemsByName(ScoutingKeys::DOOR_KEY_ITEM, mode).front()->Id;
  player.ConsumeItems({std::make_shared<PlayerItemModel>(PlayerItemModel{.Id = id, .AmountRemaining = 1})},
                      mode);
  return true;
}

}  // namespace

void RunnersManager::LoadScoutingTables() {
  ScoutingQuests = ConfigHelper::LoadRows<ScoutingQuestModel>(ScoutingQuestModel::TABLE);
  ScoutingQuestRewards = ConfigHelper::LoadRows<ScoutingQuestRewardModel>(ScoutingQuestRewardModel::TABLE);
  // The type is qualified because the member of the same name hides it inside the class.
  ScoutingModel = ConfigHelper::LoadConfig<Zund::ScoutingModel>(Zund::ScoutingModel::TABLE);
  ScoutingDoorsChances = ConfigHelper::LoadRows<ScoutingDoorsModel>(ScoutingDoorsModel::TABLE);
}

float RunnersManager::GetPlayerScoutingLuck() const {
  const int points =
      PlayerManager::Instance->GetCounter(ScoutingKeys::LUCK, GameModeManager::CurrentGameMode());
  return static_cast<float>(points) + PLAYER_BASE_LUCK_FOR_DOORS;
}

// The return value says whether a key was spent, while `result` says whether the door opened. Both
// outputs are set before the first return, and `chestRarity` means something only when `result` is
// true.
bool RunnersManager::TryPickAScoutingDoor(bool& result, RarityType& chestRarity) {
  PlayerManager& player = *PlayerManager::Instance;
  const std::string mode(GameModeManager::CurrentGameMode());
  result = false;
  chestRarity = RarityType::COMMON;
  if (!SpendKey(player, mode)) return false;
  // The key is gone and the door is decided, also for a game that dies before the next save: a door that
  // stayed shut cannot be tried again.
  player.SaveSoon();
  const int floor = player.GetCounter(ScoutingKeys::FLOOR, mode, 1);
  // The first floor has a chance of 1. On later floors the luck is the chance: at 0.6, a roll of
  // 0.45 opens the door and one of 0.7 does not.
  result = Random::Float() < (floor == 1 ? 1 : GetPlayerScoutingLuck());
  if (!result) return true;

  // A floor without a row in the table still gives a chest, which stays COMMON as set above.
  const auto chances =
      FirstWhere(ScoutingDoorsChances, [floor](const auto& row) { return row->FLoor == floor; });
  if (chances) chestRarity = DrawChest(*chances);
  // The new chest is added to the filtered bag and the whole list is written back. The floor
  // counter then stops at the highest floor, so a player there climbs the same floor again and
  // goes on collecting chests.
  std::vector<int> bag = GetScoutingBag();
  bag.push_back(static_cast<int>(chestRarity));
  player.SetPlayerData(ScoutingKeys::BAG, JsonHelper::SerializeObject(bag, true), mode);
  // Stored with the chest, or quitting during the animation would replay the floor and keep its chest.
  player.SetCounter(ScoutingKeys::FLOOR,
                    floor < GetMaxScoutingDoorsFloor() ? floor + 1 : GetMaxScoutingDoorsFloor(), mode);
  return true;
}

// Returns one number for each chest, repeats included. Numbers outside the known rarities are
// dropped here, so callers can cast the rest to RarityType without a check of their own.
std::vector<int> RunnersManager::GetScoutingBag() const {
  const auto bag = StoredData::Read<std::vector<int>>(ScoutingKeys::BAG);
  if (!bag) return {};
  std::erase_if(*bag,
                [](int rarity) { return rarity < 1 || rarity > static_cast<int>(RarityType::LEGENDARY); });
  return *bag;
}

void RunnersManager::ResetScoutingBag() {
  PlayerManager::Instance->SetPlayerData(ScoutingKeys::BAG, std::string(),
                                         GameModeManager::CurrentGameMode());
}

// Clamped at 0 once the time is up: with a duration of 3600, 600 elapsed leaves 3000, and 4000
// elapsed leaves 0.
float RunnersManager::GetQuestTimeLeft(const ScoutingQuestModel& quest) const {
  const double elapsed = static_cast<double>(TimeHelper::GetTimeElapsedSinceEvent(quest.StartTime));
  return static_cast<float>(std::max(0.0, static_cast<double>(quest.Duration) - elapsed));
}

}  // namespace Zund

#pragma once

#include "game/game.h"

namespace KolbrinSdk {
class ITransaction;
}

namespace Zund {

// The table "scouting".
struct ScoutingModel {
  static constexpr char TABLE[] = "scouting";
  static void Describe(Fields<ScoutingModel>& fields);

  // Seconds between two deals of quests.
  int RefreshListDuration = 0;
};

// The weights of the chests behind one floor's doors: a row of the table "scouting_doors".
struct ScoutingDoorsModel {
  static constexpr char TABLE[] = "scouting_doors";
  static void Describe(Fields<ScoutingDoorsModel>& fields);

  int FLoor = 0;
  float Common = 0;
  float Rare = 0;
  float Epic = 0;
  float Legendary = 0;
};

// An errand that runners are sent on: a row of the table "scouting_quests", or a dealt copy of one.
struct ScoutingQuestModel {
  static constexpr char TABLE[] = "scouting_quests";
  static void Describe(Fields<ScoutingQuestModel>& fields);

  bool IsStarted() const { return StartTime > 0; }
  // "scouting_quest_<stem>_<suffix>", the stem being the second piece of the id "x_stem".
  std::string TextKey(std::string_view suffix) const;

  std::string Id;
  int Expedition = 0;
  // In stars.
  int Difficulty = 0;
  int64_t Duration = 0;
  // One runner is sent for each, of at least that tier.
  std::vector<int> RequiredStars;
  // The runners sent must have these types between them.
  std::vector<int> RequiredTypes;
  int64_t StartTime = 0;
  std::vector<std::string> AssignedRunners;
  // Drawn when the quest is dealt.
  std::shared_ptr<ITransaction> Reward;
};

using ScoutingQuestList = std::vector<std::shared_ptr<ScoutingQuestModel>>;

// A row of the table "scouting_quests_rewards".
struct ScoutingQuestRewardModel {
  static constexpr char TABLE[] = "scouting_quests_rewards";
  static void Describe(Fields<ScoutingQuestRewardModel>& fields);

  int Expedition = 0;
  float Weight = 0;
  std::shared_ptr<ITransaction> Reward;
};

// The door game's entries in the player's data.
namespace ScoutingKeys {
inline constexpr char DOOR_KEY_ITEM[] = "scouting_door_key";
inline constexpr char FLOOR[] = "ScoutingCurrentFloor";
inline constexpr char ACTIVE[] = "ScoutingDoorsActive";
inline constexpr char BAG[] = "ScoutingDoorsBag";
inline constexpr char LUCK[] = "PlayerLuck";
// The floor on which the last climb ended, which the end-of-game screen names; 0 before any.
inline constexpr char FLOOR_REACHED[] = "ScoutingFloorReached";
}  // namespace ScoutingKeys

}  // namespace Zund

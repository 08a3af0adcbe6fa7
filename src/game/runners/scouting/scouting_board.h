#pragma once

#include "game/runners/scouting/scouting_models.h"

namespace KolbrinSdk {
struct TransactionResultModel;
}

namespace Zund {

// The scouting quests that the player has been dealt, kept in the player's data. Quests that are on offer
// go at each refresh and with their expedition; started ones stay until they are claimed.
class ScoutingBoard {
 public:
  static constexpr int ASSIGNED_QUESTS_AMOUNT = 4;

  const ScoutingQuestList& Quests() const { return _assignedQuests; }

  // False when the board is empty or lost the offers of an earlier expedition, and so wants a deal.
  bool LoadAssignedQuests();
  // Adds new offers.
  void CreateAssignedQuests();
  void SaveAssignedQuests() const;

  // Replacing the offers
  int64_t SecondsUntilRefresh() const;
  void RefreshQuestList();

  // The runners whose quests still have time left.
  std::vector<std::string> BusyRunners() const;
  // False unless a quest of that id is on offer.
  bool StartQuest(const std::string& id, std::vector<std::string> runners);
  // Pays the quest and takes it off the board; nothing unless it is on the board and its time is up.
  std::optional<TransactionResultModel> CompleteQuest(const std::string& id);

 private:
  std::shared_ptr<ScoutingQuestModel> Find(const std::string& id) const;

  ScoutingQuestList _assignedQuests;
};

}  // namespace Zund

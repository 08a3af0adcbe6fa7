#pragma once

#include "game/expeditions/quests/quest_model.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// The map's quests, and which of them the player has started and completed.
class QuestManager final : public LoadableSingleton<QuestManager> {
 public:
  static inline Event<int> OnQuestStarted;
  static inline Event<int> OnQuestCompleted;

  void StartLoading() override;

  // Null when there is none.
  std::shared_ptr<QuestModel> GetQuest(int id) const;
  bool IsQuestActive(int id) const { return Contains(_activeQuests, id); }
  bool IsQuestCompleded(int id) const { return Contains(_completedQuests, id); }
  bool IsQuestReadyToComplete(int id) const;
  const std::vector<int>& ActiveQuests() const { return _activeQuests; }
  const std::vector<int>& CompletedQuests() const { return _completedQuests; }
  // What counts towards a quest: the player's first stack of the item.
  static int Holding(const std::string& itemName);

  void OpenQuest(int id);
  // Takes the items and shows the reward, then calls back. Does nothing unless the quest is ready.
  void CompleteQuest(int id, Action rewardCallback);

  std::vector<std::shared_ptr<QuestModel>> Quests;

 private:
  std::vector<int> _completedQuests;
  std::vector<int> _activeQuests;
};

}  // namespace Zund

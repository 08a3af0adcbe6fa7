/*
 * Passes the scenes of quests not yet completed to the base pool, which then loads them.
 */
#include "game/expeditions/quests/quest_pool.h"

#include "game/expeditions/quests/quest_manager.h"

namespace Zund {

REGISTER_TYPE(QuestPool);

void QuestObjectPoolAsset::Describe(Fields<QuestObjectPoolAsset>& fields) {
  fields.Base<ObjectPoolAsset>().Required("QuestId", &QuestObjectPoolAsset::QuestId);
}

void QuestPool::Describe(Fields<QuestPool>& fields) {
  fields.Base<ObjectPool>().Optional("QuestAssets", &QuestPool::QuestAssets);
}

void QuestPool::StartLoading() {
  for (const auto& record : QuestAssets) {
    const bool wanted = !QuestManager::Instance->IsQuestCompleded(record->QuestId);
    // A record already in the list is not added again, so a second load makes no duplicates.
    if (wanted && !Contains(ObjectPoolAssets, record)) ObjectPoolAssets.push_back(record);
  }
  // Nothing to load counts as loaded.
  if (ObjectPoolAssets.empty()) return CompleteLoading();
  ObjectPool::StartLoading();
}

}  // namespace Zund

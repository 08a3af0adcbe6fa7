#pragma once

#include "game/game.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {

struct QuestObjectPoolAsset : ObjectPoolAsset {
  static void Describe(Fields<QuestObjectPoolAsset>& fields);

  int QuestId = 0;
};

// The animated scenes of the quests that are still to be completed. It loads after the QuestManager.
class QuestPool final : public ObjectPool {
 public:
  static void Describe(Fields<QuestPool>& fields);

  void StartLoading() override;

 private:
  std::vector<std::shared_ptr<QuestObjectPoolAsset>> QuestAssets;
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {

// The pool of the tutorials' stage panels. It holds only those that the current expedition still needs.
class TutorialsPool final : public ObjectPool {
 public:
  // TODO: TutorialsPool's TriggersObject, TutorialAssets and StartLoading, which need TutorialsManager
  void LoadTutorialAssetsAsync(Action callback);
  void UnloadTutorialAssets();
};

}  // namespace Zund

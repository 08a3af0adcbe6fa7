#include "game/progression/tutorials/tutorials_pool.h"

namespace Zund {

REGISTER_TYPE(TutorialsPool);

// TODO: pass the records of TutorialAssets that TutorialsManager has not completed
void TutorialsPool::LoadTutorialAssetsAsync(Action callback) { AddAndLoad({}, std::move(callback)); }

// TODO: pass the records of all TutorialAssets, once TutorialsManager exists
void TutorialsPool::UnloadTutorialAssets() { Unload({}); }

}  // namespace Zund

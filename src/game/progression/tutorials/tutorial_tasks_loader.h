#pragma once

#include "game/game.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// Loads the active tasks at start-up, once the tutorial that introduces them is completed. Until then a
// LoadActiveTasksStage of that tutorial does.
class TutorialTasksLoader final : public LoadableSingleton<TutorialTasksLoader> {
 public:
  static void Describe(Fields<TutorialTasksLoader>& fields);

  void StartLoading() override;

  std::string TutorialId;
};

}  // namespace Zund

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

// Takes up again, at start-up, a tutorial that ended in the set-up of a race whose site is still to win, as
// when the game was closed during that race, and does so again whenever the player comes back to the island
// from a race that began, as one lost or left midway.
class TutorialRacesLoader final : public LoadableSingleton<TutorialRacesLoader> {
 public:
  static void Describe(Fields<TutorialRacesLoader>& fields);

  void StartLoading() override;

 protected:
  void OnEnable() override;

 private:
  // A race has begun since the last return from the races.
  bool _raced = false;
};

}  // namespace Zund

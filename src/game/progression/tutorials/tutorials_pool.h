#pragma once

#include "game/game.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {

// The templates that one tutorial needs.
struct AssetReferenceTutorial {
  static void Describe(Fields<AssetReferenceTutorial>& fields);

  std::string TutorialId;
  // 0 for every expedition.
  int Expedition = 0;
  PoolAssets Asset;
  // The site whose race the tutorial sets up last, when it ends in a race's set-up; empty otherwise.
  std::string RaceSite;
};

// The pool of the tutorials' stage panels. It holds only those that the current expedition still needs, and
// makes the tutorials' triggers unless every tutorial is completed. An unfinished one of an earlier
// expedition, as after the loss of the saved progress, is skipped at start-up. One that has ended in the
// set-up of a race whose site is still to win, as when the game was closed during that race, or when the race
// was lost or left, is taken up again.
class TutorialsPool final : public ObjectPool {
 public:
  static void Describe(Fields<TutorialsPool>& fields);

  void StartLoading() override;
  // Appends the records of the unfinished tutorials of the current expedition.
  void LoadTutorialAssets(PoolAssets& list) const;

  // Once the sites have loaded, and before any stage starts: a tutorial that ended in the set-up of a race
  // whose site is still to win goes back to where a launch would have taken it up before that set-up.
  void TakeUpRacesStillToWin(Action loaded);
  // The same back on the island from a race, lost or left, within a launch; the stage that the tutorial goes
  // back to then starts, as the island's readiness starts it at a launch.
  void TakeUpRacesLeft();

  // A change of expedition
  void UnloadTutorialAssets();
  void LoadTutorialAssetsAsync(Action callback);

  Asset<Template> TriggersObject;
  std::vector<AssetReferenceTutorial> TutorialAssets;

 private:
  void SkipTutorialsLeftBehind() const;
  // The tutorials so taken back, with the records of their stages appended to `needed`.
  std::vector<std::string> RewindRacesStillToWin(PoolAssets& needed) const;

  bool _started = false;
};

}  // namespace Zund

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
};

// The pool of the tutorials' stage panels. It holds only those that the current expedition still needs, and
// makes the tutorials' triggers unless every tutorial is completed. An unfinished one of an earlier
// expedition, as after the loss of the saved progress, is skipped at start-up.
class TutorialsPool final : public ObjectPool {
 public:
  static void Describe(Fields<TutorialsPool>& fields);

  void StartLoading() override;
  // Appends the records of the unfinished tutorials of the current expedition.
  void LoadTutorialAssets(PoolAssets& list) const;

  // A change of expedition
  void UnloadTutorialAssets();
  void LoadTutorialAssetsAsync(Action callback);

  Asset<Template> TriggersObject;
  std::vector<AssetReferenceTutorial> TutorialAssets;

 private:
  void SkipTutorialsLeftBehind() const;

  bool _started = false;
};

}  // namespace Zund

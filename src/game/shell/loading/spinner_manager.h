#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Zund {

// Covers the screen during a short wait, such as for a video.
class SpinnerManager final : public Singleton<SpinnerManager> {
 public:
  static void Describe(Fields<SpinnerManager>& fields);

  void ShowSpinner();
  void HideSpinner();

 private:
  Ref<Node> Spinner;
  Ref<Node> Icon;

  Tween _tweener;
};

}  // namespace Zund

#pragma once

#include "game/game.h"

namespace Zund {

// Switches the back key off while any of its kind is enabled. It belongs on what covers the screen and relies
// on the popup beneath staying open.
class BackKeyLock final : public Component {
  void OnEnable() override { Hold(1); }
  void OnDisable() override { Hold(-1); }
  static void Hold(int change);
};

}  // namespace Zund

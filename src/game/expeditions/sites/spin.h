#pragma once

#include "game/game.h"

namespace Zund {

// Turns a glow clockwise without end, once in four seconds of real time.
inline Tween Spin(Owner& owner, const Ref<Node>& glow) {
  glow->SetLocalRotation(NO_ROTATION);
  return owner.Animate(glow)
      .LocalRotate({0, 0, -360}, 4, Turn::Full)
      .Eased(Ease::Linear)
      .Loops(FOREVER)
      .Unscaled();
}

}  // namespace Zund

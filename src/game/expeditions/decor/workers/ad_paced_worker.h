#pragma once

#include "game/game.h"

namespace Zund {

// What workers multiply their durations by: 0.5 while a video bonus is stacked, else 1.
float AdTempo();

// Squashes a figure by `strength` and lets it spring back, once a period, for as long as it is active.
Tween Bob(Owner& owner, const Ref<Node>& figure, float strength, float period);

// A worker that starts its job over whenever a video bonus is stacked or runs out.
class AdPacedWorker : public Component {
 protected:
  void OnEnable() override;
  virtual void Restart() = 0;
};

}  // namespace Zund

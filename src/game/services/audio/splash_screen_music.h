#pragma once

#include "game/game.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// The step of start-up that plays the splash screen's closing sound.
class SplashScreenMusic final : public ILoadable {
 public:
  void StartLoading() override;
};

}  // namespace Zund

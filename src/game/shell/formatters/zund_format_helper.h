#pragma once

#include "game/game.h"
#include "sdk/core/formatters/format_helper.h"

namespace Zund {

// Adds the game's formatters: "Idle" and "Multiplier" for numbers, "Ad" for durations, "Zund" for prices.
class ZundFormatHelper final : public FormatHelper {
 private:
  void InitializeFormatters() override;
};

}  // namespace Zund

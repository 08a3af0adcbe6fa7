#pragma once

#include "game/shell/help/tooltip_controller.h"

namespace Zund {

// The tooltip of the run screens: above the control for a positive offset, otherwise below it.
inline void ShowRunTooltip(const std::string& text, const Ref<Node>& control, float offset) {
  constexpr float WIDTH = 300;
  constexpr float SECONDS = 10;
  TooltipController::Instance->ShowTooltip(text, control, {0, offset}, offset > 0, WIDTH, SECONDS);
}

}  // namespace Zund

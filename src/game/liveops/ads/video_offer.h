#pragma once

#include "game/game.h"

namespace Engine {
class Button;
}

// What the screens that offer a rewarded video have in common.
namespace Zund {

bool IsVideoAvailable();

// Sprites of the atlas "UI".
struct ButtonSprites {
  const char* Active;
  const char* Pressed;
  const char* Inactive;
};

inline constexpr ButtonSprites VIDEO_BUTTON_SPRITES{"button_green", "button_lightgreen", "button_gray"};
inline constexpr ButtonSprites HARD_BUTTON_SPRITES{"button_green_buildings", "button_lightgreen_buildings",
                                                   "button_gray"};

// Changes only its look: the button takes taps as before.
void PaintButton(const Ref<Button>& button, bool active, const ButtonSprites& sprites);

}  // namespace Zund

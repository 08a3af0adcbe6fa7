#pragma once

#include "game/game.h"

namespace Engine {
class Button;
class Label;
class Sprite;
}  // namespace Engine

namespace Zund {

// Switches a button on or off, and gives it the sprite and the caption colour of that state.
void SetButtonLook(Button& button, Label& caption, bool enabled, const Asset<Sprite>& sprite,
                   Color captionColor);

}  // namespace Zund

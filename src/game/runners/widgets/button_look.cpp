/*
 * Applies one state to a button in a single call; the caller picks the sprite and colour that go
 * with `enabled`.
 */
#include "game/runners/widgets/button_look.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Zund {

void SetButtonLook(Button& button, Label& caption, bool enabled, const Asset<Sprite>& sprite,
                   Color captionColor) {
  button.SetInteractable(enabled);
  button.GetImage()->SetSprite(sprite.Get());
  caption.SetColor(captionColor);
}

}  // namespace Zund

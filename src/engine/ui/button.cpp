/*
 * Turns pointer clicks into events and keeps the image's override sprite in step with the
 * control's state. Enabling, state changes and new sprites all lead to OnStateChanged, which picks
 * the sprite afresh, so no earlier choice has to be undone.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"

namespace Engine {

REGISTER_TYPE(Button);

void Button::Describe(Fields<Button>& fields) {
  fields.Base<Control>()
      .Optional("onClick", &Button::OnClick)
      .Optional("image", &Button::_image)
      .Property(
          "pressedSprite", [](const Button& button) { return AssetOf(button._pressedSprite); },
          [](Button& button, const Asset<Sprite>& sprite) { button._pressedSprite = sprite.Get(); })
      .Property(
          "disabledSprite", [](const Button& button) { return AssetOf(button._disabledSprite); },
          [](Button& button, const Asset<Sprite>& sprite) { button._disabledSprite = sprite.Get(); })
      .Optional("sink", &Button::_sink)
      .Optional("greyWhenDisabled", &Button::_greyWhenDisabled);
}

void Button::Click() {
  if (!AcceptsInput()) return;
  OnAnyClick.Raise(this);
  OnClick.Raise();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

Ref<Image> Button::GetImage() const { return _image ? _image : Get<Image>(); }

void Button::SetStateSprites(std::shared_ptr<Sprite> pressed, std::shared_ptr<Sprite> disabled) {
  _pressedSprite = std::move(pressed);
  _disabledSprite = std::move(disabled);
  _greyWhenDisabled = false;
  // Applied at once, so a button already held or disabled does not wait for its next state change.
  OnStateChanged();
}

void Button::OnEnable() { OnStateChanged(); }

void Button::OnStateChanged() {
  const Ref<Image> image = GetImage();
  if (!image) return;
  // Disabled wins over held. Without a disabled sprite this clears the override, and LooksGrey
  // decides the look.
  if (!IsInteractable()) return image->SetOverrideSprite(_disabledSprite);
  image->SetOverrideSprite(IsHeld() ? _pressedSprite : nullptr);
}

}  // namespace Engine

#pragma once

#include "engine/ui/control.h"

namespace Engine {

class Image;
class Sprite;

// Besides "interactable":
//   "onClick"           actions
//   "image"             the image whose sprite it swaps; by default its own node's
//   "pressedSprite", "disabledSprite"
//   "sink"              how much lower it and everything below it are drawn while held
//   "greyWhenDisabled"  without a disabled sprite they are drawn grey, unless this is false
class Button : public Control, public ClickHandler {
 public:
  static void Describe(Fields<Button>& fields);

  // Raised for every button, before its own OnClick.
  static inline Event<Ref<Button>> OnAnyClick;
  WiredEvent<> OnClick;

  // As a tap would: nothing happens unless it accepts input.
  void Click();
  void OnPointerClick(const PointerEvent& event) override;

  // Its look
  Ref<Image> GetImage() const;
  // Null for no swap. A caller that chooses the sprites also gives the disabled look, so it is not greyed.
  void SetStateSprites(std::shared_ptr<Sprite> pressed, std::shared_ptr<Sprite> disabled = nullptr);
  float SinkDepth() const { return IsHeld() ? _sink : 0; }
  bool LooksGrey() const { return !IsInteractable() && !_disabledSprite && _greyWhenDisabled; }

 protected:
  void OnEnable() override;
  void OnStateChanged() override;

 private:
  Ref<Image> _image;
  std::shared_ptr<Sprite> _pressedSprite;
  std::shared_ptr<Sprite> _disabledSprite;
  float _sink = 6;
  bool _greyWhenDisabled = true;
};

}  // namespace Engine

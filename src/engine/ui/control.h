#pragma once

#include "engine/core.h"
#include "engine/ui/pointer.h"

namespace Engine {

// Something that the player operates. Its rect catches touches even without a graphic.
//   "interactable"
class Control : public Component, public PressHandler, public HoverHandler {
 public:
  static void Describe(Fields<Control>& fields);

  // Its own switch.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // True while it is enabled and interactable, and no CanvasGroup above it is locked.
  bool AcceptsInput() const;
  // True while a touch that landed on it is still over it.
  bool IsHeld() const { return _pressed && _hovered && _interactable; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  // It has become, or ceased to be, held or interactable.
  virtual void OnStateChanged() {}
  void OnDisable() override;

 private:
  bool _interactable = true;
  bool _pressed = false;
  bool _hovered = false;
};

}  // namespace Engine

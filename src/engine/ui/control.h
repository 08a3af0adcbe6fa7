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
  // True while it is enabled and interactable, no CanvasGroup above it is locked, and it is not resting.
  bool AcceptsInput() const;
  // For that many seconds of real time it takes no input, though it looks as it always does: for a control
  // that comes up where a finger may still be tapping at what stood there a moment before.
  void Rest(double seconds);
  bool IsResting() const;
  // Whether it will accept input once it has rested.
  bool AcceptsInputOnceRested() const;
  // It now offers something other than what the last tap on it took, where it stands, as a purchase's button
  // does once it has bought: what a tap there reaches has been filled anew, so for a moment a press there
  // presses nothing, and the second tap of a double tap does not buy again (EventSystem::RefusesPressAt).
  void Renew() { ++_renewals; }
  int Renewals() const { return _renewals; }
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
  double _restsUntil = 0;
  int _renewals = 0;
};

}  // namespace Engine

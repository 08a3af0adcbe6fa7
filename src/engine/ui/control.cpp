/*
 * Tracks whether a control is pressed, hovered, resting or locked, and calls OnStateChanged so
 * that derived classes can update their look. Input is accepted only when the control, the groups
 * above it and its rest all allow it.
 */
#include "engine/ui/control.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

void Control::Describe(Fields<Control>& fields) {
  fields.Property("interactable", &Control::IsInteractable, &Control::SetInteractable)
      .Action("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool interactable) {
  // The value is stored even while the control is inactive, but only a real change on an active
  // one is reported.
  if (std::exchange(_interactable, interactable) != interactable && IsActiveAndEnabled()) OnStateChanged();
}

bool Control::AcceptsInput() const { return AcceptsInputOnceRested() && !IsResting(); }

// Unscaled time keeps the rest's length apart from the time scale. A later call replaces the end,
// even with an earlier one.
void Control::Rest(double seconds) { _restsUntil = Time::Unscaled() + seconds; }

bool Control::IsResting() const { return Time::Unscaled() < _restsUntil; }

bool Control::AcceptsInputOnceRested() const {
  for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
    const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return _interactable && IsActiveAndEnabled();
}

void Control::OnPointerDown(const PointerEvent&) {
  // Decided once, at the press: a control that starts accepting input under a finger does not
  // become pressed.
  _pressed = AcceptsInput();
  OnStateChanged();
}

void Control::OnPointerUp(const PointerEvent&) {
  _pressed = false;
  OnStateChanged();
}

void Control::OnPointerEnter(const PointerEvent&) {
  _hovered = true;
  OnStateChanged();
}

void Control::OnPointerExit(const PointerEvent&) {
  _hovered = false;
  OnStateChanged();
}

void Control::OnDisable() { _pressed = _hovered = false; }

}  // namespace Engine

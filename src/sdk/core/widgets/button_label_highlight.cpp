/*
 * Gives a button's label a pressed look. The pointer handlers decide when the state changes, and
 * SetHeld alone moves the label and switches the other node, so the two stay in step.
 */
#include "engine/ui/button.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

// Pushes a button's label down, and hides its shine, while the button is held.
class ButtonLabelHighlight final : public Component, public PressHandler, public HoverHandler {
 public:
  static void Describe(Fields<ButtonLabelHighlight>& fields) {
    fields.Required("Target", &ButtonLabelHighlight::Target)
        .Optional("ThingToDisable", &ButtonLabelHighlight::ThingToDisable)
        .Required("ButtonScript", &ButtonLabelHighlight::ButtonScript)
        .Optional("Offset", &ButtonLabelHighlight::Offset);
  }

  void OnPointerDown(const PointerEvent& /*event*/) override {
    if (ButtonScript->IsInteractable()) SetHeld(true);
  }

  void OnPointerUp(const PointerEvent& /*event*/) override {
    if (ButtonScript->IsInteractable()) SetHeld(false);
  }

  void OnPointerExit(const PointerEvent& event) override {
    // Leaving while held counts as a release for the button too. The label is restored even if the
    // button has stopped being interactable meanwhile.
    if (_isHoldingDown) ButtonScript->OnPointerUp(event);
    SetHeld(false);
  }

 private:
  void SetHeld(bool held) {
    // Acts on a change only, as the move is relative. With an Offset of 4, a label at 10 goes to 6
    // and back to 10; a second release leaves it there.
    if (std::exchange(_isHoldingDown, held) == held) return;
    Target->SetAnchoredY(Target->AnchoredPosition().y + (held ? -Offset : Offset));
    if (ThingToDisable) ThingToDisable->SetActive(!held);
  }

  Ref<Node> Target;
  Ref<Node> ThingToDisable;
  Ref<Button> ButtonScript;
  float Offset = 0;

  bool _isHoldingDown = false;
};

REGISTER_TYPE(ButtonLabelHighlight);

}  // namespace KolbrinSdk

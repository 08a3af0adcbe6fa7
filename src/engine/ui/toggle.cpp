/*
 * Flips a stored state on each click, shows it through the checkmark and raises OnValueChanged
 * only when the state really differs.
 */
#include "engine/ui/toggle.h"

namespace Engine {

REGISTER_TYPE(Toggle);

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Base<Button>()
      .Optional("isOn", &Toggle::_isOn)
      .Optional("checkmark", &Toggle::_checkmark)
      .Optional("onValueChanged", &Toggle::OnValueChanged);
}

void Toggle::SetOn(bool on) {
  if (on == _isOn) return;
  SetOnSilently(on);
  OnValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
  _isOn = on;
  if (_checkmark) _checkmark->SetActive(on);
}

void Toggle::OnCreate() {
  // Brings the checkmark in line with the authored isOn without raising an event.
  SetOnSilently(_isOn);
  Listen(OnClick, [this] { SetOn(!_isOn); });
}

}  // namespace Engine

#pragma once

#include "engine/ui/button.h"

namespace Engine {

// A button that each click switches on or off. Besides Button's fields:
//   "isOn"
//   "checkmark"       a node that is active while it is on
//   "onValueChanged"  actions, which get the new state
class Toggle final : public Button {
 public:
  static void Describe(Fields<Toggle>& fields);

  WiredEvent<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  // A change raises OnValueChanged, as a tap would.
  void SetOn(bool on);
  void SetOnSilently(bool on);

 private:
  void OnCreate() override;

  bool _isOn = false;
  Ref<Node> _checkmark;
};

}  // namespace Engine

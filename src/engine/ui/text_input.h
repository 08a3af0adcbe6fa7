#pragma once

#include "engine/ui/control.h"

namespace Engine {

class Label;

// One line that the player types into after tapping it, until the enter key or a touch elsewhere.
//   "label"        shows the text
//   "placeholder"  a node that is active while there is none
//   "text", "maxLength" (in characters), "onValueChanged", "onEndEdit"
class TextInput final : public Control, public ClickHandler {
 public:
  static void Describe(Fields<TextInput>& fields);

  WiredEvent<std::string> OnValueChanged;
  WiredEvent<std::string> OnEndEdit;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  bool IsEditing() const { return _editing; }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Type(const std::string& keys);
  void EndEditing();
  void ShowText();

  Ref<Label> _label;
  Ref<Node> _placeholder;
  std::string _text;
  int _maxLength = 64;
  bool _editing = false;
};

}  // namespace Engine

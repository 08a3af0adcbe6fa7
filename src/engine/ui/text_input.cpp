/*
 * Lets the player edit one line of text in place. A click starts editing, and OnUpdate then passes
 * typed keys through Type to SetText, which stores the text, redraws it and raises OnValueChanged.
 * Enter, a press outside the node or a loss of input ends it with OnEndEdit, while disabling ends
 * it without that event.
 */
#include "engine/ui/text_input.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"

namespace Engine {

REGISTER_TYPE(TextInput);

void TextInput::Describe(Fields<TextInput>& fields) {
  fields.Base<Control>()
      .Required("label", &TextInput::_label)
      .Optional("placeholder", &TextInput::_placeholder)
      .Optional("text", &TextInput::_text)
      .Optional("maxLength", &TextInput::_maxLength)
      .Optional("onValueChanged", &TextInput::OnValueChanged)
      .Optional("onEndEdit", &TextInput::OnEndEdit);
}

void TextInput::SetText(std::string text) {
  if (text == _text) return;
  _text = text;
  ShowText();
  OnValueChanged.Raise(text);
}

void TextInput::OnPointerClick(const PointerEvent&) {
  _editing = AcceptsInput();
  ShowText();
}

void TextInput::OnEnable() {
  _label->SetReadsTags(false);
  ShowText();
}

void TextInput::OnDisable() {
  Control::OnDisable();
  _editing = false;
}

void TextInput::OnUpdate() {
  if (!_editing) return;
  Type(Input::TypedText());
  const bool touchedElsewhere =
      Input::PointerPressed() && !ScreenRectOf(*GetNode()).Contains(Input::PointerPosition());
  if (touchedElsewhere || Text::Contains(Input::TypedText(), "\n") || !AcceptsInput()) EndEditing();
}

void TextInput::Type(const std::string& keys) {
  // Works on whole code points, so a backspace never splits a UTF-8 sequence. With "ab", a limit
  // of 3 and the keys "\bcd\nx" the result is "acd", raised as one change.
  std::u32string text = DecodeUtf8(_text);
  for (char32_t key : DecodeUtf8(keys)) {
    if (key == U'\n') break;
    if (key == U'\b' && !text.empty()) text.pop_back();
    if (key >= U' ' && Count(text) < _maxLength) text += key;
  }
  SetText(EncodeUtf8(text));
}

void TextInput::EndEditing() {
  // Cleared before ShowText, or the cursor bar would stay in the label.
  _editing = false;
  ShowText();
  OnEndEdit.Raise(_text);
}

void TextInput::ShowText() {
  _label->SetText(_editing ? _text + "|" : _text);
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_editing);
}

}  // namespace Engine

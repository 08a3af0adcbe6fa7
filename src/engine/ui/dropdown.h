#pragma once

#include "engine/ui/button.h"

namespace Engine {

class Label;

// A button that opens a list to choose from; the rows are named Option0, Option1... Besides Button's fields:
//   "caption"  the label that shows the choice
//   "options", "value" (an index), "onValueChanged"
//   "listColor", "chosenColor", "textColor"
class Dropdown final : public Button {
 public:
  static void Describe(Fields<Dropdown>& fields);

  WiredEvent<int> OnValueChanged;

  const std::vector<std::string>& Options() const { return _options; }
  // Chooses the first of them.
  void SetOptions(std::vector<std::string> options);
  int GetValue() const { return _value; }
  // Clamped to the options.
  void SetValue(int index);
  // Empty while there are no options.
  std::string SelectedText() const;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Open();
  void Close();
  Ref<Node> AddList(const Ref<Node>& blocker) const;
  void AddRow(const Ref<Node>& rows, int index);

  Ref<Label> _caption;
  std::vector<std::string> _options;
  int _value = 0;
  Color _listColor = Color::WHITE;
  Color _chosenColor{1, 0.85f, 0.45f, 1};
  Color _textColor = Color::BLACK;

  Ref<Node> _blocker;
};

}  // namespace Engine

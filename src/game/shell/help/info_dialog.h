#pragma once

#include "game/game.h"

namespace Engine {
class Label;
}

namespace Zund {

// A popup with one help text. Its window grows with a long text, as far as the screen allows, so that the
// text keeps its size.
class InfoDialog final : public Component {
 public:
  static void Describe(Fields<InfoDialog>& fields);

  void Populate(const std::string& key);
  void Close();

 private:
  void FitWindow();

  Ref<Label> Description;
  Ref<Node> Window;
  // Kept clear above and below the window, for its ribbon and close button.
  float ScreenMargin = 160;

  std::optional<float> _shortestHeight;
};

// A button that opens the popup with the help text of its screen. The screen names the text, so that the
// content check can hold the text to the labels beside it.
class InfoButton final : public Component {
 public:
  static void Describe(Fields<InfoButton>& fields);

  void Show();

  std::string Key;
  int PanelsManagerId = 0;
};

class InfoHelper {
 public:
  // Opens the popup over the current panel of a manager that lists it, with the text of a key.
  static void ShowInfo(const std::string& key, int pmId = 0);
};

}  // namespace Zund

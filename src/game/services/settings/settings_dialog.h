#pragma once

#include "game/game.h"

namespace Engine {
class Label;
}

namespace Zund {

// The settings screen, apart from its sound switches.
class SettingsDialog final : public Component {
 public:
  static void Describe(Fields<SettingsDialog>& fields);

  void CopyUserId();
  void Close();

  // Tests of the crash reporter. Crash ends the process at once, without saving.
  void Crash();
  void LogException();

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<Node> DeleteButton;
  // The id that the hint asks the player to quote, shown beside the button that copies it.
  Ref<Label> PlayerIdText;
  // Shown only in developer builds.
  Ref<Node> DeveloperButtons;
  // Shown from a copy until the screen is opened again.
  Ref<Node> CopiedNote;
};

// Opens the settings screen.
class SettingsButton final : public Component {
 public:
  static void Describe(Fields<SettingsButton>& fields);

  void OpenSettings();
};

}  // namespace Zund

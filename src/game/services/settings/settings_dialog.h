#pragma once

#include "game/game.h"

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

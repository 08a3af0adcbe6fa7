/*
 * Runs the settings screen and the button that opens it. Describe binds the nodes and the named
 * actions; OnCreate then sets what stays the same for the dialog's life, and OnEnable resets what
 * must be fresh at each opening. The player id shown and copied comes from PlayerManager, which
 * must exist by then.
 */
#include "game/services/settings/settings_dialog.h"

#include <cstdlib>

#include "engine/scene/application.h"
#include "engine/ui/label.h"
#include "platform/window/device.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace Zund {

REGISTER_TYPE(SettingsDialog);
REGISTER_TYPE(SettingsButton);

void SettingsDialog::Describe(Fields<SettingsDialog>& fields) {
  fields.Required("DeleteButton", &SettingsDialog::DeleteButton)
      .Required("DeveloperButtons", &SettingsDialog::DeveloperButtons)
      .Required("CopiedNote", &SettingsDialog::CopiedNote)
      .Required("PlayerIdText", &SettingsDialog::PlayerIdText)
      .Action("CopyUserId", &SettingsDialog::CopyUserId)
      .Action("Close", &SettingsDialog::Close)
      .Action("Crash", &SettingsDialog::Crash)
      .Action("LogException", &SettingsDialog::LogException);
}

void SettingsDialog::OnCreate() {
  // Hidden in every build; the developer option decides only about the other buttons.
  DeleteButton->SetActive(false);
  DeveloperButtons->SetActive(Application::Current().Options().DeveloperBuild);
}

void SettingsDialog::OnEnable() {
  // Clears the note left by a copy made during an earlier opening.
  CopiedNote->SetActive(false);
  PlayerIdText->SetText(PlayerManager::Instance->GetPlayerId());
  AnalyticsManager::TrackScreen("Settings");
}

void SettingsDialog::CopyUserId() {
  // Taken from the player manager and not from the label, so the copy does not depend on how the
  // id is displayed.
  Platform::Device::Current().SetClipboard(PlayerManager::Instance->GetPlayerId());
  CopiedNote->SetActive(true);
}

// 0 is PanelManagerId::MAIN, so this goes back on the main manager's panels.
void SettingsDialog::Close() { PanelsEvents::Back(0); }

void SettingsDialog::Crash() {
  // A thrown exception would not do: the frame loop catches it and carries on.
  LogHelper::LogError("This is a test crash, ignore.");
  // abort runs no destructors or exit handlers, so the log line has to come first.
  std::abort();
}

// Only logs: nothing is thrown, and the game goes on.
void SettingsDialog::LogException() { LogHelper::LogError("custom error"); }

void SettingsButton::Describe(Fields<SettingsButton>& fields) {
  fields.Action("OpenSettings", &SettingsButton::OpenSettings);
}

void SettingsButton::OpenSettings() { PanelsEvents::ShowPanel("SettingsDialog", PanelBehavior::KeepActive); }

}  // namespace Zund

/*
 * Makes the console on its first opening and afterwards only shows and hides it, so its lists stay
 * as first filled. The log panel switches between two heights and, while open, copies the
 * manager's collected lines at intervals.
 */
#include "sdk/liveops/cheats/cheats_manager.h"

#include "engine/assets/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "sdk/liveops/cheats/cheats_dialog.h"

namespace KolbrinSdk {
namespace {

constexpr float CLOSED_LOG_HEIGHT = 80;
constexpr float LOG_REFRESH_SECONDS = 5;

}  // namespace

REGISTER_TYPE(CheatsManager);
REGISTER_TYPE(LogPanel);

void CheatsManager::Describe(Fields<CheatsManager>& fields) {
  fields.Required("CheatsTemplate", &CheatsManager::CheatsTemplate);
}

void CheatsManager::OpenConsole() {
  if (!_cheatsDialog) {
    _cheatsDialog = CheatsTemplate->Instantiate(GetNode())->Get<CheatsDialog>();
    _cheatsDialog->Initialize();
  }
  _open = true;
  _cheatsDialog->SetActive(true);
}

void CheatsManager::CloseConsole() {
  _open = false;
  if (_cheatsDialog) _cheatsDialog->SetActive(false);
}

void LogPanel::Describe(Fields<LogPanel>& fields) {
  fields.Required("ConsoleLog", &LogPanel::ConsoleLog).Action("Toggle", &LogPanel::Toggle);
}

void LogPanel::OnStart() { _canvasHeight = GetNode()->GetInParents<Canvas>()->GetNode()->Size().y; }

void LogPanel::Toggle() {
  _open = !_open;
  // Only the upper edge moves: to the canvas height read in OnStart, or down to 80.
  GetNode()->SetOffsets(GetNode()->OffsetMin(), {0, _open ? _canvasHeight : CLOSED_LOG_HEIGHT});
  // FollowLog never ends by itself; without this it would go on after closing, and each opening
  // would add another.
  StopAllRoutines();
  if (_open) Start(FollowLog());
}

Routine LogPanel::FollowLog() {
  for (;;) {
    ConsoleLog->SetText(CheatsManager::Instance->Log());
    co_await Seconds(LOG_REFRESH_SECONDS);
  }
}

}  // namespace KolbrinSdk

/*
 * Steps through a story dialog by handing one step at a time to the SceneDialogManager, together
 * with a continuation that leads back here. PlaySegment starts the step at _segmentIndex,
 * NextDialog moves the index on, and running past the last step leads to End. Continuations own
 * the segment, while the record of the one on stage is weak. Once _active is false, late
 * continuations do nothing.
 */
#include "game/progression/dialogs/dialog_segment.h"

#include "game/progression/dialogs/dialogs_manager.h"
#include "game/progression/dialogs/scene_dialog_manager.h"
#include "sdk/core/helpers/log_helper.h"

namespace Zund {
namespace {

struct OnStage {
  std::weak_ptr<DialogSegment> Segment;
};

}  // namespace

std::shared_ptr<DialogSegment> DialogSegment::Play(int segmentId, Action callback) {
  // Begin needs this shared_ptr to exist, as Then calls shared_from_this.
  const std::shared_ptr<DialogSegment> segment(new DialogSegment(segmentId, std::move(callback)));
  // Whoever waits for the one that is pushed off the stage must still hear of its end, and may start another.
  std::weak_ptr<DialogSegment>& onStage = LaunchState<OnStage>().Segment;
  // If A is playing and its callback starts C, Play(B) ends A, finds C in the emptied slot, ends C
  // too, and then puts B there.
  while (const auto earlier = std::exchange(onStage, {}).lock()) {
    if (earlier->_active) earlier->End();
  }
  onStage = segment;
  segment->Begin();
  return segment;
}

void DialogSegment::Begin() {
  const auto model = DialogsManager::Instance->GetDialogSegment(_segmentId);
  if (!model) LogHelper::LogWarning(fmt::format("Dialog segment {} is missing", _segmentId));
  _dialogs = DialogsManager::Instance->GetDialogsForSegment(_segmentId);
  SceneDialogManager::Instance->StartSegment(model && model->Overlay);
  LogHelper::LogSdk(fmt::format("Starting dialog segment {}", _segmentId));
  PlaySegment();
}

Action DialogSegment::Then(void (DialogSegment::*step)()) {
  return [self = shared_from_this(), step] {
    if (self->_active) ((*self).*step)();
  };
}

void DialogSegment::PlaySegment() {
  if (_segmentIndex >= Count(_dialogs)) return End();
  const DialogModel& step = *_dialogs[_segmentIndex];
  LogHelper::LogSdk(fmt::format("dialog {} action {}", step.DialogId, EnumName(step.Action)));

  SceneDialogManager& stage = *SceneDialogManager::Instance;
  switch (step.Action) {
    case DialogAction::Enter:
      return stage.Enter(step, Then(&DialogSegment::NextDialog));
    case DialogAction::Exit:
      return stage.Exit(step, Then(&DialogSegment::NextDialog));
    case DialogAction::Repose:
      return stage.Repose(step, Then(&DialogSegment::NextDialog));
    case DialogAction::Line:
      return Line(step);
  }
  LogHelper::LogWarning(fmt::format("DialogId: {}. Unknown action", step.DialogId));
  NextDialog();
}

void DialogSegment::NextDialog() {
  ++_segmentIndex;
  PlaySegment();
}

void DialogSegment::Line(const DialogModel& dialog) {
  const Action onContinue =
      Then(KeepsBoxAfter(dialog) ? &DialogSegment::NextDialog : &DialogSegment::HideDialog);
  // On false no action was stored that could lead on, so the segment moves on by itself.
  if (!SceneDialogManager::Instance->ShowDialog(dialog, onContinue, Then(&DialogSegment::Skip), {}))
    NextDialog();
}

// A later line, which is known by its higher id, reuses the box without sliding it.
bool DialogSegment::KeepsBoxAfter(const DialogModel& line) const {
  if (_segmentIndex + 1 >= Count(_dialogs)) return false;
  return std::ranges::any_of(_dialogs, [&](const auto& step) {
    return step->Action == DialogAction::Line && step->DialogId > line.DialogId;
  });
}

void DialogSegment::HideDialog() {
  SceneDialogManager::Instance->HideDialog(Then(&DialogSegment::NextDialog));
}

void DialogSegment::Skip() {
  if (!_active) return;
  // Before End, so that EndSegment knows that characters and box are already leaving.
  SceneDialogManager::Instance->Skip();
  End();
}

void DialogSegment::End() {
  _active = false;
  // Before the callback, which may start another segment.
  SceneDialogManager::Instance->EndSegment();
  Call(std::exchange(_callback, {}));
  LogHelper::LogSdk(fmt::format("Ending dialog segment {}", _segmentId));
  OnDialogEnded.Raise(_segmentId);
}

void DialogSegment::Kill() {
  // An ended segment must not clear the stage, which may belong to another by now.
  if (std::exchange(_active, false)) SceneDialogManager::Instance->Kill();
}

}  // namespace Zund

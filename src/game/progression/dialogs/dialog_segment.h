#pragma once

#include "game/progression/dialogs/dialog_models.h"

namespace Zund {

// Plays one story dialog, step by step, on the SceneDialogManager:
//   DialogSegment::Play(quest->FinalSegment, Guard(&QuestDialog::Close));
// It lives for as long as something on the stage waits to continue it, so callers need not keep it.
class DialogSegment final : public std::enable_shared_from_this<DialogSegment> {
 public:
  // With the segment's id, after its callback.
  static inline Event<int> OnDialogEnded;

  // `callback` runs once, whether the segment is played through or skipped; at once for an unknown or empty
  // one. Guard it. A segment that is still playing ends first.
  static std::shared_ptr<DialogSegment> Play(int segmentId, Action callback = {});

  // Ends it now, while its characters are still leaving.
  void Skip();
  // Clears the stage, with no callback and no event.
  void Kill();

 private:
  DialogSegment(int segmentId, Action callback) : _segmentId(segmentId), _callback(std::move(callback)) {}

  void Begin();
  void PlaySegment();
  void NextDialog();
  void Line(const DialogModel& dialog);
  bool KeepsBoxAfter(const DialogModel& line) const;
  void HideDialog();
  void End();
  // A continuation that keeps the segment alive, and does nothing once it has ended.
  Action Then(void (DialogSegment::*step)());

  int _segmentId = 0;
  std::vector<std::shared_ptr<DialogModel>> _dialogs;
  int _segmentIndex = 0;
  Action _callback;
  bool _active = true;
};

}  // namespace Zund

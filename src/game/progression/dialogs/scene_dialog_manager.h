#pragma once

#include "game/progression/dialogs/dialog_models.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Image;
}
namespace KolbrinSdk {
class ObjectPool;
}

namespace Zund {

class Dialog;
class DialogCharacter;

// The stage on which a DialogSegment plays: a layer that catches touches, a place for a character on either
// side, and one speech box. A callback runs when the movement is over or, after a warning, at once for a step
// that cannot be done.
class SceneDialogManager final : public Singleton<SceneDialogManager> {
 public:
  static void Describe(Fields<SceneDialogManager>& fields);

  // From StartSegment until the frame after EndSegment.
  bool IsPlaying() const { return _isPlaying; }
  // Clears away whatever is still leaving.
  void StartSegment(bool overlay);
  // Sends off whatever the segment has left standing.
  void EndSegment();

  // Steps
  void Enter(const DialogModel& dialog, Action callback);
  void Exit(const DialogModel& dialog, Action callback);
  void Repose(const DialogModel& dialog, Action callback);
  // False, with no callback, when there is no such speech box.
  bool ShowDialog(const DialogModel& dialog, Action continueAction, Action skipAction, Action callback);
  void HideDialog(Action callback);

  // Everything slides out, or is gone at once
  void Skip();
  void Kill();

 private:
  Ref<DialogCharacter>& PlaceOf(DialogSide side);
  // Warns and calls back when nobody stands on the step's side.
  Ref<DialogCharacter> CharacterFor(const DialogModel& dialog, const Action& callback);
  void SendOff(DialogSide side, Action callback);
  void SendCharactersOff();
  void ClearStage();
  void HideLayer();

  Ref<Image> Layer;
  Ref<Node> CharacterParent;
  Ref<Node> DialogParent;
  Ref<ObjectPool> Pool;

  Ref<DialogCharacter> _leftCharacter;
  Ref<DialogCharacter> _rightCharacter;
  Ref<Dialog> _dialog;
  bool _isPlaying = false;
  bool _skipped = false;
  RoutineHandle _cleanUp;
};

}  // namespace Zund

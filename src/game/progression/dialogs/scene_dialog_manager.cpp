/*
 * Holds the stage of a dialog: a place for a character on either side and one speech box, taken
 * from the pool and given back to it. StartSegment clears what is left, the steps fill and empty
 * the places, and EndSegment sends the rest off and hides the layer a frame later. A step that
 * cannot be carried out still runs its callback, except in ShowDialog, which returns false
 * instead, so that a segment does not get stuck.
 */
#include "game/progression/dialogs/scene_dialog_manager.h"

#include "engine/ui/image.h"
#include "game/progression/dialogs/dialog.h"
#include "game/progression/dialogs/dialog_character.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {
namespace {

constexpr Color DIMMED{0, 0, 0, 0.5f};
constexpr Color CLEAR{0, 0, 0, 0};
constexpr std::array SIDES{DialogSide::Left, DialogSide::Right};

}  // namespace

REGISTER_TYPE(SceneDialogManager);

void SceneDialogManager::Describe(Fields<SceneDialogManager>& fields) {
  fields.Required("Layer", &SceneDialogManager::Layer)
      .Required("CharacterParent", &SceneDialogManager::CharacterParent)
      .Required("DialogParent", &SceneDialogManager::DialogParent)
      .Required("Pool", &SceneDialogManager::Pool);
}

void SceneDialogManager::StartSegment(bool overlay) {
  // The former segment's pending HideLayer would otherwise hide the layer under this one.
  _cleanUp.Stop();
  ClearStage();
  _isPlaying = true;
  _skipped = false;
  Layer->SetActive(true);
  Layer->SetColor(overlay ? DIMMED : CLEAR);
}

void SceneDialogManager::EndSegment() {
  // After a Skip both are already leaving, and a second exit would start the slide and its sound
  // again.
  if (!_skipped) {
    SendCharactersOff();
    if (_dialog) HideDialog({});
  }
  // The frame gives the segment's callback time to start another segment, whose StartSegment stops
  // this before the layer is hidden.
  _cleanUp = AfterFrames(1, [this] { HideLayer(); });
}

void SceneDialogManager::HideLayer() {
  Layer->SetActive(false);
  _isPlaying = false;
}

// Returns a reference, so that callers fill and clear the place through it.
Ref<DialogCharacter>& SceneDialogManager::PlaceOf(DialogSide side) {
  return side == DialogSide::Left ? _leftCharacter : _rightCharacter;
}

void SceneDialogManager::Enter(const DialogModel& dialog, Action callback) {
  // A number from the table may be neither side; 0 becomes Right here, since the side also serves
  // as a scale.
  const DialogSide side = dialog.Side == DialogSide::Left ? DialogSide::Left : DialogSide::Right;
  if (PlaceOf(side)) {
    LogHelper::LogWarning(
        fmt::format("DialogId: {2}. {0} is trying to enter from {1} side, but this side is already used",
                    dialog.Character, side == DialogSide::Left ? "Left" : "Right", dialog.DialogId));
    return Call(callback);
  }
  const auto character = Pool->GetObjectForType<DialogCharacter>(dialog.Character, CharacterParent);
  if (!character) {
    LogHelper::LogWarning(fmt::format("DialogId: {}. Character pooled is null", dialog.DialogId));
    return Call(callback);
  }
  PlaceOf(side) = character;
  character->SetActive(true);
  character->Enter(side, dialog.Style, dialog.Pose, std::move(callback));
  if (_dialog) _dialog->GetNode()->SetAsLastSibling();
}

// On null the callback has already run, so the caller must not run it again.
Ref<DialogCharacter> SceneDialogManager::CharacterFor(const DialogModel& dialog, const Action& callback) {
  if (const Ref<DialogCharacter> character = PlaceOf(dialog.Side)) return character;
  LogHelper::LogWarning(fmt::format("DialogId: {}. Character not instantiated", dialog.DialogId));
  Call(callback);
  return nullptr;
}

void SceneDialogManager::Repose(const DialogModel& dialog, Action callback) {
  if (const auto character = CharacterFor(dialog, callback)) character->Repose(dialog.Pose, callback);
}

void SceneDialogManager::Exit(const DialogModel& dialog, Action callback) {
  if (CharacterFor(dialog, callback)) SendOff(dialog.Side, std::move(callback));
}

void SceneDialogManager::SendOff(DialogSide side, Action callback) {
  PlaceOf(side)->Exit(Guard([this, side, callback] {
    // Until the slide ends the side counts as taken. It is freed before the callback, whose next
    // step may enter there.
    Pool->PoolObject(std::exchange(PlaceOf(side), nullptr));
    Call(callback);
  }));
}

void SceneDialogManager::SendCharactersOff() {
  for (const DialogSide side : SIDES) {
    if (PlaceOf(side)) SendOff(side, {});
  }
}

bool SceneDialogManager::ShowDialog(const DialogModel& dialog, Action continueAction, Action skipAction,
                                    Action callback) {
  // A box that is out stays in use, whatever DialogPrefab the new line names.
  if (!_dialog) _dialog = Pool->GetObjectForType<Dialog>(dialog.DialogPrefab, DialogParent);
  if (!_dialog) {
    LogHelper::LogWarning(fmt::format("DialogId: {}. Dialog pooled is null", dialog.DialogId));
    return false;
  }
  // The pool keeps its place on the screen, which under a notch is not its place in the safe area.
  _dialog->GetNode()->SetAnchoredPosition(Vec2(0));
  const Ref<DialogCharacter> speaker = PlaceOf(dialog.Side);
  _dialog->Setup(std::move(continueAction), std::move(skipAction));
  _dialog->ShowDialog(speaker ? speaker->NodeName() : "", dialog.TextKey, dialog.Side, dialog.ContinueDelay,
                      std::move(callback));
  return true;
}

void SceneDialogManager::HideDialog(Action callback) {
  if (!_dialog) {
    LogHelper::LogWarning("Hiding dialog. Dialog not instantiated");
    return Call(callback);
  }
  _dialog->HideDialog(Guard([this, callback] {
    Pool->PoolObject(std::exchange(_dialog, nullptr));
    Call(callback);
  }));
}

void SceneDialogManager::Skip() {
  _skipped = true;
  SendCharactersOff();
  HideDialog({});
}

void SceneDialogManager::Kill() {
  ClearStage();
  HideLayer();
}

void SceneDialogManager::ClearStage() {
  for (const DialogSide side : SIDES) {
    // An unfinished exit would otherwise arrive later and pool whoever holds the place by then.
    if (PlaceOf(side)) PlaceOf(side)->Kill();
    Pool->PoolObject(std::exchange(PlaceOf(side), nullptr));
  }
  // Resets the box before it is pooled; with _inScreen still set it would not slide in when next
  // used.
  if (_dialog) _dialog->Dismiss();
  Pool->PoolObject(std::exchange(_dialog, nullptr));
}

}  // namespace Zund

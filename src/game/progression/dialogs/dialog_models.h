#pragma once

#include "game/game.h"

namespace Zund {

enum class DialogAction { Enter, Exit, Repose, Line };
// The value mirrors what stands there. Tables give a side by name or by number.
enum class DialogSide { Left = -1, Right = 1 };
enum class DialogStyle { Slide };

// One step of a story dialog.
struct DialogModel {
  static constexpr const char* TABLE = "dialogs";
  static void Describe(Fields<DialogModel>& fields);

  int DialogId = 0;
  DialogAction Action = DialogAction::Enter;
  DialogSide Side{};
  DialogStyle Style = DialogStyle::Slide;
  // Its template, whose name is also the key of the speaker's name.
  std::string Character;
  // A state of the character's animator or, without one, a sprite of the atlas "DialogCharacters".
  std::string Pose;
  // For a line: the speech box's template, the text, and the seconds until its buttons appear.
  std::string DialogPrefab;
  std::string TextKey;
  float ContinueDelay = 0;
};

// Steps that are played from start to end.
struct DialogSegmentModel {
  static constexpr const char* TABLE = "dialog_segments";
  static void Describe(Fields<DialogSegmentModel>& fields);

  int SegmentId = 0;
  std::vector<int> Dialogs;
  // Dims the screen behind it.
  bool Overlay = false;
};

}  // namespace Zund

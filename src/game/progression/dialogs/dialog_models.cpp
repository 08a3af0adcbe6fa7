/*
 * Maps rows of the two dialog tables onto their structs, with a codec of its own for the side of a
 * step.
 */
#include "game/progression/dialogs/dialog_models.h"

// Only members with values from 0 up have names that the general codec can see.
template <>
struct Engine::Codec<Zund::DialogSide> {
  // Names must match exactly; other input is read as a number, so -1 gives Left. The cast checks
  // no range: 0 gives a side that is neither, which SceneDialogManager::PlaceOf counts as right.
  static void Read(const Value& value, Zund::DialogSide& target, Reader& reader) {
    if (value.ToText() == "Left") {
      target = Zund::DialogSide::Left;
      return;
    }
    if (value.ToText() == "Right") {
      target = Zund::DialogSide::Right;
      return;
    }
    int number = 0;
    Codec<int>::Read(value, number, reader);
    target = static_cast<Zund::DialogSide>(number);
  }
  static Value Write(Zund::DialogSide source, Writer&) { return static_cast<int>(source); }
};

namespace Zund {

void DialogModel::Describe(Fields<DialogModel>& fields) {
  // Side{} is 0, neither Left nor Right, so a row has to name one.
  fields.Required("DialogId", &DialogModel::DialogId)
      .Optional("Action", &DialogModel::Action)
      .Required("Side", &DialogModel::Side)
      .Optional("Style", &DialogModel::Style)
      .Optional("Character", &DialogModel::Character)
      .RefersTo("template")
      .Optional("Pose", &DialogModel::Pose)
      .Optional("DialogPrefab", &DialogModel::DialogPrefab)
      .RefersTo("template")
      .Optional("TextKey", &DialogModel::TextKey)
      .RefersTo("text")
      .Optional("ContinueDelay", &DialogModel::ContinueDelay);
}

void DialogSegmentModel::Describe(Fields<DialogSegmentModel>& fields) {
  // Without Dialogs, a segment ends as soon as it begins.
  fields.Required("SegmentId", &DialogSegmentModel::SegmentId)
      .Optional("Dialogs", &DialogSegmentModel::Dialogs)
      .Optional("Overlay", &DialogSegmentModel::Overlay);
}

}  // namespace Zund

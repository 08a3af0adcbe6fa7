// What the content check requires of the tables "dialogs" and "dialog_segments".

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "game/progression/dialogs/dialog_character.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {
namespace {

// Follows a segment as the stage would play it.
class Rehearsal {
 public:
  Rehearsal(Problems& problems, std::string place) : _problems(problems), _place(std::move(place)) {}

  // Follows one step and keeps track of who stands where, so steps must come in play order. An
  // Enter fills the side before the test for an empty one, so that test also catches an Enter
  // without a Character.
  void Play(const DialogModel& step) {
    if (step.Side != DialogSide::Left && step.Side != DialogSide::Right)
      return Report(step, "Side must be Left or Right");
    // Created empty for a side that has not been used; empty means free.
    std::string& standing = _standing[step.Side];
    if (step.Action == DialogAction::Enter) {
      // The newcomer is noted even so, and the steps after it are checked against it.
      if (!standing.empty()) Report(step, "that side is taken");
      standing = step.Character;
    }
    if (standing.empty()) return Report(step, "nobody stands on that side");

    if (step.Action == DialogAction::Enter) _problems.RequireName(_place, "text", standing);
    if (step.Action == DialogAction::Enter || step.Action == DialogAction::Repose) CheckPose(step, standing);
    if (step.Action == DialogAction::Line) CheckLine(step);
    if (step.Action == DialogAction::Exit) standing.clear();
  }

 private:
  void CheckPose(const DialogModel& step, const std::string& name) {
    _problems.Attempt(_place, [&] {
      const Ref<Node> node = Assets::Require<Template>(name)->InstantiateInactive();
      // Before the checks, so that no return below leaves the instance behind.
      node->Destroy();
      const Ref<DialogCharacter> character = node->Get<DialogCharacter>();
      if (!character) return Report(step, name + " has no DialogCharacter");
      // Without an animator a pose is a sprite: "happy" is looked up as "DialogCharacters/happy".
      if (!character->SkeletalGraphic)
        return _problems.RequireName(_place, "sprite",
                                     fmt::format("{}/{}", DialogCharacter::POSE_ATLAS, step.Pose));
      if (!character->SkeletalGraphic->HasState(step.Pose)) Report(step, name + " has no such Pose");
    });
  }

  void CheckLine(const DialogModel& step) {
    if (step.DialogPrefab.empty() || step.TextKey.empty())
      Report(step, "a line needs a DialogPrefab and a TextKey");
    if (step.ContinueDelay < 0) Report(step, "with a negative ContinueDelay the player can never go on");
    if (step.DialogId <= std::exchange(_lastLine, step.DialogId))
      Report(step, "the ids of lines must ascend");
  }

  void Report(const DialogModel& step, std::string_view message) {
    _problems.Add(fmt::format("{}, step {}", _place, step.DialogId), message);
  }

  Problems& _problems;
  std::string _place;
  std::map<DialogSide, std::string> _standing;
  int _lastLine = 0;
};

}  // namespace

// Answers for the reference that DialogTransaction makes with its SegmentId. Ids are compared as
// text, since the name arrives as a string.
static bool IsDialogSegment(const std::string& id) {
  const Value table = Content::ReadJson(TitleTables::PathOf(DialogSegmentModel::TABLE));
  return std::ranges::any_of(table.AsList(),
                             [&](const Value& row) { return row["SegmentId"].ToText() == id; });
}
REGISTER_NAME_KIND("dialog segment", IsDialogSegment);

static void CheckDialogs(Problems& problems) {
  std::map<int, DialogModel> steps;
  for (const auto& step : TitleTables::Read<std::vector<DialogModel>>(problems, DialogModel::TABLE)) {
    // emplace keeps the first row of a repeated id, and the rehearsals below use that one.
    if (steps.emplace(step.DialogId, step).second) continue;
    problems.Add(TitleTables::PathOf(DialogModel::TABLE),
                 fmt::format("DialogId {} is used twice", step.DialogId));
  }

  std::set<int> ids;
  for (const auto& segment :
       TitleTables::Read<std::vector<DialogSegmentModel>>(problems, DialogSegmentModel::TABLE)) {
    const std::string place =
        fmt::format("{}: segment {}", TitleTables::PathOf(DialogSegmentModel::TABLE), segment.SegmentId);
    if (!ids.insert(segment.SegmentId).second) problems.Add(place, "its SegmentId is used twice");
    // A new one for each segment, as StartSegment clears the stage too.
    Rehearsal rehearsal(problems, place);
    for (const int id : segment.Dialogs) {
      if (steps.contains(id)) {
        rehearsal.Play(steps.at(id));
      } else {
        problems.Add(place, fmt::format("there is no step {}", id));
      }
    }
  }
}
REGISTER_CONTENT_CHECK(CheckDialogs);

}  // namespace Zund

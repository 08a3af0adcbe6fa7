// The commands that play the game by hand. Points are pixels from the top left, as in a screenshot.

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/event_system.h"
#include "tools/driver/screen_view.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

constexpr int FIRST_FINGER = 1;
constexpr double SETTLING_SECONDS = 1.5;
constexpr float STILL_PIXELS = 1.5f;
constexpr double DRAG_SECONDS = 0.4;
constexpr double PINCH_SECONDS = 0.3;
constexpr float PINCH_SPAN = 0.3f;  // Of the screen's width.

struct Stroke {
  Vec2 From, To;
};

Vec2 PointAt(const Arguments& arguments, int index) {
  // Scripts count y from the top and the game from the bottom: on a screen 960 high, 100 becomes
  // 860.
  return {arguments.Number(index), Screen::Size().y - arguments.Number(index + 1)};
}

// One finger for each stroke.
void Play(Session& session, const std::vector<Stroke>& strokes, double seconds) {
  // All fingers change within the same frame, as the step comes only after the last of them was
  // fed.
  const auto feed = [&](void (*change)(int, Vec2), float progress) {
    for (int i = 0; i < Count(strokes); ++i)
      change(FIRST_FINGER + i, Lerp(strokes[i].From, strokes[i].To, progress));
    session.Step();
  };
  // With 0 seconds there are no move frames, so a tap is one frame down and one frame up, and the
  // division by `frames` below is never reached.
  const int frames = static_cast<int>(std::ceil(seconds / FRAME_SECONDS));
  feed(Input::FeedTouchDown, 0);
  for (int frame = 1; frame <= frames; ++frame)
    feed(Input::FeedTouchMove, static_cast<float>(frame) / static_cast<float>(frames));
  feed(Input::FeedTouchUp, 1);
}

// Like a player, it gives a target that is still sliding or popping in a moment to come to rest, or that has
// just come up where the last tap landed a moment to be seen.
void LetSettle(Session& session, const std::string& path) {
  std::optional<Vec2> before;
  // The result is dropped on purpose: running out of time is no failure here, as the caller then
  // looks again and throws with the exact reason.
  session.WaitUntil(
      [&] {
        // A new view for each test, since the frame in between may have moved, hidden or destroyed
        // nodes.
        const ScreenView view;
        const std::vector<Ref<Node>> found = view.FindAll(path);
        const std::optional<Vec2> now =
            found.size() == 1 && IsEnabled(found[0]) ? view.TouchPointOf(found[0]) : std::nullopt;
        // Takes two tests in a row with a touch point less than 1.5 pixels apart; a target that
        // slides 4 pixels a frame is not still. A missing, ambiguous, disabled or covered target
        // clears `before`, so the count starts over.
        const bool isStill = now && before && glm::distance(*now, *before) < STILL_PIXELS;
        before = now;
        return isStill && !EventSystem::RefusesPressAt(*now);
      },
      SETTLING_SECONDS);
}

Vec2 ReachablePoint(const ScreenView& view, const Ref<Node>& node) {
  if (const std::optional<Vec2> point = view.TouchPointOf(node)) return *point;
  // Reached only when no tried point lands on the node. What lies over its middle is named as the
  // cover.
  const Ref<Node> cover = EventSystem::TopHit(view.CentreOf(node));
  throw ScriptError(node->Path() + (cover ? " is covered by " + cover->Path() : " catches no touches"));
}

Vec2 TapPoint(Session& session, const std::string& path) {
  // Settling comes first because it steps the game, and the view must be made after the last step.
  // A disabled target uses up the whole settling time before it is reported.
  LetSettle(session, path);
  const ScreenView view;
  const Ref<Node> node = view.Find(path);
  const Vec2 point = ReachablePoint(view, node);
  if (!IsEnabled(node)) throw ScriptError(node->Path() + " is disabled");
  return point;
}

Vec2 TapPoint(Session& session, const Arguments& arguments) {
  // Two words are read as X and Y, anything else as a path.
  return arguments.Count() == 2 ? PointAt(arguments, 0) : TapPoint(session, arguments.Word(0));
}

void Tap(Session& session, const Arguments& arguments) {
  // Launches the game if it is not running, so that there is a screen to look at.
  session.Step();
  const Vec2 point = TapPoint(session, arguments);
  Play(session, {{point, point}}, 0);
}

void TapTwice(Session& session, const Arguments& arguments) {
  session.Step();
  const Vec2 point = TapPoint(session, arguments);
  // The second tap reuses the point without looking again, so it may land on whatever the first
  // one brought up.
  for (int tap = 0; tap < 2; ++tap) Play(session, {{point, point}}, 0);
}

void TapBoth(Session& session, const Arguments& arguments) {
  session.Step();
  const bool byPath = arguments.Count() == 2;
  // The first point is kept while the second target settles, which can step the game further.
  const Vec2 first = byPath ? TapPoint(session, arguments.Word(0)) : PointAt(arguments, 0);
  const Vec2 second = byPath ? TapPoint(session, arguments.Word(1)) : PointAt(arguments, 2);
  Play(session, {{first, first}, {second, second}}, 0);
}

// A finger that does not wait for the target to come to rest, nor for a tutorial's shield over it to go. It
// may stay down a while, as a finger's does, whatever comes and goes under it meanwhile.
void TapUnder(Session& session, const Arguments& arguments) {
  session.Step();
  const ScreenView view;
  // Takes the middle without asking what a touch there would reach or whether the target is
  // enabled; it only has to be visible.
  const Vec2 point = view.CentreOf(view.Find(arguments.Word(0)));
  Play(session, {{point, point}}, arguments.NumberOr(1, 0));
}

void TapThrough(Session& session, const Arguments& arguments) {
  constexpr int MOST_TAPS = 60;
  constexpr double SECONDS_BETWEEN_TAPS = 0.5;
  const auto isShown = [&] { return !ScreenView().FindAll(arguments.Word(0)).empty(); };
  LetSettle(session, arguments.Word(0));
  const ScreenView view;
  // The point is fixed once, and later taps land there even if the target moves.
  const Vec2 point = view.CentreOf(view.Find(arguments.Word(0)));
  for (int taps = 0; isShown(); ++taps) {
    if (taps == MOST_TAPS) throw ScriptError(arguments.Word(0) + " does not go away");
    Play(session, {{point, point}}, 0);
    // Ends early once the target is gone. With 60 taps at most half a second apart, a target that
    // stays fails after some 30 seconds of play.
    session.WaitUntil([&] { return !isShown(); }, SECONDS_BETWEEN_TAPS);
  }
}

void Drag(Session& session, const Arguments& arguments) {
  session.Step();
  // A number in first place means points, with the duration as the fifth word; otherwise two
  // paths, with the duration as the third.
  if (arguments.IsNumber(0)) {
    return Play(session, {{PointAt(arguments, 0), PointAt(arguments, 2)}},
                arguments.NumberOr(4, DRAG_SECONDS));
  }
  LetSettle(session, arguments.Word(0));
  const ScreenView view;
  // Only the start has to be reachable. The end is just where the finger lifts, so it may be
  // covered.
  const Stroke stroke{ReachablePoint(view, view.Find(arguments.Word(0))),
                      view.CentreOf(view.Find(arguments.Word(1)))};
  Play(session, {stroke}, arguments.NumberOr(2, DRAG_SECONDS));
}

void Pinch(Session& session, const Arguments& arguments) {
  session.Step();
  const auto factor = static_cast<float>(arguments.Number(0));
  if (factor <= 0) throw ScriptError("The factor must be above 0");
  const Vec2 centre = arguments.Count() > 1 ? PointAt(arguments, 1) : Screen::Size() / 2.0f;
  // One finger rests on the centre and the other moves sideways. On a width of 540 they start 162
  // pixels apart, and a factor of 0.5 brings them to 81.
  const Vec2 span(Screen::Size().x * PINCH_SPAN, 0);
  Play(session, {{centre, centre}, {centre + span, centre + span * factor}}, PINCH_SECONDS);
}

void Back(Session& session, const Arguments&) {
  session.Step();
  Input::FeedBack();
  session.Step();
}

void Type(Session& session, const Arguments& arguments) {
  session.Step();
  // The newline is the press of enter. Rest joins the words with single blanks, so a wider gap
  // survives only inside double quotes.
  Input::FeedText(arguments.Rest(0) + "\n");
  session.Step();
}

}  // namespace

REGISTER_SCRIPT_COMMAND("tap", "PATH | X Y: fails if the target stays hidden, covered or disabled", Tap);
REGISTER_SCRIPT_COMMAND("tap twice", "PATH | X Y: a double tap, the second wherever it then lands", TapTwice);
REGISTER_SCRIPT_COMMAND("tap both", "PATH PATH | X1 Y1 X2 Y2: two fingers at the same moment", TapBoth);
REGISTER_SCRIPT_COMMAND(
    "tap under",
    "PATH [SECONDS]: taps its middle at once, also where something is over it, the finger "
    "down that long",
    TapUnder);
REGISTER_SCRIPT_COMMAND("tap through", "PATH: taps its middle again and again until it is gone", TapThrough);
REGISTER_SCRIPT_COMMAND("drag", "PATH PATH [SECONDS] | X1 Y1 X2 Y2 [SECONDS]: pixels count from the top left",
                        Drag);
REGISTER_SCRIPT_COMMAND("pinch", "FACTOR [X Y]: above 1 spreads two fingers", Pinch);
REGISTER_SCRIPT_COMMAND("back", ": presses the back key", Back);
REGISTER_SCRIPT_COMMAND("type", "TEXT: types into the tapped text input, then presses enter", Type);

}  // namespace Tools

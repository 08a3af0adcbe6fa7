/*
 * Taps for a player who wants to get on: where a tutorial's hand points, or on the first of
 * several paths that can be reached. Paths are resolved to points through a ScreenView, and the
 * taps go through the session's own "tap" command. The two script commands at the end wrap this
 * for scripts.
 */
#include "tools/driver/eager_player.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "tools/driver/screen_view.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

constexpr double SECONDS_FOR_A_HAND = 30;

// Gives the first enabled node on the path that has a touch point. Several nodes may share a path,
// so one that is disabled or out of reach does not end the search.
std::optional<Vec2> PointOf(const ScreenView& view, const std::string& path) {
  if (path == TUTORIAL_HAND) return Fingertip(view);
  for (const Ref<Node>& node : view.FindAll(path)) {
    if (!IsEnabled(node)) continue;
    if (const std::optional<Vec2> point = view.TouchPointOf(node)) return point;
  }
  return std::nullopt;
}

void TapAt(Session& session, Vec2 point) {
  // The tap command counts y from the opposite edge: on a screen 960 high, a point at y 900 is
  // tapped at 60.
  session.Run(fmt::format("tap {} {}", point.x, Screen::Size().y - point.y));
}

void TapHand(Session& session, const Arguments&) {
  if (!session.WaitUntil([] { return Fingertip(ScreenView()).has_value(); }, SECONDS_FOR_A_HAND))
    throw ScriptError("No tutorial is pointing at anything");
  TapAt(session, *Fingertip(ScreenView()));
}

void TapUntil(Session& session, const Arguments& arguments) {
  std::vector<std::string> paths;
  for (int i = 2; i < arguments.Count(); ++i) paths.push_back(arguments.Word(i));
  // Comes before the first look at the clock and the screen, so that the game has run a step by
  // then.
  session.Step();
  const double deadline = Time::Real() + arguments.Number(1);
  // The goal is looked for before the deadline, so one that appears during the last wait still
  // counts.
  while (ScreenView().FindAll(arguments.Word(0)).empty()) {
    if (Time::Real() > deadline) throw ScriptError(arguments.Word(0) + " did not become visible");
    TapFirstOf(session, paths);
    session.Wait(SECONDS_BETWEEN_TAPS);
  }
}

}  // namespace

std::optional<Vec2> Fingertip(const ScreenView& view) {
  const std::vector<Ref<Node>> wrists = view.FindAll("TutorialPanels/Wrist");
  if (wrists.empty()) return std::nullopt;
  // The hand's position is read from the wrist's parent, not from the wrist.
  return LocalToScreen(*wrists.front()->Parent());
}

void TapFirstOf(Session& session, const std::vector<std::string>& paths) {
  // A session that has not been launched has no screen to look at yet; a step gives it one.
  if (!session.IsLaunched()) session.Step();
  const ScreenView view;
  for (const std::string& path : paths) {
    if (const std::optional<Vec2> point = PointOf(view, path)) return TapAt(session, *point);
  }
}

REGISTER_SCRIPT_COMMAND("tap hand", ": waits for a tutorial's hand, and taps where it points", TapHand);
REGISTER_SCRIPT_COMMAND(
    "tap until",
    "GOAL SECONDS PATH...: keeps tapping the first path (or hand) in reach until GOAL is visible", TapUntil);

}  // namespace Tools

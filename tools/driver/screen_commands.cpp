// The commands that look at the screen.

#include <fmt/format.h>

#include "engine/render/screen_picture.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tools/driver/screen_view.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

// How long the until commands wait when the script gives no time, and how long remember waits for
// its label.
constexpr double PATIENCE_SECONDS = 15;

// Gives what is wrong with the screen; nothing when it is as expected.
using Check = std::string (*)(const ScreenView& view, const Arguments& arguments);

// Like every check here it gives an empty text for success, so that others can pass its message on
// as their own.
std::string Visible(const ScreenView& view, const Arguments& arguments) {
  return view.FindAll(arguments.Word(0)).empty() ? arguments.Word(0) + " is not visible" : "";
}

std::string Gone(const ScreenView& view, const Arguments& arguments) {
  const std::vector<Ref<Node>> found = view.FindAll(arguments.Word(0));
  return found.empty() ? "" : found.front()->Path() + " is still visible";
}

// The wanted state is a template argument so that both forms fit the plain function pointer Check.
// A node that is not visible fails either form, so "expect disabled" does not pass for a button
// that is absent.
template <bool ENABLED>
std::string Enabled(const ScreenView& view, const Arguments& arguments) {
  if (view.FindAll(arguments.Word(0)).empty()) return Visible(view, arguments);
  const Ref<Node> node = view.Find(arguments.Word(0));
  return IsEnabled(node) == ENABLED ? "" : node->Path() + (ENABLED ? " is disabled" : " is enabled");
}

// Visible, enabled, not covered and not just come up under the last tap, so that a tap would reach it.
std::string Tappable(const ScreenView& view, const Arguments& arguments) {
  // Visibility and the enabled state are settled first, so what follows deals only with whether a
  // touch gets through.
  if (std::string problem = Enabled<true>(view, arguments); !problem.empty()) return problem;
  const Ref<Node> node = view.Find(arguments.Word(0));
  if (const std::optional<Vec2> point = view.TouchPointOf(node)) {
    return EventSystem::RefusesPressAt(*point) ? node->Path() + " has just come up where the last tap landed"
                                               : "";
  }
  // No point of the node takes a touch, so what lies on top at its centre is named as the cover;
  // if nothing is hit there, the node itself catches none.
  const Ref<Node> cover = EventSystem::TopHit(view.CentreOf(node));
  return node->Path() + (cover ? " is covered by " + cover->Path() : " catches no touches");
}

// Any visible label at or below the node may show the text, with or without its tags.
std::string ShowsText(const ScreenView& view, const Arguments& arguments) {
  if (view.FindAll(arguments.Word(0)).empty()) return Visible(view, arguments);
  const Ref<Node> node = view.Find(arguments.Word(0));
  const std::string wanted = arguments.Rest(1);
  std::vector<std::string> shown;
  for (const Ref<Label>& label : node->GetAllInChildren<Label>()) {
    if (!view.IsVisible(label->GetNode())) continue;
    // Line breaks count as spaces and the ends are trimmed, so a label of "Play", a break and
    // "now" matches "Play now". The labels passed over on the way are kept for the message.
    shown.push_back(Text::Trim(Text::Replace(label->PlainText(), "\n", " ")));
    if (shown.back() == wanted || label->GetText() == wanted) return "";
  }
  return fmt::format(R"({} shows "{}", not "{}")", node->Path(), Text::Join(shown, "\", \""), wanted);
}

// Carries out the until and expect commands alike: the check is tried at once, and only a time
// above 0 lets the game play on until it holds. With no game launched, one step is played first.
void Await(Session& session, const Arguments& arguments, Check check, double seconds) {
  if (!session.IsLaunched()) session.Step();
  // A new ScreenView is made for each try, so that the check judges the screen as it is then.
  const auto holds = [&] { return check(ScreenView(), arguments).empty(); };
  if (holds() || (seconds > 0 && session.WaitUntil(holds, seconds))) return;
  // The check is run once more, this time for its message, which becomes the error of the script.
  throw ScriptError(check(ScreenView(), arguments));
}

// Reads the label on the node itself, with its tags, where ShowsText also searches the nodes
// below.
std::string LabelText(const std::string& path) {
  const Ref<Node> node = ScreenView().Find(path);
  const Ref<Label> label = node->Get<Label>();
  if (!label) throw ScriptError(node->Path() + " is not a label");
  return label->GetText();
}

void Remember(Session& session, const Arguments& arguments) {
  Await(session, arguments, Visible, PATIENCE_SECONDS);
  // The key holds the path as the script wrote it, so a later comparison must spell the path in
  // the same way.
  session.Memory["text of " + arguments.Word(0)] = LabelText(arguments.Word(0));
}

void CompareWithRemembered(Session& session, const Arguments& arguments, bool changed) {
  const std::string key = "text of " + arguments.Word(0);
  if (!session.Memory.contains(key)) throw ScriptError(arguments.Word(0) + " has not been remembered");
  // The old text must be read before Remember, which writes the new one under the same key.
  const std::string before = session.Memory[key].ToText();
  // The new text replaces the old whether or not the comparison then succeeds. After "50" is noted
  // and "45" is shown, "expect changed" passes, and the next comparison is with "45".
  Remember(session, arguments);
  const std::string now = session.Memory[key].ToText();
  // The inner test says whether the text changed, and the outer one whether that differs from what
  // was wanted, so one line serves both commands.
  if ((now != before) != changed)
    throw ScriptError(fmt::format(R"({} showed "{}" and now shows "{}")", arguments.Word(0), before, now));
}

void ExpectChanged(Session& session, const Arguments& arguments) {
  CompareWithRemembered(session, arguments, true);
}
void ExpectUnchanged(Session& session, const Arguments& arguments) {
  CompareWithRemembered(session, arguments, false);
}

void UntilVisible(Session& session, const Arguments& arguments) {
  Await(session, arguments, Visible, arguments.NumberOr(1, PATIENCE_SECONDS));
}
void UntilGone(Session& session, const Arguments& arguments) {
  Await(session, arguments, Gone, arguments.NumberOr(1, PATIENCE_SECONDS));
}
void UntilEnabled(Session& session, const Arguments& arguments) {
  Await(session, arguments, Enabled<true>, arguments.NumberOr(1, PATIENCE_SECONDS));
}
void UntilTappable(Session& session, const Arguments& arguments) {
  Await(session, arguments, Tappable, arguments.NumberOr(1, PATIENCE_SECONDS));
}
// Takes no time from the script, since all that follows the path is the text to look for.
void UntilText(Session& session, const Arguments& arguments) {
  Await(session, arguments, ShowsText, PATIENCE_SECONDS);
}
// The expect commands pass 0 seconds, so they judge the screen at once and do not wait for it to
// change.
void ExpectVisible(Session& session, const Arguments& arguments) { Await(session, arguments, Visible, 0); }
void ExpectGone(Session& session, const Arguments& arguments) { Await(session, arguments, Gone, 0); }
void ExpectEnabled(Session& session, const Arguments& arguments) {
  Await(session, arguments, Enabled<true>, 0);
}
void ExpectDisabled(Session& session, const Arguments& arguments) {
  Await(session, arguments, Enabled<false>, 0);
}
void ExpectText(Session& session, const Arguments& arguments) { Await(session, arguments, ShowsText, 0); }

void Shot(Session& session, const Arguments& arguments) {
  // One step is played before the picture is taken, so a shot also moves the game on.
  session.Step();
  TakeScreenshot().SavePng(session.Options.ShotsFolder / arguments.Word(0));
}

std::string Describe(const ScreenView& view, const Ref<Node>& node) {
  // Screen heights count from the bottom, while the printed position counts from the top: on a
  // screen 1920 high, a rect whose upper edge is at 1800 is printed with y = 120.
  const Rect rect = ScreenRectOf(*node);
  std::string line = fmt::format("{} ({:.0f},{:.0f} {:.0f}x{:.0f})", node->Name(), rect.Min.x,
                                 Screen::Size().y - rect.Max.y, rect.Width(), rect.Height());
  if (const Ref<Label> label = node->Get<Label>())
    line += fmt::format(" \"{}\"", Text::Replace(label->GetText(), "\n", "\\n"));
  if (const Ref<Image> image = node->Get<Image>(); image && image->GetSprite())
    line += " " + image->GetSprite()->Key();
  // Only a node that is its own click target gets a mark, so a label inside a button has none.
  // Covered is tested before disabled, so a button that is both is printed as covered.
  if (EventSystem::ClickTarget(node) != node) return line;
  return line + (!view.TouchPointOf(node) ? " [covered]" : IsEnabled(node) ? " [tap]" : " [disabled]");
}

void PrintBranch(const ScreenView& view, const Ref<Node>& node, int depth) {
  // A node that is not visible ends the branch here, and nothing below it is looked at.
  if (!view.IsVisible(node)) return;
  fmt::print("{:{}}{}\n", "", 2 * depth, Describe(view, node));
  for (const Ref<Node>& child : node->Children()) PrintBranch(view, child, depth + 1);
}

void Tree(Session& session, const Arguments& arguments) {
  if (!session.IsLaunched()) session.Step();
  // One view serves the whole print, as no step is played while the tree is walked.
  const ScreenView view;
  if (arguments.Count() > 0) return PrintBranch(view, view.Find(arguments.Word(0)), 0);
  // Without a path, the tree of every root canvas of the screen is printed, one after another.
  for (const Ref<Canvas>& root : Canvas::ScreenRoots()) PrintBranch(view, root->GetNode(), 0);
}

}  // namespace

REGISTER_SCRIPT_COMMAND("until visible",
                        "PATH [SECONDS]: PATH is a tail of a node's path; Card[1] is the second Card",
                        UntilVisible);
REGISTER_SCRIPT_COMMAND("until gone", "PATH [SECONDS]: waits until no such node is visible", UntilGone);
REGISTER_SCRIPT_COMMAND("until enabled", "PATH [SECONDS]: waits until its button accepts taps", UntilEnabled);
REGISTER_SCRIPT_COMMAND("until tappable", "PATH [SECONDS]: waits until a tap would reach its enabled button",
                        UntilTappable);
REGISTER_SCRIPT_COMMAND("until text", "PATH TEXT: waits until a label at or below it shows the text",
                        UntilText);
REGISTER_SCRIPT_COMMAND("expect visible", "PATH: something at or below it is on the screen", ExpectVisible);
REGISTER_SCRIPT_COMMAND("expect gone", "PATH: no such node is visible", ExpectGone);
REGISTER_SCRIPT_COMMAND("expect enabled", "PATH: its button accepts taps", ExpectEnabled);
REGISTER_SCRIPT_COMMAND("expect disabled", "PATH: its button ignores taps", ExpectDisabled);
REGISTER_SCRIPT_COMMAND("expect text", "PATH TEXT: a label at or below it shows the text", ExpectText);
REGISTER_SCRIPT_COMMAND("remember", "PATH: notes a label's text, for a figure that depends on the balance",
                        Remember);
REGISTER_SCRIPT_COMMAND("expect changed", "PATH: its text is not the one noted, and is noted instead",
                        ExpectChanged);
REGISTER_SCRIPT_COMMAND("expect unchanged", "PATH: its text is the one noted", ExpectUnchanged);
REGISTER_SCRIPT_COMMAND("shot", "FILE: saves a picture of the screen", Shot);
REGISTER_SCRIPT_COMMAND("tree", "[PATH]: prints what is visible, with rects, texts and what can be tapped",
                        Tree);

}  // namespace Tools

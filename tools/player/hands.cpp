/*
 * Turns the test player's intentions into touches and reads the results off the screen. Searches
 * share a view of the interface that is made on demand and lasts until the next Step. Gestures and
 * waits all advance the game through Step, which drops that view and launches the session if it is
 * not running. A node found earlier may therefore have gone or been covered, which is why Tap
 * checks it again.
 */
#include "tools/player/hands.h"

#include <set>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Tools {
namespace {

constexpr int FINGER = 1;
constexpr double WAITING_FRAME_SECONDS = 0.1;
constexpr double IDLE_FRAME_SECONDS = 0.5;
constexpr int DRAG_FRAMES = 4;
constexpr int HALT_FRAMES = 3;
// Of a list's height.
constexpr float SCROLL_STEP = 0.45f;
constexpr float LEAST_SCROLL_PIXELS = 8;
constexpr int MOST_SCROLLS = 30;

// After "T" come "aa", "bb" and so on.
int ThousandsOf(std::string_view suffix) {
  constexpr std::string_view SHORT_SUFFIXES = "kMBT";
  // "aa" gives 4 + 1 + 0 = 5 and "bb" gives 6, following "T" at 4.
  if (suffix.size() == 2 && suffix[0] == suffix[1]) return Count(SHORT_SUFFIXES) + 1 + (suffix[0] - 'a');
  const size_t place = suffix.size() == 1 ? SHORT_SUFFIXES.find(suffix) : std::string_view::npos;
  // An unknown word counts as no suffix, so the figure stays as written.
  return place == std::string_view::npos ? 0 : static_cast<int>(place) + 1;
}

}  // namespace

// Reads the first number in a text: "Cost 1,250.5k" loses its comma, giving 1250.5, and "k"
// multiplies it by 1000 to 1250500. Only the first word after the digits is tried as a suffix. A
// text without digits gives 0, which callers cannot tell from a real zero.
double FigureIn(std::string_view text) {
  const size_t start = text.find_first_of("0123456789");
  if (start == std::string_view::npos) return 0;
  const size_t end = std::min(text.find_first_not_of("0123456789.,", start), text.size());
  const double figure = Text::ToDouble(Text::Replace(text.substr(start, end - start), ",", "")).value_or(0);
  return figure * std::pow(1000, ThousandsOf(Text::Split(Text::Trim(text.substr(end)), ' ').front()));
}

const ScreenView& Hands::View() {
  // The first step launches the session, so that there is an interface to look at.
  if (!_session.IsLaunched()) Step(FRAME_SECONDS);
  return _view ? *_view : _view.emplace();
}

std::vector<Ref<Node>> Hands::All(const std::string& path) {
  const ScreenView& view = View();
  std::vector<Ref<Node>> tops;
  for (const Ref<Canvas>& root : Canvas::ScreenRoots()) tops.push_back(root->GetNode());
  return view.Match(path, tops);
}

std::vector<Ref<Node>> Hands::All(const Ref<Node>& within, const std::string& path) {
  return within ? View().Match(path, {within}) : std::vector<Ref<Node>>();
}

Ref<Node> Hands::Find(const std::string& path) {
  const std::vector<Ref<Node>> found = All(path);
  return found.empty() ? nullptr : found.front();
}

Ref<Node> Hands::Find(const Ref<Node>& within, const std::string& path) {
  const std::vector<Ref<Node>> found = All(within, path);
  return found.empty() ? nullptr : found.front();
}

Ref<Node> Hands::Tappable(const std::string& path) {
  return FirstWhere(All(path), [this](const Ref<Node>& node) { return CanTap(node); });
}

bool Hands::CanTap(const Ref<Node>& node) { return node && IsEnabled(node) && IsUncovered(node); }

bool Hands::IsUncovered(const Ref<Node>& node) {
  return node && View().IsVisible(node) && View().TouchPointOf(node);
}

Vec2 Hands::CentreOf(const Ref<Node>& node) { return View().CentreOf(node); }

std::string Hands::Text(const Ref<Node>& node) {
  if (!node) return "";
  for (const Ref<Label>& label : node->GetAllInChildren<Label>()) {
    if (View().IsVisible(label->GetNode())) return label->PlainText();
  }
  return "";
}

double Hands::Figure(const Ref<Node>& node) { return FigureIn(Text(node)); }

std::string Hands::Picture(const Ref<Node>& node) {
  const Ref<Image> image = node ? node->Get<Image>() : nullptr;
  return image && image->GetSprite() ? image->GetSprite()->Key() : "";
}

bool Hands::Tap(const Ref<Node>& node, double restSeconds) {
  if (!CanTap(node)) return false;
  TapAt(*View().TouchPointOf(node), restSeconds);
  return true;
}

bool Hands::Tap(const std::string& path) { return Tap(Tappable(path)); }

bool Hands::TapSoon(const std::string& path) {
  for (double waited = 0; waited < PATIENCE_SECONDS; waited += QUICK_SECONDS) {
    if (Tap(path)) return true;
    Wait(QUICK_SECONDS);
  }
  return false;
}

void Hands::TapAt(Vec2 point, double restSeconds) {
  // Press and release fall into separate frames, so the game gets to handle the one before the
  // other.
  Input::FeedTouchDown(FINGER, point);
  Step(FRAME_SECONDS);
  Input::FeedTouchUp(FINGER, point);
  Step(FRAME_SECONDS);
  Wait(restSeconds);
}

void Hands::Drag(Vec2 from, Vec2 to) {
  Input::FeedTouchDown(FINGER, from);
  Step(FRAME_SECONDS);
  for (int frame = 1; frame <= DRAG_FRAMES + HALT_FRAMES; ++frame) {
    // Covers the way in four equal parts, then holds still at the goal for three more frames, so
    // the finger has no speed when it lifts.
    Input::FeedTouchMove(FINGER, Lerp(from, to, std::min(1.0f, static_cast<float>(frame) / DRAG_FRAMES)));
    Step(WAITING_FRAME_SECONDS);
  }
  Input::FeedTouchUp(FINGER, to);
  Step(FRAME_SECONDS);
  Wait(QUICK_SECONDS);
}

void Hands::PressBack() {
  Input::FeedBack();
  Wait(REST_SECONDS);
}

void Hands::Browse(const std::string& list, const std::string& item,
                   const std::function<bool(const Ref<Node>&)>& visit) {
  // Winds the list back to its start, however far an earlier visit had scrolled it.
  for (int scrolls = 0; scrolls < MOST_SCROLLS && Scroll(list, -1);) ++scrolls;
  // Scrolling by less than half the height leaves many items in sight, and this keeps them from
  // being visited twice.
  std::set<const Node*> visited;
  bool atEnd = false;
  for (int scrolls = 0; scrolls < MOST_SCROLLS; ++scrolls) {
    for (const Ref<Node>& node : All(Find(list), item)) {
      // A visit may have closed the list or destroyed nodes that are still to come, so both are
      // checked before each item.
      const Ref<Node> frame = Find(list);
      if (!frame || !node) return;
      // The lower edge lies below the frame's. Such an item waits for the next scroll to bring it
      // fully into view, unless the end is reached and none will follow.
      const bool isCutOff = ScreenRectOf(*node).Min.y < ScreenRectOf(*frame).Min.y;
      if ((isCutOff && !atEnd) || !visited.insert(node.Get()).second) continue;
      if (!visit(node)) return;
    }
    if (atEnd || (!visited.empty() && !Find(Find(list), item))) return;
    // When the list no longer moves, one more pass takes the items that were put off as cut off.
    atEnd = !Scroll(list, 1);
  }
}

bool Hands::Scroll(const std::string& list, float direction) {
  const Ref<Node> frame = Find(list);
  const Ref<Node> content = Find(frame, "Content");
  if (!content) return false;
  const Rect window = ScreenRectOf(*frame), before = ScreenRectOf(*content);
  // How far the content reaches beyond the frame on the side to be revealed. With the frame's
  // lower edge at 100 and the content's at -300, 400 pixels are hidden below.
  const float hidden = direction > 0 ? window.Min.y - before.Min.y : before.Max.y - window.Max.y;
  if (hidden < LEAST_SCROLL_PIXELS) return false;
  // In a frame 1000 high this is 225 either way, so a forward scroll drags from 225 below the
  // centre to 225 above it.
  const Vec2 half(0, direction * window.Height() * SCROLL_STEP / 2);
  Drag(window.Center() - half, window.Center() + half);
  Wait(QUICK_SECONDS);
  // The content may have vanished during the drag. Moving by less than a pixel counts as not
  // scrolling, which ends the loops in Browse.
  return content && std::abs(ScreenRectOf(*content).Min.y - before.Min.y) >= 1;
}

void Hands::Wait(double seconds) {
  for (int frames = RoundToInt(seconds / WAITING_FRAME_SECONDS); frames > 0; --frames)
    Step(WAITING_FRAME_SECONDS);
}

bool Hands::Await(const std::string& path, double seconds) {
  // Looks before it waits, so something already there costs no time, and a limit of 0 still allows
  // one look.
  for (double waited = 0; !Find(path); waited += QUICK_SECONDS) {
    if (waited >= seconds) return false;
    Wait(QUICK_SECONDS);
  }
  return true;
}

void Hands::Idle(double seconds) {
  // Coarser frames than in Wait make long spells cheaper: 60 seconds take 120 steps instead of
  // 600.
  for (int frames = RoundToInt(seconds / IDLE_FRAME_SECONDS); frames > 0; --frames) Step(IDLE_FRAME_SECONDS);
}

double Hands::Now() const { return Time::UnixSecondsExact(); }

void Hands::Step(double seconds) {
  // Dropped before the game moves, so that no later search is answered from an earlier frame.
  _view.reset();
  if (!_session.IsLaunched()) _session.Launch();
  Application::Current().Step(seconds);
}

}  // namespace Tools

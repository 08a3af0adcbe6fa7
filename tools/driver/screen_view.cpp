/*
 * Works out once, in the constructor, which nodes are drawn on the screen canvases and where, then
 * answers path lookups and touch questions from that. The constructor fills _drawn, from which
 * IsVisible filters the nodes that FindAll, Match and Find gather by name, and from whose
 * rectangles CentreOf and TouchPointOf pick their points. The map is keyed by raw node pointers
 * and is not refreshed, so a view is good only until the session steps again. Touch tests, in
 * contrast, ask the EventSystem as it stands at the time of the call.
 */
#include "tools/driver/screen_view.h"

#include "engine/render/collider.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace Tools {
namespace {

constexpr float FAINTEST_VISIBLE = 0.02f;
constexpr float POINT_MARGIN = 0.5f;  // Lets a label without a size count.

Rect Union(const Rect& first, const Rect& second) {
  return {glm::min(first.Min, second.Min), glm::max(first.Max, second.Max)};
}

// A clear graphic that catches touches is a touch surface, which counts unless a group has faded it out.
bool CanBeSeen(const CanvasContents::Item& item) {
  if (item.Alpha >= FAINTEST_VISIBLE) return true;
  // The walk starts at the holder itself and tests each enabled group on its own. A touchable
  // graphic of alpha 0 under a group of alpha 1 counts as seen; under a group of alpha 0.01 it
  // does not.
  for (const Node* node = item.Holder; node; node = node->RawParent()) {
    const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
    if (group && group->IsEnabled() && group->Alpha() < FAINTEST_VISIBLE) return false;
  }
  return item.Touchable;
}

// Climbs from the node and matches the names from last to first; `names` must not be empty. For
// "Card/Buy", a Buy inside a Row inside a Card fails without gaps, since Row is not Card, and
// passes with them.
bool HasNames(const Node& node, const std::vector<std::string>& names, bool allowGaps) {
  if (node.Name() != names.back()) return false;
  auto name = names.rbegin();
  for (const Node* step = &node; step && name != names.rend(); step = step->RawParent()) {
    if (step->Name() == *name) {
      ++name;
    } else if (!allowGaps) {
      return false;
    }
  }
  return name == names.rend();
}

void Gather(const Ref<Node>& node, const std::vector<std::string>& names, bool allowGaps,
            std::vector<Ref<Node>>& found) {
  // An inactive node ends the walk together with everything below it. Parents come before their
  // children and siblings keep their order, which is the order that an index in a path counts in.
  if (!node->IsActiveSelf()) return;
  if (HasNames(*node, names, allowGaps)) found.push_back(node);
  for (const std::unique_ptr<Node>& child : node->RawChildren()) Gather(child.get(), names, allowGaps, found);
}

bool IsInterface(const Node& node) {
  const Ref<Canvas> root = Canvas::RootOf(node);
  return root && root->Mode() == CanvasMode::Screen;
}

// Serves nodes that no canvas has drawn. It aims at the bounds of a collider at or below the node
// when there is one, and at the node's own position otherwise.
Vec2 ProjectedCentreOf(const Ref<Node>& node) {
  const Ref<Camera> camera = FirstWhere(EnabledList<Camera>::All(), [&](const Ref<Camera>& each) {
    return each->TextureSize.x <= 0 && each->Sees(node->Layer());
  });
  if (!camera) throw ScriptError("No camera shows " + node->Path());
  const Ref<Collider> collider = node->GetInChildren<Collider>();
  return Vec2(camera->WorldToScreen(collider ? collider->WorldBounds().Center() : node->Position()));
}

// What the touch lands on must be part of the node, or of the button that the node is part of. A button
// inside the node counts only when the node has none of its own.
bool Reaches(Vec2 point, const Ref<Node>& node) {
  const Ref<Node> hit = EventSystem::TopHit(point);
  if (!hit) return false;
  const Ref<Node> wanted = EventSystem::ClickTarget(node);
  if (wanted && EventSystem::ClickTarget(hit) == wanted) return true;
  // Reached when the click targets differ or the node has none. A hit on a button inside a plain
  // panel counts for the panel, but a hit on a button nested in another button does not count for
  // the outer one, as there `wanted` is the node itself.
  return hit->IsInside(node) && wanted != node;
}

}  // namespace

ScreenView::ScreenView() {
  for (const Ref<Canvas>& root : Canvas::ScreenRoots()) {
    const CanvasContents contents(*root);
    for (const CanvasContents::Item& item : contents.Items()) {
      const std::vector<UiVertex> part = contents.VisiblePart(item, POINT_MARGIN);
      if (part.empty() || !CanBeSeen(item)) continue;
      // Starts from a real corner, because an empty rectangle at zero would stretch the result to
      // the origin. The test for an empty part above keeps front() valid.
      Rect rect{part.front().Position, part.front().Position};
      for (const UiVertex& corner : part) rect = Union(rect, {corner.Position, corner.Position});
      rect = {LocalToScreen(*root->GetNode(), rect.Min), LocalToScreen(*root->GetNode(), rect.Max)};
      // Every ancestor grows too, so a parent with no graphic of its own counts as drawn. Children
      // at x 0 to 10 and 20 to 30 give it 0 to 30.
      for (const Node* node = item.Holder; node; node = node->RawParent()) {
        Rect& drawn = _drawn.try_emplace(node, rect).first->second;
        drawn = Union(drawn, rect);
      }
    }
  }
}

bool ScreenView::IsVisible(const Ref<Node>& node) const {
  return node->IsActiveInHierarchy() && (_drawn.contains(node.Get()) || !IsInterface(*node));
}

std::optional<Rect> ScreenView::DrawnRect(const Ref<Node>& node) const {
  const auto found = _drawn.find(node.Get());
  return found == _drawn.end() ? std::nullopt : std::optional(found->second);
}

std::vector<Ref<Node>> ScreenView::FindAll(const std::string& path) const {
  std::vector<Ref<Node>> tops = Scenes::TopNodes();
  std::string rest = path;
  // Each round settles one index, counted from 0 among the visible matches. "Card[1]/Buy" matches
  // "Card", takes the second one, and goes on with "Buy" among its children.
  for (size_t open; (open = rest.find('[')) != std::string::npos;) {
    const size_t close = rest.find(']', open);
    const std::optional<int> index = Text::ToInt(rest.substr(open + 1, close - open - 1));
    if (close == std::string::npos || !index || *index < 0) throw ScriptError("Malformed path " + path);
    const std::vector<Ref<Node>> found = Match(rest.substr(0, open), tops);
    if (*index >= Count(found)) return {};
    if (close + 1 == rest.size()) return {found[*index]};
    tops = found[*index]->Children();
    // Skips the bracket and the slash after it. An index that ends the path has returned above, so
    // close + 2 is at most the length and substr cannot throw.
    rest = rest.substr(close + 2);
  }
  return Match(rest, tops);
}

std::vector<Ref<Node>> ScreenView::Match(const std::string& path, const std::vector<Ref<Node>>& tops) const {
  const std::vector<std::string> names = Text::Split(path, '/');
  std::vector<Ref<Node>> found;
  for (bool allowGaps : {false, true}) {
    for (const Ref<Node>& top : tops) Gather(top, names, allowGaps, found);
    // Noted before the hidden nodes are dropped. An exact path whose nodes are all hidden thus
    // gives an empty result instead of falling through to a looser match elsewhere.
    const bool isNamed = !found.empty();
    std::erase_if(found, [this](const Ref<Node>& node) { return !IsVisible(node); });
    if (isNamed) break;
  }
  return found;
}

Ref<Node> ScreenView::Find(const std::string& path) const {
  const std::vector<Ref<Node>> found = FindAll(path);
  if (found.empty()) throw ScriptError(path + " is not visible");
  if (found.size() == 1) return found.front();
  std::string message = path + " is ambiguous:";
  for (const Ref<Node>& node : found) message += "\n  " + node->Path();
  throw ScriptError(message);
}

Vec2 ScreenView::CentreOf(const Ref<Node>& node) const {
  const std::optional<Rect> drawn = DrawnRect(node);
  if (!drawn) return ProjectedCentreOf(node);
  // The node's own middle may be clipped away. A list from 0 to 2000 has its middle at 1000; if
  // only 0 to 900 is drawn, 450 is used instead.
  const Vec2 centre = ScreenRectOf(*node).Center();
  return drawn->Contains(centre) ? centre : drawn->Center();
}

std::optional<Vec2> ScreenView::TouchPointOf(const Ref<Node>& node) const {
  // Ordered from the middle outwards, so the most central free point of the grid wins. Over a
  // width of 100 the tries are 50, 30, 70, 10 and 90.
  constexpr float FRACTIONS[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  if (Reaches(CentreOf(node), node)) return CentreOf(node);
  const std::optional<Rect> drawn = DrawnRect(node);
  if (!drawn) return std::nullopt;
  for (float y : FRACTIONS) {
    for (float x : FRACTIONS) {
      if (Reaches(PointIn(*drawn, {x, y}), node)) return PointIn(*drawn, {x, y});
    }
  }
  return std::nullopt;
}

bool IsEnabled(const Ref<Node>& node) {
  Ref<Control> control = node->Get<Control>();
  if (control) return control->AcceptsInput();
  const Ref<Node> target = EventSystem::ClickTarget(node);
  // With no control on the node itself, the one that would take its click decides, and failing a
  // click target, a button below it. A node with no control at all counts as enabled.
  control = target ? target->Get<Control>() : Ref<Control>(node->GetInChildren<Button>());
  return !control || control->AcceptsInput();
}

}  // namespace Tools

/*
 * Collects screen rects that a moving control should keep off, and finds the shortest shift that
 * clears them. ControlRects gathers what takes clicks, and DrawnPieces what is drawn, each by
 * walking down the tree and dropping a branch once it is hidden. Both give pixels from
 * ScreenRectOf, so the subject, bounds and gap handed to ClearShift must be in pixels too when
 * used with them. ClearShift tries a finite set of shifts taken from the obstacles' edges.
 */
#include "engine/ui/clear_place.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace Engine {
namespace {

constexpr float FAINTEST_SEEN = 0.02f;

bool IsSeen(const Node& node) {
  const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
  // A group that lets touches through counts as unseen here, and its whole branch is skipped.
  // IsShown looks at opacity alone, since such a group may still draw.
  return !group || !group->IsEnabled() || (group->Alpha() >= FAINTEST_SEEN && group->BlocksTouches());
}

void Gather(Node* node, const Node* skipped, const Rect& screen, std::vector<Rect>& rects) {
  if (node == skipped || !node->IsActiveSelf() || !IsSeen(*node)) return;
  // Counts a node only when it is its own click target, not when the target is some other node.
  if (const Ref<Node> held(node); EventSystem::ClickTarget(held) == held) {
    const Rect rect = ScreenRectOf(*node);
    // A rect over the whole screen would leave no clear place. Only the rect is left out: the
    // children are still visited.
    const bool spansScreen = glm::all(glm::lessThanEqual(rect.Min, screen.Min)) &&
                             glm::all(glm::greaterThanEqual(rect.Max, screen.Max));
    if (rect.Width() > 0 && rect.Height() > 0 && !spansScreen) rects.push_back(rect);
  }
  for (const std::unique_ptr<Node>& child : node->RawChildren()) Gather(child.get(), skipped, screen, rects);
}

bool Draws(const Node& node) {
  const Ref<Graphic> graphic = node.Get<Graphic>();
  if (!graphic || !graphic->IsEnabled() || graphic->Alpha() < FAINTEST_SEEN) return false;
  const Ref<Label> label = node.Get<Label>();
  // A label without text draws nothing, so its rect is not counted.
  return !label || !label->GetText().empty();
}

bool IsShown(const Node& node) {
  const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
  return node.IsActiveSelf() && (!group || !group->IsEnabled() || group->Alpha() >= FAINTEST_SEEN);
}

void Include(std::optional<Rect>& rect, const Rect& more) {
  rect = rect ? Rect{glm::min(rect->Min, more.Min), glm::max(rect->Max, more.Max)} : more;
}

// What is drawn at and below the node, in one rect.
void GatherDrawn(const Node& node, std::optional<Rect>& rect) {
  if (!IsShown(node)) return;
  if (Draws(node)) Include(rect, ScreenRectOf(node));
  for (const std::unique_ptr<Node>& child : node.RawChildren()) GatherDrawn(*child, rect);
}

void GatherPieces(const Node& node, std::vector<Rect>& rects) {
  if (!IsShown(node)) return;
  if (Draws(node)) {
    std::optional<Rect> piece;
    GatherDrawn(node, piece);
    if (piece && piece->Width() > 0 && piece->Height() > 0) rects.push_back(*piece);
    // The piece already takes in all that is drawn below this node, so the walk stops here.
    return;
  }
  for (const std::unique_ptr<Node>& child : node.RawChildren()) GatherPieces(*child, rects);
}

bool IsClear(const Rect& subject, std::span<const Rect> obstacles) {
  return std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return subject.Overlaps(obstacle); });
}

}  // namespace

std::vector<Rect> ControlRects(const Node& root, const Node* skipped) {
  std::vector<Rect> rects;
  // The walk checks each node's own switch only, so the nodes above the root are checked here.
  if (!root.IsActiveInHierarchy()) return rects;
  const Rect screen{Vec2(0), Screen::Size()};
  for (const std::unique_ptr<Node>& child : root.RawChildren()) Gather(child.get(), skipped, screen, rects);
  return rects;
}

std::vector<Rect> DrawnPieces(const Node& root) {
  std::vector<Rect> rects;
  if (!root.IsActiveInHierarchy()) return rects;
  GatherPieces(root, rects);
  // A piece within another adds nothing to keep off.
  std::vector<Rect> outer;
  for (size_t i = 0; i < rects.size(); ++i) {
    const auto holds = [&](size_t j) {
      return j != i && glm::all(glm::lessThanEqual(rects[j].Min, rects[i].Min)) &&
             glm::all(glm::greaterThanEqual(rects[j].Max, rects[i].Max)) && (j < i || rects[j] != rects[i]);
    };
    bool held = false;
    for (size_t j = 0; j < rects.size() && !held; ++j) held = holds(j);
    if (!held) outer.push_back(rects[i]);
  }
  return outer;
}

std::optional<Vec2> ClearShift(const Rect& subject, std::span<const Rect> obstacles, const Rect& bounds,
                               float gap) {
  const ClearOf keep{subject, obstacles};
  return ClearShift(std::span(&keep, 1), bounds, gap);
}

std::optional<Vec2> ClearShift(std::span<const ClearOf> keeps, const Rect& bounds, float gap) {
  // Nothing to keep clear means no shift, and the search below needs a first subject.
  if (keeps.empty()) return Vec2(0);
  // Each way, the subjects stay or move until one of them is just past one side of one of its obstacles: the
  // nearest clear place is among these.
  std::vector<float> xs{0};
  std::vector<float> ys{0};
  for (const ClearOf& keep : keeps) {
    for (const Rect& obstacle : keep.Obstacles) {
      if (obstacle.Width() <= 0 || obstacle.Height() <= 0) continue;
      // For a subject from 10 to 30, an obstacle from 25 to 45 and a gap of 5, the shifts are -10
      // and 40. They put the subject at 0 to 20 or at 50 to 70, each just 5 away.
      xs.push_back(obstacle.Min.x - gap - keep.Subject.Max.x);
      xs.push_back(obstacle.Max.x + gap - keep.Subject.Min.x);
      ys.push_back(obstacle.Min.y - gap - keep.Subject.Max.y);
      ys.push_back(obstacle.Max.y + gap - keep.Subject.Min.y);
    }
  }
  // Touching counts as clear, so an obstacle that the gap keeps off is taken as grown by it, less a hair.
  const float hair = std::min(gap, 0.01f);
  std::vector<std::vector<Rect>> kept;
  for (const ClearOf& keep : keeps) {
    std::vector<Rect>& grown = kept.emplace_back();
    // A gap of 5 grows each side by 4.99, so rounding does not turn down a subject placed exactly
    // 5 away. With a gap of 0 the hair is 0 too, and the obstacles keep their size.
    for (const Rect& obstacle : keep.Obstacles)
      grown.push_back({obstacle.Min - (gap - hair), obstacle.Max + (gap - hair)});
  }
  // Every subject moves by the same shift and is tested against its own obstacles only.
  const auto isClear = [&](Vec2 shift) {
    for (size_t i = 0; i < keeps.size(); ++i) {
      if (!IsClear({keeps[i].Subject.Min + shift, keeps[i].Subject.Max + shift}, kept[i])) return false;
    }
    return true;
  };

  std::optional<Vec2> best;
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 shift{x, y};
      // No shift at all is tried first, so subjects that are already clear stay put. Between equal
      // lengths the first found stays, and longer shifts skip the costlier overlap test.
      if (best && glm::length(shift) >= glm::length(*best)) continue;
      if (!bounds.Contains(keeps.front().Subject.Center() + shift)) continue;
      if (isClear(shift)) best = shift;
    }
  }
  return best;
}

}  // namespace Engine

#include "engine/ui/clear_place.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace Engine {
namespace {

constexpr float FAINTEST_SEEN = 0.02f;

bool IsSeen(const Node& node) {
  const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
  return !group || !group->IsEnabled() || (group->Alpha() >= FAINTEST_SEEN && group->BlocksTouches());
}

void Gather(Node* node, const Node* skipped, const Rect& screen, std::vector<Rect>& rects) {
  if (node == skipped || !node->IsActiveSelf() || !IsSeen(*node)) return;
  if (const Ref<Node> held(node); EventSystem::ClickTarget(held) == held) {
    const Rect rect = ScreenRectOf(*node);
    const bool spansScreen = glm::all(glm::lessThanEqual(rect.Min, screen.Min)) &&
                             glm::all(glm::greaterThanEqual(rect.Max, screen.Max));
    if (rect.Width() > 0 && rect.Height() > 0 && !spansScreen) rects.push_back(rect);
  }
  for (const std::unique_ptr<Node>& child : node->RawChildren()) Gather(child.get(), skipped, screen, rects);
}

bool IsClear(const Rect& subject, std::span<const Rect> obstacles) {
  return std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return subject.Overlaps(obstacle); });
}

}  // namespace

std::vector<Rect> ControlRects(const Node& root, const Node* skipped) {
  std::vector<Rect> rects;
  if (!root.IsActiveInHierarchy()) return rects;
  const Rect screen{Vec2(0), Screen::Size()};
  for (const std::unique_ptr<Node>& child : root.RawChildren()) Gather(child.get(), skipped, screen, rects);
  return rects;
}

std::optional<Vec2> ClearShift(const Rect& subject, std::span<const Rect> obstacles, const Rect& bounds,
                               float gap) {
  // Each way, the subject stays or moves to just past one side of an obstacle: the nearest clear place is
  // among these.
  std::vector<float> xs{0};
  std::vector<float> ys{0};
  for (const Rect& obstacle : obstacles) {
    if (obstacle.Width() <= 0 || obstacle.Height() <= 0) continue;
    xs.push_back(obstacle.Min.x - gap - subject.Max.x);
    xs.push_back(obstacle.Max.x + gap - subject.Min.x);
    ys.push_back(obstacle.Min.y - gap - subject.Max.y);
    ys.push_back(obstacle.Max.y + gap - subject.Min.y);
  }
  // Touching counts as clear, so an obstacle that the gap keeps off is taken as grown by it, less a hair.
  std::vector<Rect> kept;
  const float hair = std::min(gap, 0.01f);
  for (const Rect& obstacle : obstacles)
    kept.push_back({obstacle.Min - (gap - hair), obstacle.Max + (gap - hair)});

  std::optional<Vec2> best;
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 shift{x, y};
      if (best && glm::length(shift) >= glm::length(*best)) continue;
      if (!bounds.Contains(subject.Center() + shift)) continue;
      if (IsClear({subject.Min + shift, subject.Max + shift}, kept)) best = shift;
    }
  }
  return best;
}

}  // namespace Engine

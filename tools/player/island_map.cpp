/*
 * Learns where an island's numbered sites lie by dragging it about, and later drags a chosen site
 * into open ground. Places are kept relative to one origin, so that a drag shifts a single vector
 * and not the whole map. GoTo can steer only towards a site that has been seen, which is why
 * Survey should come first on a new island.
 */
#include "tools/player/island_map.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "tools/player/way_home.h"

namespace Tools {
namespace {

// What the bars, the tasks and the side buttons leave to the sites, in shares of the screen.
const Rect OPEN_GROUND{{0.18f, 0.3f}, {0.72f, 0.62f}};
constexpr float LONGEST_DRAG = 0.3f;
constexpr int MOST_DRAGS = 14;
constexpr float LEAST_MOVE_PIXELS = 3;

}  // namespace

void IslandMap::Survey() {
  _places.clear();
  for (const Vec2 direction : {Vec2(1, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}) {
    for (int drags = 0; drags < MOST_DRAGS && DragIsland(direction * Screen::Size());) ++drags;
  }
}

Ref<Node> IslandMap::GoTo(int number) {
  TakeBearings();
  for (int drags = 0; drags < MOST_DRAGS && _places.contains(number); ++drags) {
    const Vec2 place = _origin + _places[number];
    if (OPEN_GROUND.Contains(place / Screen::Size())) break;
    if (!DragIsland(OPEN_GROUND.Center() * Screen::Size() - place)) break;
  }
  return _hands.Find(fmt::format("Overlays/Site_{}", number));
}

// Perspective stretches the distances, so all sites in sight are placed anew from one that is known.
void IslandMap::TakeBearings() {
  std::map<int, Vec2> inSight;
  for (const Ref<Node>& overlay : _hands.All("Overlays/ExpeditionSiteGridItem")) {
    for (const Ref<Node>& site : overlay->Children()) {
      if (site->Name().starts_with("Site_"))
        inSight[RoundToInt(FigureIn(site->Name()))] = ScreenRectOf(*site).Center();
    }
  }
  const auto known =
      std::ranges::find_if(inSight, [this](const auto& site) { return _places.contains(site.first); });
  // A site stored at (200, 100) and now seen at (500, 400) puts the origin at (300, 300); a new
  // one seen at (650, 400) is then stored as (350, 100).
  if (known != inSight.end()) _origin = known->second - _places[known->first];
  for (const auto& [number, point] : inSight) _places[number] = point - _origin;
}

bool IslandMap::DragIsland(Vec2 by) {
  const Vec2 longest = Screen::Size() * LONGEST_DRAG;
  by = glm::clamp(by, -longest, longest);
  const std::optional<Vec2> from = BareIsland(_hands, (Screen::Size() - by) / 2.0f);
  if (!from) return false;
  TakeBearings();
  const Vec2 before = _origin;
  _hands.Drag(*from, *from + by);
  // This estimate stands when no known site is in sight after the drag; otherwise the bearings
  // replace it, and a blocked drag shows as no movement.
  _origin += by;
  TakeBearings();
  return glm::distance(_origin, before) >= LEAST_MOVE_PIXELS;
}

}  // namespace Tools

#pragma once

#include <map>

#include "tools/player/hands.h"

namespace Tools {

// The test player's sense of where an island's sites lie, learnt by looking around.
class IslandMap {
 public:
  explicit IslandMap(Hands& hands) : _hands(hands) {}

  // Forgets the last island, and drags this one from end to end.
  void Survey();
  int SiteCount() const { return _places.empty() ? 0 : _places.rbegin()->first; }
  // Drags the site into the open and gives its overlay; false when it cannot be found.
  Ref<Node> GoTo(int number);

 private:
  void TakeBearings();
  // False when the island did not move.
  bool DragIsland(Vec2 by);

  Hands& _hands;
  // By site number, in pixels from a spot that is now at `_origin` on the screen.
  std::map<int, Vec2> _places;
  Vec2 _origin{0};
};

}  // namespace Tools

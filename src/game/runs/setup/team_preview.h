#pragma once

#include "game/game.h"

namespace Zund {

// The team standing in 3D for the setup screen: the first slot furthest back, as the race lines it up.
class TeamPreview {
 public:
  // A name for each open slot; an empty one gets a marker.
  void Show(const std::vector<std::string>& runnerNames);
  void Clear();
  static void PlayArrival(int slot);

 private:
  std::vector<Ref<Node>> _shown;
};

}  // namespace Zund

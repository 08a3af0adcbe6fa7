#pragma once

#include "tools/driver/session.h"

namespace Tools {

// Something that takes touches, and a point at which one reaches it now.
struct Target {
  std::string Path;
  Vec2 Point;
};

// Every button, list and touch surface of the interface that is not covered. Disabled ones count.
std::vector<Target> TargetsOnScreen();

}  // namespace Tools

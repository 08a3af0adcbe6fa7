#pragma once

#include "game/game.h"

namespace Zund {

// A uniform value between the two ends of a range.
inline float DrawFrom(Vec2 range) { return Random::Float(range.x, range.y); }

}  // namespace Zund

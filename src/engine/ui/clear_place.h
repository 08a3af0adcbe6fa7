#pragma once

#include "engine/core.h"

// Keeping a control that moves by itself, such as a marker that follows something across the screen, off the
// controls that it passes.
namespace Engine {

// The screen rects of what takes clicks at or below `root` and can be seen there, leaving out what lies
// within `skipped` and anything that spans the screen.
std::vector<Rect> ControlRects(const Node& root, const Node* skipped = nullptr);

// The shortest shift that leaves `subject` clear of every obstacle, with at least `gap` between them, and
// its middle within `bounds`: none when no shift along the obstacles' edges does. A subject just the gap
// away from an obstacle is clear of it.
std::optional<Vec2> ClearShift(const Rect& subject, std::span<const Rect> obstacles, const Rect& bounds,
                               float gap);

}  // namespace Engine

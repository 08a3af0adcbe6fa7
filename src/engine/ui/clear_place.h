#pragma once

#include "engine/core.h"

// Keeping a control that moves by itself, such as a marker that follows something across the screen, off the
// controls that it passes.
namespace Engine {

// The screen rects of what takes clicks at or below `root` and can be seen there, leaving out what lies
// within `skipped` and anything that spans the screen.
std::vector<Rect> ControlRects(const Node& root, const Node* skipped = nullptr);

// The screen rects of what is drawn at and below `root`, whether it takes clicks or not: one for each
// outermost graphic that shows something, taking in all that it holds.
std::vector<Rect> DrawnPieces(const Node& root);

// The shortest shift that leaves `subject` clear of every obstacle, with at least `gap` between them, and
// its middle within `bounds`: none when no shift along the obstacles' edges does. A subject just the gap
// away from an obstacle is clear of it.
std::optional<Vec2> ClearShift(const Rect& subject, std::span<const Rect> obstacles, const Rect& bounds,
                               float gap);

// A subject, and what it is to be kept clear of.
struct ClearOf {
  Rect Subject;
  std::span<const Rect> Obstacles;
};
// The same for subjects that move together, each kept clear of its own obstacles, with the middle of the
// first within `bounds`.
std::optional<Vec2> ClearShift(std::span<const ClearOf> keeps, const Rect& bounds, float gap);

}  // namespace Engine

#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

class ShaderProgram;

// An item of a draw list, with its box in the world.
struct PlacedItem {
  const DrawList::Item* Item;
  Bounds Box;
};

// Those of the items whose boxes reach into what the projection shows.
std::vector<PlacedItem> ItemsInView(std::span<const PlacedItem> items, const Mat4& worldToClip);

// Puts items that look alike next to each other, and small meshes before the ground that they hide.
void SortIntoBatches(std::vector<PlacedItem>& items);

// Puts the program for a material in use, and sets it up.
using PrepareProgram = std::function<ShaderProgram&(const Material& look, bool jointed)>;

// Draws in one call each run of items that have the same mesh and material, or are parts of one body.
void DrawBatches(std::span<const PlacedItem> items, const PrepareProgram& prepare);

}  // namespace Engine

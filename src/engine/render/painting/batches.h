#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

// An item of a draw list, with its box in the world.
struct PlacedItem {
  const DrawList::Item* Item;
  Bounds Box;
};

// Those of the items whose boxes reach into what the projection shows.
std::vector<PlacedItem> ItemsInView(std::span<const PlacedItem> items, const Mat4& worldToClip);

// Puts items that look alike next to each other, and small meshes before the ground that they hide.
void SortIntoBatches(std::vector<PlacedItem>& items);

// Draws each run of items with the same mesh and material in one call. `prepare` sets the program up
// whenever the material changes.
void DrawBatches(std::span<const PlacedItem> items, const std::function<void(const Material&)>& prepare);

}  // namespace Engine

#pragma once

#include "engine/ui/text/text_layout.h"

namespace Engine {

class UiMesh;

struct TextPlacement {
  Rect Area;
  Vec2 Alignment{0.5f};  // From the left and from the top.
  float Outline = 0;
  Color OutlineColor;
  float ArcRadius = 0;
  float PixelsPerUnit = 1;
};

// Adds a laid-out text's glyphs and icons, over all of its outlines.
void BuildTextMesh(const std::vector<TextItem>& items, const TextBlock& block, const TextPlacement& placement,
                   UiMesh& mesh);

}  // namespace Engine

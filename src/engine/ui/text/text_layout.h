#pragma once

#include <limits>
#include <vector>

#include "engine/ui/text/rich_text.h"

namespace Engine {

// The room on each side of an inline icon, in font sizes: an outlined figure beside it would touch it.
inline constexpr float ICON_BEARING = 0.08f;

// A text broken into lines at one font size. Positions count right and down from its top left corner.
struct TextBlock {
  struct Line {
    size_t First = 0;  // Its items are [First, End).
    size_t End = 0;
    float Width = 0;
    float Baseline = 0;
  };

  float FontSize = 0;
  Vec2 Size{0};
  std::vector<Line> Lines;
  std::vector<float> Pens;  // Where each item starts on its line.
  bool SplitsWord = false;
};

struct TextRules {
  float FontSize = 0;
  float MinSize = 0;
  float LineSpacing = 1;
  bool Wrap = true;
};

inline constexpr float UNLIMITED_WIDTH = std::numeric_limits<float>::infinity();

float AdvanceOf(const TextItem& item, float fontSize);

// Breaks at line ends and, beyond `width`, at spaces, but not at no-break ones; inside a word only when it
// fills a line alone.
TextBlock LayOutText(const std::vector<TextItem>& items, float fontSize, float lineSpacing, float width);

// The largest layout that the rules allow and that fits the box; the smallest when none does.
TextBlock FitText(const std::vector<TextItem>& items, const TextRules& rules, Vec2 box);

}  // namespace Engine

/*
 * Breaks items into lines and looks for a font size at which they fit a box. FitText lays the
 * whole text out with LayOutText, tests the block and tries again about 5% smaller until it fits
 * or reaches a floor. LayOutText calls FillLine for each line; that writes the pens and decides
 * the break, after which the line's width and baseline are measured.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/sprite.h"
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

constexpr float SHRINK_STEP = 0.95f;
constexpr float ROUNDING_SLACK = 0.01f;
// Text too wide for its box goes this far below the minimum size: that reads better than a split number.
constexpr float LAST_RESORT_SCALE = 0.6f;

bool IsSpace(const TextItem& item) { return item.Character == U' '; }
bool IsLineEnd(const TextItem& item) { return item.Character == U'\n'; }

// Places the items of the line that starts at `first`, and returns where the line ends.
size_t FillLine(const std::vector<TextItem>& items, size_t first, float width, TextBlock& block) {
  float pen = 0;
  size_t lastBreak = first;
  for (size_t i = first; i < items.size(); ++i) {
    const TextItem& item = items[i];
    // Kerning applies between two characters on the same line, not next to an icon.
    if (i > first && !item.Icon && !items[i - 1].Icon) {
      pen += Font::Get().Kerning(items[i - 1].Character, item.Character) * block.FontSize * item.Scale;
    }
    block.Pens[i] = pen;
    if (IsLineEnd(item)) return i + 1;
    pen += AdvanceOf(item, block.FontSize);
    // A space never overflows the line, so spaces at its end may hang over the width.
    if (IsSpace(item)) {
      lastBreak = i + 1;
    } else if (pen > width + ROUNDING_SLACK && i > first) {
      block.SplitsWord |= lastBreak == first;
      // Items from the break onwards already have pens for this line; filling the next line
      // overwrites them.
      return lastBreak == first ? i : lastBreak;
    }
  }
  return items.size();
}

bool FitsWidth(const TextBlock& block, float width) {
  return !block.SplitsWord && block.Size.x <= width + ROUNDING_SLACK;
}

bool FitsHeight(const TextBlock& block, float height) {
  // The leading around the letters may stick out of the box: at size 50 that allows 10 units.
  const float blankMargin = (Font::LINE_HEIGHT - 1) * block.FontSize;
  return block.Size.y - blankMargin <= height + ROUNDING_SLACK;
}

}  // namespace

float AdvanceOf(const TextItem& item, float fontSize) {
  const float size = fontSize * item.Scale;
  if (!item.Icon) return IsLineEnd(item) ? 0 : Font::Get().Advance(item.Character) * size;
  const Vec2 native = item.Icon->Size();
  // An icon is one line high and keeps its proportions: 64 by 32 at size 10 takes 10 * (2.4 +
  // 0.16) = 25.6.
  return size * (Font::LINE_HEIGHT * native.x / native.y + 2 * ICON_BEARING);
}

TextBlock LayOutText(const std::vector<TextItem>& items, float fontSize, float lineSpacing, float width) {
  TextBlock block;
  block.FontSize = fontSize;
  block.Pens.resize(items.size());
  float top = 0;
  for (size_t first = 0; first < items.size();) {
    TextBlock::Line line{.First = first, .End = FillLine(items, first, width, block)};
    float scale = 0;
    for (size_t i = line.First; i < line.End; ++i) {
      scale = std::max(scale, items[i].Scale);
      if (!IsSpace(items[i]) && !IsLineEnd(items[i]))
        line.Width = block.Pens[i] + AdvanceOf(items[i], fontSize);
    }
    const float height = Font::LINE_HEIGHT * fontSize * scale;
    line.Baseline = top + Font::ASCENT * fontSize * scale;
    // Line spacing separates lines but adds nothing below the last: two lines at size 10 with
    // spacing 1.5 are 18 + 12 = 30 high.
    block.Size = {std::max(block.Size.x, line.Width), top + height};
    block.Lines.push_back(line);
    top += height * lineSpacing;
    first = line.End;
  }
  return block;
}

TextBlock FitText(const std::vector<TextItem>& items, const TextRules& rules, Vec2 box) {
  const float minSize = std::max(1.0f, std::min(rules.MinSize, rules.FontSize));
  const float wrapWidth = rules.Wrap ? box.x : UNLIMITED_WIDTH;
  for (float size = rules.FontSize;;) {
    TextBlock block = LayOutText(items, size, rules.LineSpacing, wrapWidth);
    const bool fitsWidth = FitsWidth(block, box.x);
    // The lower floor applies only while the width fails. With a minimum of 10, text too wide may
    // shrink to 6, but text that is merely too high stops at 10.
    const float floor = fitsWidth ? minSize : minSize * LAST_RESORT_SCALE;
    if ((fitsWidth && FitsHeight(block, box.y)) || size <= floor) return block;
    size = std::max(floor, size * SHRINK_STEP);
  }
}

}  // namespace Engine

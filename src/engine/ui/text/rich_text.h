#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core.h"

namespace Engine {

class Sprite;

// One character, or one inline sprite, of a text with its tags applied.
struct TextItem {
  char32_t Character = 0;
  float Scale = 1;            // Of the label's font size.
  std::optional<Color> Tint;  // None: the label's colour.
  std::shared_ptr<Sprite> Icon;
};

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Applies <color=#RRGGBB>, <color=name>, <size=N>, <size=N%>, their closing tags, <sprite name="x"> and
// <sprite=N> (sprites of the atlas "icons", numbered by its numbers.txt). Any other tag stays as text.
std::vector<TextItem> ParseRichText(std::string_view text, float fontSize);

}  // namespace Engine

#pragma once

#include <optional>
#include <string_view>

#include "engine/base/color.h"
#include "engine/data/value.h"

// The named colours and styles of content/theme.json.
namespace Engine::Theme {

// A name from "colors" or a hex colour, either optionally followed by "@" and an opacity.
std::optional<Color> FindColor(std::string_view text);
// The same, but throws DataError for an unknown one.
Color GetColor(std::string_view text);
// A top-level member of the file, such as "textStyles"; null when it has none.
const Value& Section(std::string_view name);

}  // namespace Engine::Theme

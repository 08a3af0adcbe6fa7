/*
 * Resolves colour texts, hex or named, against theme.json, whose parsed sections are shared
 * through LaunchState.
 */
#include "engine/assets/theme.h"

#include "engine/assets/content.h"
#include "engine/base/text.h"
#include "engine/scene/launch_state.h"

namespace Engine {
namespace {

struct ThemeFile {
  Value Sections = Content::ReadJson("theme.json");
};

}  // namespace

std::optional<Color> Theme::FindColor(std::string_view text) {
  const size_t at = text.find('@');
  const std::string_view name = text.substr(0, at);
  const std::optional<Color> color =
      Color::FromHex(name.starts_with('#') ? std::string(name) : Section("colors")[name].ToText());
  if (!color || at == std::string_view::npos) return color;
  const std::optional<double> opacity = Text::ToDouble(text.substr(at + 1));
  // An unreadable opacity makes the whole text unknown instead of falling back to the plain
  // colour, so GetColor throws for it.
  return opacity ? std::optional(color->WithAlpha(static_cast<float>(*opacity))) : std::nullopt;
}

Color Theme::GetColor(std::string_view text) {
  const std::optional<Color> color = FindColor(text);
  if (!color) throw DataError(fmt::format("'{}' is neither #RRGGBB nor a colour of theme.json", text));
  return *color;
}

const Value& Theme::Section(std::string_view name) { return LaunchState<ThemeFile>().Sections[name]; }

}  // namespace Engine

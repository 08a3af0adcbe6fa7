/*
 * Resolves colour text by splitting off mixes, then shades, until a plain name is left to look up.
 */
#include "engine/models/palette.h"

#include "engine/assets/content.h"
#include "engine/assets/theme.h"

namespace Engine {
namespace {

constexpr std::string_view FILE_NAME = "palette.json";

struct SharedColors {
  TextMap<Color> ByName =
      FromValue<TextMap<Color>>(Content::ReadJson(FILE_NAME), Reader::Mode::Authored, std::string(FILE_NAME));
};

}  // namespace

Vec4 Palette::Get(std::string_view text) const {
  // Split before the *, so "a+b*0.5" shades b alone, and "a+b+c" weighs a by half and the others
  // by a quarter.
  if (const size_t plus = text.find('+'); plus != std::string_view::npos) {
    return (Get(text.substr(0, plus)) + Get(text.substr(plus + 1))) / 2.0f;
  }
  if (const size_t star = text.rfind('*'); star != std::string_view::npos) {
    const std::optional<double> shade = Text::ToDouble(text.substr(star + 1));
    if (!shade) throw DataError(fmt::format("'{}' needs a number after the *", text));
    // Alpha is not shaded, and shades above 1 stop at full brightness.
    return glm::min(Get(text.substr(0, star)) * Vec4(Vec3(static_cast<float>(*shade)), 1), Vec4(1));
  }
  if (const Vec4* set = _set.Find(text)) return *set;
  const Color* shared = LaunchState<SharedColors>().ByName.Find(text);
  const Color color = shared ? *shared : Theme::GetColor(text);
  return {color.R, color.G, color.B, color.A};
}

void Palette::Override(const TextMap<std::string>& colors) {
  for (const auto& [name, text] : colors) {
    // Worked out before it is stored, so a name can build on its earlier value: "wall" set to
    // "wall*0.5" darkens it.
    const Vec4 color = Get(text);
    _set[name] = color;
  }
}

void Palette::AddDefaults(const TextMap<std::string>& colors) {
  for (const auto& [name, text] : colors) {
    if (!_set.contains(name)) Override({{name, text}});
  }
}

}  // namespace Engine

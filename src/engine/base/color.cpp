/*
 * Converts colours between hex text and float channels, and blends them channel by channel.
 */
#include "engine/base/color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/math.h"

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha, so "#FF8000" becomes 0xFF8000FF and both lengths share the
  // shifts below.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
  const auto digits = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255)); };
  return "#" + digits(R) + digits(G) + digits(B) + (A < 1 ? digits(A) : "");
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

}  // namespace Engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Red, green, blue and opacity in 0..1, as shown on screen. In content: "#RRGGBB", "#RRGGBBAA", a theme
// name ("paper"), either with an opacity ("ink@0.6"), or [r, g, b, a].
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  static const Color WHITE;
  static const Color BLACK;
  static const Color CLEAR;

  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);
  // "#RRGGBB", or "#RRGGBBAA" when it is not opaque.
  std::string ToHex() const;

  Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

Color Lerp(const Color& from, const Color& to, float t);

}  // namespace Engine

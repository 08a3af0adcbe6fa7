#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Fills "{0}", "{1}"... in a pattern that comes from data, such as a localized text; "{{" and "}}" are
// braces. A wrong placeholder stays as it is. For a pattern written in code, use fmt::format.
std::string FormatWith(std::string_view pattern, std::initializer_list<std::string> arguments);
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatWith(pattern, {fmt::format("{}", args)...});
}

namespace Text {

// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
// The same words joined by no-break spaces, so that a wrapped text keeps them on one line, as a name.
std::string Unbroken(std::string_view text);

// These three know ASCII letters only.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
bool EqualIgnoringCase(std::string_view first, std::string_view second);

// Nothing unless the whole text, blanks around it aside, is such a number.
std::optional<int> ToInt(std::string_view text);
std::optional<int64_t> ToInt64(std::string_view text);
std::optional<double> ToDouble(std::string_view text);

// The same on every machine and in every launch.
int32_t StableHash(std::string_view text);

}  // namespace Text
}  // namespace Engine

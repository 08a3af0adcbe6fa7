#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

namespace Detail {

inline constexpr int NAMED_ENUM_VALUES = 48;

// The compiler spells out the members that the template arguments stand for.
template <class E, E... Values>
const char* SpellEnumValues() {
  return __PRETTY_FUNCTION__;
}

template <class E>
const char* EnumSpelling() {
  return []<int... I>(std::integer_sequence<int, I...>) {
    return SpellEnumValues<E, static_cast<E>(I)...>();
  }(std::make_integer_sequence<int, NAMED_ENUM_VALUES>{});
}

std::string EnumNameIn(const char* spelling, int value);
std::optional<int> EnumValueIn(const char* spelling, std::string_view name);

}  // namespace Detail

// The name of a member of an `enum class` whose value is in 0..47; the number for any other value.
template <class E>
std::string EnumName(E value) {
  return Detail::EnumNameIn(Detail::EnumSpelling<E>(), static_cast<int>(value));
}

// The member of that name, whatever its case.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  const std::optional<int> value = Detail::EnumValueIn(Detail::EnumSpelling<E>(), name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Engine

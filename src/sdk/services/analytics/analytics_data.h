#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// One parameter of an event: a text, a number, a bool or nothing. It remembers whether an integer had 64
// bits, since a service may send the two widths differently.
struct AnalyticsValue {
  AnalyticsValue() = default;
  template <class T>
    requires std::constructible_from<Value, T>
  AnalyticsValue(T content)
      : Content(std::move(content)), IsWideInteger(std::integral<T> && sizeof(T) == 8) {}

  bool operator==(const AnalyticsValue& other) const = default;

  Value Content;
  bool IsWideInteger = false;
};

// An event's parameters in order: {{"Origin", origin}, {"Level", 3}}.
using AnalyticsData = TextMap<AnalyticsValue>;

inline Value::Object PlainValuesOf(const AnalyticsData& data) {
  Value::Object values;
  for (const auto& [name, value] : data) values[name] = value.Content;
  return values;
}

}  // namespace KolbrinSdk

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 3600;
inline constexpr int SECONDS_PER_DAY = 86400;

// A calendar date with a time of day and no time zone. Arithmetic is done on Unix seconds.
struct DateTime {
  int Year = 1970;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  // What a clock in UTC, or the device's own, shows at that moment.
  static DateTime Utc(int64_t unixSeconds);
  static DateTime Local(int64_t unixSeconds);
  // "2026-03-01", optionally followed by "T" or a blank and "14:30" or "14:30:00", and by "Z".
  static std::optional<DateTime> Parse(std::string_view text);

  // The moment at which a clock in UTC shows this.
  int64_t ToUnix() const;
  // Midnight of the same day.
  DateTime Date() const { return {Year, Month, Day}; }
  // "2026-03-01T14:30:00"
  std::string ToText() const;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace Engine

/*
 * Converts between Unix seconds, calendar fields and text. Utc splits a moment into a day and the
 * seconds since its midnight, and ToUnix joins them again; Local shifts the moment first and then
 * uses Utc.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/base/text.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

// The years 1 to 9999.
constexpr int64_t EARLIEST = -62135596800;
constexpr int64_t LATEST = 253402300799;

std::chrono::year_month_day CalendarDay(const DateTime& date) {
  return std::chrono::year(date.Year) / date.Month / date.Day;
}

}  // namespace

DateTime DateTime::Utc(int64_t unixSeconds) {
  const std::chrono::sys_seconds moment{std::chrono::seconds(std::clamp(unixSeconds, EARLIEST, LATEST))};
  // Rounds towards the past, also before 1970: -1 gives 1969-12-31 with 86399 seconds, which is
  // 23:59:59.
  const auto midnight = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day day(midnight);
  const int seconds = static_cast<int>((moment - midnight).count());
  return {static_cast<int>(day.year()),
          static_cast<int>(static_cast<unsigned>(day.month())),
          static_cast<int>(static_cast<unsigned>(day.day())),
          seconds / SECONDS_PER_HOUR,
          seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
          seconds % SECONDS_PER_MINUTE};
}

DateTime DateTime::Local(int64_t unixSeconds) {
  // Clamped before the offset is added, so that the sum cannot overflow; Utc clamps again because
  // the shift may leave the range.
  unixSeconds = std::clamp(unixSeconds, EARLIEST, LATEST);
  return Utc(unixSeconds + Time::LocalOffsetSeconds(unixSeconds));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view SHAPE = "0000-00-00T00:00:00";
  if (text.ends_with('Z')) text.remove_suffix(1);
  // The lengths of a date alone, with minutes, and with seconds. An hour without minutes is
  // refused.
  if (text.size() != 10 && text.size() != 16 && text.size() != SHAPE.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool fits = SHAPE[i] == '0' ? text[i] >= '0' && text[i] <= '9'
                                      : text[i] == SHAPE[i] || (SHAPE[i] == 'T' && text[i] == ' ');
    if (!fits) return std::nullopt;
  }
  const auto number = [text](size_t at, size_t length) {
    // Parts past the end of the text count as 0, so a date alone means midnight. The loop above
    // has let only digits through to here.
    return at < text.size() ? *Text::ToInt(text.substr(at, length)) : 0;
  };
  const DateTime date{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  // The calendar check refuses days such as 2026-02-30, which fit the shape.
  if (!CalendarDay(date).ok() || date.Hour > 23 || date.Minute > 59 || date.Second > 59) return std::nullopt;
  return date;
}

int64_t DateTime::ToUnix() const {
  // Days before 1970 are negative while the time of day still counts forwards: 1969-12-31T23:59:59
  // is -86400 + 86399 = -1.
  const int64_t days = std::chrono::sys_days(CalendarDay(*this)).time_since_epoch().count();
  return days * SECONDS_PER_DAY + int64_t{Hour} * SECONDS_PER_HOUR + int64_t{Minute} * SECONDS_PER_MINUTE +
         Second;
}

std::string DateTime::ToText() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year, Month, Day, Hour, Minute, Second);
}

}  // namespace Engine

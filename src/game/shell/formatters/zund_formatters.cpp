/*
 * Writes numbers, durations and prices as the game shows them. Both number formats rely on
 * Abbreviate to shorten the value and choose a suffix, and use scientific notation when it gives
 * nothing. The price format passes amounts of goods to FormatHelper and treats real money apart.
 */
#include "game/shell/formatters/zund_formatters.h"

#include "sdk/backend/economy/costs.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/formatters/number_pattern.h"
#include "sdk/core/localization/localization.h"

namespace Zund {
namespace {

constexpr int LETTERS = 26;
constexpr int MOST_HOURS_SHOWN = 100;
constexpr float CENTS_PER_DOLLAR = 100;

}  // namespace

IdleFormatNumber::IdleFormatNumber() {
  Name = "Idle";
  _suffixes = {"", "k", "M", "B", "T"};
  for (const char first : {'a', 'A'}) {
    // Makes a string of the same letter twice: "aa" to "zz", then "AA" to "ZZ", 52 suffixes after
    // the five above.
    for (int i = 0; i < LETTERS; ++i) _suffixes.emplace_back(2, static_cast<char>(first + i));
  }
}

std::string IdleFormatNumber::FormatNumber(double number) const {
  if (number <= STANDARD_NOTATION_MIN_VALUE) return NumberPattern::Grouped(number);
  const auto shown = Abbreviate(number);
  if (!shown) return NumberPattern::Scientific(number);
  return NumberPattern::Fixed(shown->Number, shown->Decimals, shown->Decimals) + ' ' + shown->Suffix;
}

std::string MultiplierFormatNumber::FormatNumber(double number) const {
  const auto shown = Abbreviate(number);
  if (!shown) return NumberPattern::Scientific(number);
  // Caps the decimals at one but never adds any: 2 becomes 1, and 0 stays 0.
  return NumberPattern::Fixed(shown->Number, 0, std::min(shown->Decimals, 1)) + ' ' + shown->Suffix;
}

std::string AdFormatTimer::FormatTimer(int totalSeconds) const {
  const int hours = totalSeconds / SECONDS_PER_HOUR;
  // 359999 seconds still give "99h 59m"; 360000 make a hundred hours and go to the default format,
  // as does anything under an hour.
  if (hours < 1 || hours >= MOST_HOURS_SHOWN) return DefaultTimeFormatter::FormatTimer(totalSeconds);
  // Spare seconds are cut, not rounded: 5430 gives "1h 30m".
  return fmt::format("{}h {}m", hours, totalSeconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
}

std::string ZundFormatCost::FormatCost(ICost* cost) const {
  if (!cost) return Localization::Get("free");
  if (const auto balance = BalanceOf(*cost)) {
    return fmt::format("<sprite name=\"icons_{}\"> {}", balance->Key,
                       FormatHelper::FormatNumber(balance->Amount));
  }
  const std::string text = cost->GetCost().ToText();
  const auto* money = dynamic_cast<RealMoneyCost*>(cost);
  // A cost that is not real money returns its text even if empty; for real money the store's text
  // wins when there is one.
  if (!money || !text.empty()) return text;
  // The value is in cents. The g format drops trailing zeros, so 499 gives "$4.99" and 500 gives
  // "$5".
  return fmt::format("${:.7g}", static_cast<float>(money->RealMoneyValue) / CENTS_PER_DOLLAR);
}

}  // namespace Zund

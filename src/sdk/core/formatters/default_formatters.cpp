/*
 * Turns numbers, durations and costs into display text. Growing numbers pass from a grouped form
 * through suffixes to scientific notation, with NumberPattern doing the rounding. The amount of a
 * currency or resource cost goes back through FormatHelper and so follows its default number
 * formatter.
 */
#include "sdk/core/formatters/default_formatters.h"

#include "sdk/backend/economy/costs.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/formatters/number_pattern.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/resources/resource_cost.h"

namespace KolbrinSdk {

std::string DefaultNumberFormatter::FormatNumber(double number) const {
  if (number <= STANDARD_NOTATION_MIN_VALUE) return NumberPattern::Grouped(number);
  const auto abbreviated = Abbreviate(number);
  // NaN and infinity land here too: neither is below 1000 at any step, so Abbreviate runs out of
  // suffixes.
  if (!abbreviated) return NumberPattern::Scientific(number);
  return NumberPattern::Fixed(abbreviated->Number, 0, abbreviated->Decimals) + abbreviated->Suffix;
}

std::optional<DefaultNumberFormatter::Abbreviated> DefaultNumberFormatter::Abbreviate(double number) const {
  for (const std::string& suffix : _suffixes) {
    // 12345 is divided once to 12.345 and takes "k" with one decimal, giving "12.3k"; 1500 gives
    // "1.5k", as Fixed drops the trailing zero.
    if (number < 1000) return Abbreviated{number, suffix, number >= 100 ? 0 : number >= 10 ? 1 : 2};
    number /= 1000;
  }
  return std::nullopt;
}

std::string ScientificNumberFormatter::FormatNumber(double number) const {
  return NumberPattern::Scientific(number);
}

std::string DefaultTimeFormatter::FormatTimer(int totalSeconds) const {
  const int seconds = totalSeconds % SECONDS_PER_MINUTE;
  // The remainder strips the larger units first: 3661 leaves 61 seconds past the hour, hence one
  // minute and "1h 1m".
  const int minutes = totalSeconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
  const int hours = totalSeconds % SECONDS_PER_DAY / SECONDS_PER_HOUR;
  if (totalSeconds < SECONDS_PER_MINUTE) return fmt::format("{}s", seconds);
  if (totalSeconds < SECONDS_PER_HOUR) return fmt::format("{}m {}s", minutes, seconds);
  if (totalSeconds < SECONDS_PER_DAY) return fmt::format("{}h {}m", hours, minutes);
  return fmt::format("{}d {}h", totalSeconds / SECONDS_PER_DAY, hours);
}

std::string DefaultCostFormatter::FormatCost(ICost* cost) const {
  if (!cost) return Localization::Get("Cost_free");
  const auto balance = BalanceOf(*cost);
  // Neither a currency nor a resource, so the cost supplies its own text, without an icon.
  if (!balance) return cost->GetCost().ToText();
  return fmt::format("<sprite name=\"{}\">{}", balance->Key, FormatHelper::FormatNumber(balance->Amount));
}

std::optional<DefaultCostFormatter::Balance> DefaultCostFormatter::BalanceOf(const ICost& cost) {
  if (const auto* currency = dynamic_cast<const CurrencyCost*>(&cost)) {
    return Balance{currency->CurrencyKey, static_cast<double>(currency->Amount)};
  }
  if (const auto* resource = dynamic_cast<const ResourceCost*>(&cost))
    return Balance{resource->ResourceKey, resource->Amount};
  return std::nullopt;
}

}  // namespace KolbrinSdk

/*
 * Writes doubles as decimal text by rounding their digits as a string. Decimal holds the magnitude
 * and KeepDigits shortens it; Grouped and Percent build on Fixed. Signs and non-finite values are
 * dealt with outside Decimal, which needs a finite number.
 */
#include "sdk/core/formatters/number_pattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace KolbrinSdk::NumberPattern {
namespace {

constexpr int SIGNIFICANT_DIGITS = 15;
constexpr int GROUP_SIZE = 3;

// A magnitude as 0.Digits times ten to the power of PointPosition.
struct Decimal {
  std::string Digits;
  int PointPosition = 0;

  explicit Decimal(double number) {
    // 1234.5 becomes "1.23450000000000e+03": the point is cut out of the digits, and PointPosition
    // is 3 + 1 = 4.
    const std::string text = fmt::format("{:.{}e}", std::abs(number), SIGNIFICANT_DIGITS - 1);
    const size_t exponent = text.find('e');
    Digits = text.substr(0, 1) + text.substr(2, exponent - 2);
    PointPosition = std::stoi(text.substr(exponent + 1)) + 1;
  }

  // Places outside the stored digits read as zero: 0.05 has PointPosition -1, so its first decimal
  // comes from position -1.
  char DigitAt(int position) const {
    return position >= 0 && position < std::ssize(Digits) ? Digits[position] : '0';
  }

  bool IsZero() const { return Digits.find_first_not_of('0') == std::string::npos; }

  // The first dropped digit alone decides. Rounding up carries through nines: 9.96 kept to two
  // digits empties "99" and becomes "1" with the point one place further, so 10. A negative count
  // leaves no digits, which reads as zero.
  void KeepDigits(int count) {
    if (count >= std::ssize(Digits)) return;
    const bool roundsUp = DigitAt(count) >= '5';
    Digits.resize(std::max(count, 0));
    if (!roundsUp) return;

    while (!Digits.empty() && Digits.back() == '9') Digits.pop_back();
    if (Digits.empty()) {
      Digits = "1";
      ++PointPosition;
    } else {
      ++Digits.back();
    }
  }
};

std::string NameOfNonFinite(double number) {
  if (std::isnan(number)) return "NaN";
  return number < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string Fixed(double number, int minDecimals, int maxDecimals) {
  if (!std::isfinite(number)) return NameOfNonFinite(number);
  Decimal decimal(number);
  decimal.KeepDigits(decimal.PointPosition + maxDecimals);

  // Tested after rounding, so -0.001 with two decimals gets no minus sign.
  std::string text = number < 0 && !decimal.IsZero() ? "-" : "";
  if (decimal.PointPosition <= 0) text += '0';
  for (int i = 0; i < decimal.PointPosition; ++i) text += decimal.DigitAt(i);

  std::string fraction;
  for (int i = 0; i < maxDecimals; ++i) fraction += decimal.DigitAt(decimal.PointPosition + i);
  while (std::ssize(fraction) > minDecimals && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? text : text + '.' + fraction;
}

std::string Grouped(double number) {
  if (!std::isfinite(number)) return NameOfNonFinite(number);
  std::string text = Fixed(number, 0, 0);
  const int firstDigit = text.front() == '-' ? 1 : 0;
  // Goes from right to left, so an insertion does not shift the places still to come; firstDigit
  // keeps "-123456" from becoming "-,123,456".
  for (auto i = std::ssize(text) - GROUP_SIZE; i > firstDigit; i -= GROUP_SIZE) text.insert(i, ",");
  return text;
}

std::string Scientific(double number) {
  if (!std::isfinite(number)) return NameOfNonFinite(number);
  Decimal decimal(number);
  // Rounding can raise the exponent: 996000 becomes "1e6".
  decimal.KeepDigits(2);

  std::string text = number < 0 ? "-" : "";
  text += decimal.DigitAt(0);
  if (decimal.DigitAt(1) != '0') text += {'.', decimal.DigitAt(1)};
  return fmt::format("{}e{}", text, decimal.PointPosition - 1);
}

std::string Percent(double fraction, int decimals) { return Fixed(fraction * 100, decimals, decimals) + '%'; }

}  // namespace KolbrinSdk::NumberPattern

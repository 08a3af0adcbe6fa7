#pragma once

#include <string>

namespace KolbrinSdk {

// Writes numbers the way the interface shows them. A value is first reduced to 15 significant
// digits and then rounded half away from zero, so 2.675 reads "2.68" although the nearest double
// lies just below it. The decimal separator is a point and the group separator a comma.
namespace NumberPattern {

// At least `minDecimals` and at most `maxDecimals` digits after the point: "0.##" is (0, 2).
std::string Fixed(double number, int minDecimals, int maxDecimals);
// A whole number with its digits grouped in threes: "-1,234,567".
std::string Grouped(double number);
// One integer digit, at most one decimal and the exponent: "1.5e27".
std::string Scientific(double number);
// A fraction as a percentage: 0.5375 reads "53.75%".
std::string Percent(double fraction, int decimals);

}  // namespace NumberPattern
}  // namespace KolbrinSdk

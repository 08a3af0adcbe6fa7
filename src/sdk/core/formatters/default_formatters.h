#pragma once

#include <optional>
#include <vector>

#include "sdk/core/formatters/formatter.h"

namespace KolbrinSdk {

// Three significant digits and a letter for each power of a thousand: "999", "1.23k", "12.3M". Negative
// numbers are written in full, and those beyond the last letter as "1.5e27".
class DefaultNumberFormatter : public INumberFormatter {
 public:
  std::string FormatNumber(double number) const override;

 protected:
  static constexpr int STANDARD_NOTATION_MIN_VALUE = 999;

  // A number as a share of its largest power of a thousand.
  struct Abbreviated {
    double Number = 0;
    std::string Suffix;
    // How many decimals give it three significant digits.
    int Decimals = 0;
  };
  // Nothing when the suffixes run out.
  std::optional<Abbreviated> Abbreviate(double number) const;

  // Entry i stands for 1000 to the power of i.
  std::vector<std::string> _suffixes{"", "k", "M", "B", "T", "q", "Q", "s", "S"};
};

// "1.5e27"
class ScientificNumberFormatter final : public INumberFormatter {
 public:
  ScientificNumberFormatter() { Name = "Scientific"; }
  std::string FormatNumber(double number) const override;
};

// The two largest units: "59s", "1m 1s", "1h 1m", "1d 1h".
class DefaultTimeFormatter : public ITimeFormatter {
 public:
  std::string FormatTimer(int totalSeconds) const override;
};

// The currency's icon and the amount, or the store's price.
class DefaultCostFormatter : public ICostFormatter {
 public:
  std::string FormatCost(ICost* cost) const override;

 protected:
  struct Balance {
    std::string Key;
    double Amount = 0;
  };
  // What a price in a currency or a resource asks for; nothing for any other kind.
  static std::optional<Balance> BalanceOf(const ICost& cost);
};

}  // namespace KolbrinSdk

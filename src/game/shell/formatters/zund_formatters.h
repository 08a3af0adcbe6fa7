#pragma once

#include "game/game.h"
#include "sdk/core/formatters/default_formatters.h"

namespace Zund {

// "Idle": always three digits, a blank and a suffix that runs on through "aa" to "ZZ": "1.00 k", "1.50 aa".
class IdleFormatNumber final : public DefaultNumberFormatter {
 public:
  IdleFormatNumber();
  std::string FormatNumber(double number) const override;
};

// "Multiplier": one decimal at most, a blank and the suffix, even when that is empty: "1.5 ", "2.5 k".
class MultiplierFormatNumber final : public DefaultNumberFormatter {
 public:
  MultiplierFormatNumber() { Name = "Multiplier"; }
  std::string FormatNumber(double number) const override;
};

// "Ad": counts in hours up to a hundred of them: "30h 0m", "5d 0h".
class AdFormatTimer final : public DefaultTimeFormatter {
 public:
  AdFormatTimer() { Name = "Ad"; }
  std::string FormatTimer(int totalSeconds) const override;
};

// "Zund": the game's icon, a blank and the amount; a price in dollars while the store gives none.
class ZundFormatCost final : public DefaultCostFormatter {
 public:
  ZundFormatCost() { Name = "Zund"; }
  std::string FormatCost(ICost* cost) const override;
};

}  // namespace Zund

#pragma once

#include "sdk/core/formatters/formatter.h"
#include "sdk/core/loading/singleton.h"

namespace KolbrinSdk {

// Writes numbers, durations and prices with the instance's formatter of a name, or else its "default" one.
class FormatHelper : public Singleton<FormatHelper> {
 public:
  static std::string FormatNumber(double number, std::string_view formatterName = DEFAULT_FORMATTER);

  static std::string FormatTimer(int totalSeconds, std::string_view formatterName = DEFAULT_FORMATTER);
  // Keeps the low 32 bits.
  static std::string FormatTimer(int64_t totalSeconds, std::string_view formatterName = DEFAULT_FORMATTER);
  // Drops the fraction.
  static std::string FormatTimer(double totalSeconds, std::string_view formatterName = DEFAULT_FORMATTER);

  static std::string FormatCost(const std::shared_ptr<ICost>& cost,
                                std::string_view formatterName = DEFAULT_FORMATTER);

 protected:
  virtual void InitializeFormatters();

  std::vector<std::unique_ptr<ITimeFormatter>> _timeFormatters;
  std::vector<std::unique_ptr<ICostFormatter>> _costFormatters;
  std::vector<std::unique_ptr<INumberFormatter>> _numberFormatters;

 private:
  void OnEnable() override;

  template <class Formatter>
  static const Formatter* Find(std::vector<std::unique_ptr<Formatter>> FormatHelper::* list,
                               std::string_view name);
};

}  // namespace KolbrinSdk

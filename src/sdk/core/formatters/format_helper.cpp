/*
 * Picks a formatter by name from the instance's lists and lets it write the value. The lists are
 * filled when the component is enabled, and a static call searches the one for its kind. Where not
 * even the default turns up, the text is empty.
 */
#include "sdk/core/formatters/format_helper.h"

#include "sdk/core/formatters/default_formatters.h"

namespace KolbrinSdk {

REGISTER_TYPE(FormatHelper);

void FormatHelper::OnEnable() {
  // The number list stands for all three: once it has an entry, enabling again adds no duplicates.
  // An override of InitializeFormatters has to fill it to keep that true.
  if (_numberFormatters.empty()) InitializeFormatters();
}

void FormatHelper::InitializeFormatters() {
  _timeFormatters.push_back(std::make_unique<DefaultTimeFormatter>());
  _costFormatters.push_back(std::make_unique<DefaultCostFormatter>());
  _numberFormatters.push_back(std::make_unique<DefaultNumberFormatter>());
}

template <class Formatter>
const Formatter* FormatHelper::Find(std::vector<std::unique_ptr<Formatter>> FormatHelper::* list,
                                    std::string_view name) {
  if (Instance) {
    for (const auto& formatter : (*Instance).*list) {
      if (formatter->Name == name) return formatter.get();
    }
  }
  // One retry at most, since the second call already asks for the default: "Scientific" without
  // such an entry yields the default formatter.
  if (name != DEFAULT_FORMATTER) return Find(list, DEFAULT_FORMATTER);
  Log::Warning("Default Formatter is null!");
  return nullptr;
}

std::string FormatHelper::FormatNumber(double number, std::string_view formatterName) {
  const INumberFormatter* formatter = Find(&FormatHelper::_numberFormatters, formatterName);
  return formatter ? formatter->FormatNumber(number) : "";
}

std::string FormatHelper::FormatTimer(int totalSeconds, std::string_view formatterName) {
  const ITimeFormatter* formatter = Find(&FormatHelper::_timeFormatters, formatterName);
  return formatter ? formatter->FormatTimer(totalSeconds) : "";
}

std::string FormatHelper::FormatTimer(int64_t totalSeconds, std::string_view formatterName) {
  // 4294967356, which is 2^32 + 60, becomes 60 and reads "1m 0s".
  return FormatTimer(static_cast<int>(totalSeconds), formatterName);
}

std::string FormatHelper::FormatTimer(double totalSeconds, std::string_view formatterName) {
  return FormatTimer(TruncateToInt(totalSeconds), formatterName);
}

std::string FormatHelper::FormatCost(const std::shared_ptr<ICost>& cost, std::string_view formatterName) {
  const ICostFormatter* formatter = Find(&FormatHelper::_costFormatters, formatterName);
  return formatter ? formatter->FormatCost(cost.get()) : "";
}

}  // namespace KolbrinSdk

#pragma once

#include <string>

namespace KolbrinSdk {

class ICost;

inline constexpr const char* DEFAULT_FORMATTER = "default";

// A way of writing something, which FormatHelper finds by its name.
class NamedFormatter {
 public:
  virtual ~NamedFormatter() = default;

  std::string Name = DEFAULT_FORMATTER;
};

class INumberFormatter : public NamedFormatter {
 public:
  virtual std::string FormatNumber(double number) const = 0;
};

class ITimeFormatter : public NamedFormatter {
 public:
  virtual std::string FormatTimer(int totalSeconds) const = 0;
};

class ICostFormatter : public NamedFormatter {
 public:
  // No cost at all is free.
  virtual std::string FormatCost(ICost* cost) const = 0;
};

}  // namespace KolbrinSdk

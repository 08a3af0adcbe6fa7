#pragma once

#include <cstdint>
#include <string_view>

namespace KolbrinSdk {

struct ComparisonConstants {
  static constexpr const char* EQ = "eq";
  static constexpr const char* NE = "ne";
  static constexpr const char* GT = "gt";
  static constexpr const char* GE = "ge";
  static constexpr const char* LT = "lt";
  static constexpr const char* LE = "le";
};

// Compares by an operator's name, with `value1` on the left. Texts and flags know only "eq" and "ne"; an
// unknown operator gives false.
class ComparisonHelper {
 public:
  static bool Compare(int value1, int value2, std::string_view comparisonType);
  static bool Compare(int64_t value1, int64_t value2, std::string_view comparisonType);
  static bool Compare(std::string_view value1, std::string_view value2, std::string_view comparisonType);
  static bool Compare(bool value1, bool value2, std::string_view comparisonType);

 private:
  static bool CompareEquality(bool equal, std::string_view comparisonType);
};

}  // namespace KolbrinSdk

/*
 * Turns an operator's name from data into a comparison. Whole numbers meet in the 64-bit overload,
 * which handles the ordering operators; whatever is left, like texts and flags, goes to
 * CompareEquality. The name check registered here accepts the same six names that Compare
 * understands.
 */
#include "sdk/core/prerequisites/comparison_helper.h"

#include "engine/assets/content_check.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {
namespace {

bool IsComparison(const std::string& name) {
  using Names = ComparisonConstants;
  // An operator added to Compare must be added here too, or it will not count as a known name.
  return Contains(std::array{Names::EQ, Names::NE, Names::GT, Names::GE, Names::LT, Names::LE}, name);
}

}  // namespace

REGISTER_NAME_KIND("comparison", IsComparison);

bool ComparisonHelper::Compare(int value1, int value2, std::string_view comparisonType) {
  // Widening loses no value, and the explicit type selects the 64-bit overload instead of calling
  // this one again.
  return Compare(int64_t{value1}, int64_t{value2}, comparisonType);
}

bool ComparisonHelper::Compare(int64_t value1, int64_t value2, std::string_view comparisonType) {
  if (comparisonType == ComparisonConstants::GT) return value1 > value2;
  if (comparisonType == ComparisonConstants::GE) return value1 >= value2;
  if (comparisonType == ComparisonConstants::LT) return value1 < value2;
  if (comparisonType == ComparisonConstants::LE) return value1 <= value2;
  // "eq", "ne" and unknown names end up here. For 5 and 3, "ge" has already returned true above,
  // while "ne" gives true from the call.
  return CompareEquality(value1 == value2, comparisonType);
}

bool ComparisonHelper::Compare(std::string_view value1, std::string_view value2,
                               std::string_view comparisonType) {
  return CompareEquality(value1 == value2, comparisonType);
}

bool ComparisonHelper::Compare(bool value1, bool value2, std::string_view comparisonType) {
  return CompareEquality(value1 == value2, comparisonType);
}

bool ComparisonHelper::CompareEquality(bool equal, std::string_view comparisonType) {
  if (comparisonType == ComparisonConstants::EQ) return equal;
  if (comparisonType == ComparisonConstants::NE) return !equal;
  // An unknown operator is logged and fails even for equal values; "gt" on two texts ends here as
  // well.
  LogHelper::LogSdk(comparisonType.empty() ? "Comparison type is null or empty."
                                           : fmt::format("Unsupported comparison type {}", comparisonType));
  return false;
}

}  // namespace KolbrinSdk

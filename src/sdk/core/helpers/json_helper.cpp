/*
 * Holds the steps of the JSON templates that need no type parameter: wrapping an array, checking a
 * value before it is written, and turning a failed read into a log line.
 */
#include "sdk/core/helpers/json_helper.h"

#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

// The doubled braces are fmt's escapes: [1,2] becomes { "items": [1,2]}.
std::string JsonHelper::WrapJsonList(std::string_view json) {
  return fmt::format("{{ \"items\": {}}}", json);
}

std::string JsonHelper::WriteChecked(const Value& value, const std::type_info& type) {
  if (const std::optional<std::string> place = value.NonFinitePlace()) {
    LogHelper::LogError(
        fmt::format("A {} holds no finite number at '{}'; it is written as null", ClassName(type), *place));
  }
  return value.ToJson();
}

// Only a DataError is caught; any other exception reaches the caller.
void JsonHelper::TryParse(std::string_view json, const Action& parse) {
  try {
    parse();
  } catch (const DataError& error) {
    LogHelper::LogError(fmt::format("Error '{}' while deserializing Json '{}'", error.what(), json));
  }
}

}  // namespace KolbrinSdk

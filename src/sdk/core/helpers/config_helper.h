#pragma once

#include "sdk/core/helpers/json_helper.h"

namespace KolbrinSdk {

// Reads the configuration tables of the title data.
class ConfigHelper {
 public:
  // Null when the table is missing or, after an error, does not parse.
  template <class T>
  static std::shared_ptr<T> LoadConfig(const std::string& name) {
    const std::string text = ReadText(name);
    return text.empty() ? nullptr : JsonHelper::DesarializeObject<T>(text);
  }

  // The rows of a table that is an array, without any that are null; none when LoadConfig gives null.
  template <class Row>
  static std::vector<std::shared_ptr<Row>> LoadRows(const std::string& name) {
    const auto rows = LoadConfig<std::vector<std::shared_ptr<Row>>>(name);
    if (!rows) return {};
    std::erase(*rows, nullptr);
    return std::move(*rows);
  }

 private:
  static std::string ReadText(const std::string& name);
};

}  // namespace KolbrinSdk

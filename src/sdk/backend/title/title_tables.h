#pragma once

#include "engine/assets/content_check.h"
#include "sdk/sdk.h"

// The built-in title data: each content/tables/<key>.json is the value of that key. Folders below it hold
// the pieces that a table takes in with "$include".
namespace KolbrinSdk::TitleTables {

inline constexpr const char* FOLDER = "tables";

// All tables of a content folder as one object. A malformed one is logged as an error and left out.
Value::Object Pack(const std::string& folder);

// "tables/<key>.json"
std::string PathOf(std::string_view key);

// For a content check: the shipped table, read strictly; an empty T when there is no such file.
template <class T>
T Read(Problems& problems, std::string_view key) {
  return Content::Exists(PathOf(key)) ? problems.Read<T>(PathOf(key)) : T{};
}

}  // namespace KolbrinSdk::TitleTables

// Has `./dev check` read a table as that type and report unknown, missing and wrongly typed fields:
//   REGISTER_TABLE(items, std::vector<std::shared_ptr<BaseItemModel>>);
#define REGISTER_TABLE(key, ...)                                                          \
  [[maybe_unused]] static const bool registeredTable_##key = ::Engine::ContentCheck::Add( \
      +[](::Engine::Problems& problems) { ::KolbrinSdk::TitleTables::Read<__VA_ARGS__>(problems, #key); })

/*
 * Turns the JSON files lying directly in a content folder into one object keyed by file stem, and
 * registers checks that parse those same files.
 */
#include "sdk/backend/title/title_tables.h"

#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk::TitleTables {
namespace {

std::vector<std::string> TableFiles(const std::string& folder) {
  std::vector<std::string> files = Content::List(folder, ".json");
  // The search starts past the folder's own slash, at 7 for "tables": "tables/a.json" stays, while
  // "tables/sub/a.json" is dropped.
  std::erase_if(files,
                [&](const std::string& path) { return path.find('/', folder.size() + 1) != path.npos; });
  return files;
}

// A table that no code has registered must still be JSON.
void CheckTablesParse(Problems& problems) {
  for (const std::string& path : TableFiles(FOLDER)) problems.Attempt(path, [&] { Content::ReadJson(path); });
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckTablesParse);
REGISTER_TABLE(title_data_version, int);
REGISTER_TABLE(android_url, std::string);

Value::Object Pack(const std::string& folder) {
  Value::Object tables;
  for (const std::string& path : TableFiles(folder)) {
    try {
      // The right side is evaluated first, so a file that throws leaves no empty entry behind.
      tables[Content::Stem(path)] = Content::ReadJson(path);
    } catch (const DataError& error) {
      LogHelper::LogError(error.what());
    }
  }
  return tables;
}

std::string PathOf(std::string_view key) { return fmt::format("{}/{}.json", FOLDER, key); }

}  // namespace KolbrinSdk::TitleTables

/*
 * Finds files by their path below an ordered set of content folders and reads them as text or
 * JSON. Locate decides which folder supplies a path, and Read and ReadJson go by its answer, so a
 * file in an earlier folder hides one of the same path in a later folder. Parsed JSON then passes
 * through a splicing step that lists a folder and reads its files the same way, one depth level
 * further down.
 */
#include "engine/assets/content.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/text.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int MAX_INCLUDE_DEPTH = 8;

const std::vector<fs::path>& Folders() { return Application::Current().Options().ContentFolders; }

Value ReadWithIncludes(std::string_view path, int depth);

void AppendIncluded(const std::string& folder, Value::List& list, int depth) {
  // The depth counts files nested in one another, so a folder that includes itself ends here
  // instead of using up the stack. ReadJson starts at 0: eight nested levels pass, and an include
  // inside a file at depth 8 throws.
  if (depth >= MAX_INCLUDE_DEPTH) throw DataError(fmt::format("'{}' includes itself", folder));
  for (const std::string& file : Content::List(folder, ".json")) {
    Value included = ReadWithIncludes(file, depth + 1);
    if (included.IsList()) {
      std::ranges::move(included.AsList(), std::back_inserter(list));
    } else {
      list.push_back(std::move(included));
    }
  }
}

void SpliceIncludes(Value& value, int depth) {
  if (value.IsObject()) {
    for (auto& [name, member] : value.AsObject()) SpliceIncludes(member, depth);
  }
  if (!value.IsList()) return;
  // The elements are taken out and the emptied list is refilled in order, so the loop never walks
  // a list that is growing. With a folder whose files hold [5, 6] and 7, [1, {"$include": ...}, 2]
  // becomes [1, 5, 6, 7, 2].
  for (Value& element : std::exchange(value.AsList(), {})) {
    if (const Value* folder = element.Find("$include")) {
      AppendIncluded(folder->AsText(), value.AsList(), depth);
    } else {
      SpliceIncludes(element, depth);
      value.AsList().push_back(std::move(element));
    }
  }
}

Value ReadWithIncludes(std::string_view path, int depth) {
  // Stays outside the try because its error names the path already.
  const std::string text = Content::Read(path);
  try {
    Value value = Value::Parse(text);
    // The text search spares most trees the walk; a chance hit inside some string costs only time.
    if (Text::Contains(text, "$include")) SpliceIncludes(value, depth);
    return value;
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace

std::optional<fs::path> Content::Locate(std::string_view path) {
  // Keys come from tables that can be downloaded, and must not lead out of the content folders.
  if (path.starts_with('/') || Text::Contains(path, "..")) return std::nullopt;
  for (const fs::path& folder : Folders()) {
    std::error_code ignored;
    // The error_code overload turns a failed lookup into false, so the search goes on to the next
    // folder.
    if (fs::path file = folder / path; fs::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

bool Content::Exists(std::string_view path) { return Locate(path).has_value(); }

std::string Content::Read(std::string_view path) {
  const std::optional<fs::path> location = Locate(path);
  std::ifstream file(location.value_or(""), std::ios::binary);
  if (!file) throw DataError(fmt::format("{}: no such content file", path));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

Value Content::ReadJson(std::string_view path) { return ReadWithIncludes(path, 0); }

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
  // The set sorts the paths and keeps one that occurs in several folders from being listed twice.
  std::set<std::string> paths;
  for (const fs::path& root : Folders()) {
    std::error_code missingFolder;
    // With an error code, a root that lacks this folder yields the end iterator and is skipped.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
      const std::string& full = entry.path().native();
      if (entry.is_regular_file() && full.ends_with(extension))
        paths.insert(full.substr((root / "").native().size()));
    }
  }
  return {paths.begin(), paths.end()};
}

std::string Content::Stem(std::string_view path) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so nothing is cut.
  // "templates/kit/Card.json" becomes "Card.json", then "Card".
  path.remove_prefix(path.rfind('/') + 1);
  return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace Engine

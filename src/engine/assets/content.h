#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value.h"

// The shipped files, named by their path below the content folders: "templates/kit/Card.json".
namespace Engine::Content {

bool Exists(std::string_view path);
// Where the file really is.
std::optional<std::filesystem::path> Locate(std::string_view path);
// These two throw DataError, naming the file, when it is missing or malformed.
std::string Read(std::string_view path);
// In any list, an element {"$include": "folder"} stands for the contents of every .json file in that
// content folder, in name order: the elements of a list, or else the one value.
Value ReadJson(std::string_view path);

// The paths of the files at any depth below a folder that end in `extension`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension = {});
// The file's name without folders and extension.
std::string Stem(std::string_view path);

}  // namespace Engine::Content

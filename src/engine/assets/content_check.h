#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content.h"
#include "engine/data/codecs.h"

namespace Engine {

class Node;

// What a content check has found wrong.
class Problems {
 public:
  // `place` is the file and, where there is one, the node or field.
  void Add(std::string_view place, std::string_view message);
  // Adds a line that already names its place.
  void Add(std::string line);
  // Runs `step`; an exception becomes a problem.
  void Attempt(std::string_view place, const std::function<void()>& step);
  // Adds a problem unless `name` is among the names of that kind.
  void RequireName(std::string_view place, std::string_view kind, const std::string& name);

  // Reads a content file as a T, reporting every unknown, missing or wrongly typed field.
  template <class T>
  T Read(const std::string& path, Reader::Mode mode = Reader::Mode::Stored) {
    T result{};
    Attempt(path, [&] {
      Reader reader(mode, path);
      reader.Check = this;
      result = FromValue<T>(Content::ReadJson(path), reader);
    });
    return result;
  }

  const std::vector<std::string>& Lines() const { return _lines; }

 private:
  std::vector<std::string> _lines;
};

// `./dev check`: loads every template and scene, then runs the registered checks. It runs inside an
// application in which no scene is loaded.
namespace ContentCheck {

using Check = void (*)(Problems& problems);
// Gets each template and scene, made with its fields read but with no hook run.
using TreeCheck = void (*)(const std::string& path, Node& root, Problems& problems);
using NameTest = bool (*)(const std::string& name);

Problems Run();

bool Add(Check check);
bool Add(TreeCheck check);
bool AddNameKind(std::string_view kind, NameTest exists);

}  // namespace ContentCheck
}  // namespace Engine

// Adds a function, a Check or a TreeCheck, to the content check.
#define REGISTER_CONTENT_CHECK(function) \
  [[maybe_unused]] static const bool registered##function = ::Engine::ContentCheck::Add(&function)
// Says which names of a kind ("text", "sound") exist, for Fields::RefersTo and Problems::RequireName. The
// engine itself knows the kinds "template" and "scene".
#define REGISTER_NAME_KIND(kind, function)                  \
  [[maybe_unused]] static const bool registered##function = \
      ::Engine::ContentCheck::AddNameKind(kind, &function)

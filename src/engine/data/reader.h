#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/data/value.h"

namespace Engine {

class Component;
class Node;
class Problems;

// The state of one reading: its rules, and the place that an error will name.
class Reader {
 public:
  // Stored: tables and saves. A member that is null, 0 or false keeps the constructor's value, and
  // unknown members are ignored.
  // Authored: templates and other content. Every member is assigned; unknown members and missing required
  // ones are errors.
  enum class Mode { Stored, Authored };

  explicit Reader(Mode mode, std::string source = {}) : ReadMode(mode), _source(std::move(source)) {}

  // Names a member or element in error messages for as long as it exists.
  class Step {
   public:
    Step(Reader& reader, std::string_view member);
    Step(Reader& reader, size_t index);
    Step(const Step&) = delete;
    ~Step() { _reader._path.pop_back(); }

   private:
    Reader& _reader;
  };

  // "tables/shop.json: Sections[2].Id"
  std::string Place() const;
  // Throws DataError. A codec may also throw one without a place; it is added on the way up.
  [[noreturn]] void Fail(std::string_view message) const;
  // Runs a step of reading; a DataError gets this place, and is collected instead of thrown during a check
  // or while damage is collected.
  void Attempt(const std::function<void()>& step);

  Mode ReadMode;
  // Set during a content check, which also holds stored data to the authored rules on unknown and
  // required members, loads the assets that are named and looks up the names that fields refer to.
  Problems* Check = nullptr;
  // Set while stored data is read for what can be kept: an error is collected here instead of thrown, and
  // the member or element that failed keeps what it had, or is left out.
  std::vector<std::string>* Damage = nullptr;
  // Set while the components of a node are read: where "@Path" references start from.
  Node* Context = nullptr;
  // Set while cloning: the entities that written references stand for.
  const std::vector<Entity*>* References = nullptr;
  // Set while a field that the game never takes below zero is read, lists and maps included.
  bool NeverNegative = false;

 private:
  struct PathStep {
    std::string_view Member;
    size_t Index = 0;
  };

  void Collect(const std::string& problem);

  std::string _source;
  std::vector<PathStep> _path;
};

// The state of one writing.
struct Writer {
  // Compact: members that are null, 0 or false are left out, and an object of another class than the
  // declared one carries "$type".
  // Full: every member and no "$type".
  // Exact: every member, and "$type" as in Compact.
  enum class Mode { Compact, Full, Exact };

  Mode WriteMode = Mode::Compact;
  // Set while cloning: references are written as positions in this list.
  std::vector<Entity*>* References = nullptr;
  // The shared records being written, to leave out one that refers back to itself.
  std::vector<const void*> Open = {};
};

}  // namespace Engine

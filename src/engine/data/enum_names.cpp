/*
 * Finds enum names by cutting up the text that the compiler gives for SpellEnumValues. Both
 * lookups share the list from NamesIn, where a name's index is its enum value.
 */
#include "engine/data/enum_names.h"

#include <unordered_map>
#include <vector>

#include "engine/base/lists.h"
#include "engine/base/text.h"

namespace Engine::Detail {
namespace {

// The spelling ends in "Values = <Space::Kind::First, (Space::Kind)1, ...>]"; a value with no member is
// spelled as a cast, and so ends in ")" and its number.
const std::vector<std::string>& NamesIn(const char* spelling) {
  // Keyed by the pointer, not the characters: each enum's spelling is one static array, so it is
  // parsed once.
  static std::unordered_map<const char*, std::vector<std::string>> known;
  std::vector<std::string>& names = known[spelling];
  if (!names.empty()) return names;
  constexpr std::string_view OPENING = "Values = <";
  std::string_view list = spelling;
  list.remove_prefix(list.rfind(OPENING) + OPENING.size());
  for (const std::string& entry : Text::Split(list.substr(0, list.rfind('>')), ',')) {
    // "Space::Kind::First" leaves "First" and "(Space::Kind)7" leaves "7", stored below as an
    // empty name to keep index and value in step.
    const std::string name = Text::Trim(entry.substr(entry.find_last_of(":)") + 1));
    names.push_back(Text::ToInt(name) ? "" : name);
  }
  return names;
}

}  // namespace

std::string EnumNameIn(const char* spelling, int value) {
  const std::vector<std::string>& names = NamesIn(spelling);
  return value >= 0 && value < Count(names) && !names[value].empty() ? names[value] : std::to_string(value);
}

std::optional<int> EnumValueIn(const char* spelling, std::string_view name) {
  const std::vector<std::string>& names = NamesIn(spelling);
  // An empty name is refused, since it would match the first value without a member.
  for (int value = 0; value < Count(names) && !name.empty(); ++value) {
    if (Text::EqualIgnoringCase(names[value], name)) return value;
  }
  return std::nullopt;
}

}  // namespace Engine::Detail

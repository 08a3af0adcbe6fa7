/*
 * Spoils a string in place and returns a description of what was done to it. Damage draws the kind
 * of harm: a cut, a flipped bit or, for JSON, a call to Retype, which swaps a value found by
 * PickPlace for one from a fixed list. Every choice is drawn from the caller's random stream, so
 * adding or reordering draws changes what a given stream produces.
 */
#include "tools/trials/damage.h"

#include "engine/core.h"

namespace Tools {
namespace {

using namespace Engine;

// `Held` points into the document that was walked, so that document must outlive it.
struct Place {
  Value* Held;
  std::string Path;
};

// Walks down at random, so that a table's outer members are hit as often as its many rows.
Place PickPlace(Value& value, const std::string& path, RandomStream& random) {
  constexpr float CHANCE_TO_STOP = 0.12f;
  // Plain values and empty containers count as size 0, which ends the walk there. Any container
  // may also be chosen itself, even the root.
  const int size = value.IsList() ? Count(value.AsList()) : value.IsObject() ? Count(value.AsObject()) : 0;
  if (size == 0 || random.Float(0, 1) < CHANCE_TO_STOP) return {&value, path};
  // The first rows are those that a player early in the game meets.
  const int index = random.Int(0, 2) ? random.Int(0, size) : random.Int(0, std::min(size, 8));
  if (value.IsList()) return PickPlace(value.AsList()[index], fmt::format("{}[{}]", path, index), random);
  auto& [name, member] = *(value.AsObject().begin() + index);
  return PickPlace(member, path + "." + name, random);
}

std::string Retype(std::string& json, RandomStream& random) {
  constexpr const char* STRANGERS[] = {
      "null",        "true",    "0",  "-1",     "2147483647", "-9223372036854775807",    "1e308", "\"\"",
      "\"rubbish\"", "\"NaN\"", "[]", "[null]", "{}",         "{\"$type\": \"Nothing\"}"};
  Value document = Value::Parse(json);
  const Place place = PickPlace(document, "$", random);
  const char* stranger = STRANGERS[random.Int(0, std::size(STRANGERS))];
  *place.Held = Value::Parse(stranger);
  json = document.ToJson();
  return fmt::format("{} = {}", place.Path, stranger);
}

}  // namespace

bool IsJson(std::string_view text) {
  // The parsed value is thrown away. Exceptions other than DataError pass through to the caller.
  try {
    Value::Parse(text);
    return true;
  } catch (const DataError&) {
    return false;
  }
}

std::string Damage(std::string& bytes, RandomStream& random) {
  // The upper bound is exclusive, so text that is not JSON draws 0 or 1 and never reaches Retype,
  // while JSON goes there on 2 to 5.
  const int way = random.Int(0, IsJson(bytes) ? 6 : 2);
  if (way >= 2) return Retype(bytes, random);
  const int at = random.Int(0, Count(bytes));
  // An empty string has no byte to flip, so it takes this branch whatever was drawn.
  if (way == 0 || bytes.empty()) {
    bytes.resize(at);
    return fmt::format("cut at byte {}", at);
  }
  bytes[at] ^= static_cast<char>(1 << random.Int(0, 7));
  return fmt::format("a bit flipped in byte {}", at);
}

}  // namespace Tools

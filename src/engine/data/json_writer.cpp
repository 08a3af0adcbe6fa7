/*
 * Spells a Value as JSON text, either compact or indented by two spaces a level. Value::ToJson
 * runs a JsonWriter, which recurses through Write and WriteAll and appends to one string; the
 * depth it counts serves only the indentation. Floats and doubles go through RealText, so that
 * they stay recognisable as real numbers.
 */
#include <charconv>
#include <cmath>

#include "engine/base/text.h"
#include "engine/data/value.h"

namespace Engine {
namespace {

constexpr int SMALLEST_PLAIN_EXPONENT = -4;

// The shortest text that reads back the same, always with a point or an exponent. JSON has no infinity and no
// NaN, and stored data must not hold one: either is written as null, which a reader takes as absent.
template <class Real>
std::string RealText(Real number) {
  constexpr int LARGEST_PLAIN_EXPONENT = std::is_same_v<Real, float> ? 6 : 14;
  if (!std::isfinite(number)) return "null";
  const auto spell = [number](std::chars_format format) {
    char text[48];
    return std::string(text, std::to_chars(text, std::end(text), number, format).ptr);
  };
  const std::string scientific = spell(std::chars_format::scientific);
  const int exponent = *Text::ToInt(scientific.substr(scientific.find('e') + 1));
  // As a double, 1e14 is still written out in full, while 1e15 becomes 1E+15; at the small end
  // 0.0001 stays plain and 0.00001 becomes 1E-05.
  if (exponent < SMALLEST_PLAIN_EXPONENT || exponent > LARGEST_PLAIN_EXPONENT) return Text::Upper(scientific);
  const std::string plain = spell(std::chars_format::fixed);
  // The fixed spelling of 3.0 is just 3, which would read back as an integer without the added
  // point.
  return Text::Contains(plain, ".") ? plain : plain + ".0";
}

class JsonWriter {
 public:
  explicit JsonWriter(bool indented) : _indented(indented) {}

  void Write(const Value& value) {
    switch (value.GetKind()) {
      case Value::Kind::Null:
        return Put("null");
      case Value::Kind::Bool:
        return Put(value.AsBool() ? "true" : "false");
      case Value::Kind::Integer:
        return Put(std::to_string(value.AsInt64()));
      case Value::Kind::Single:
        // Kept apart from Double: 0.1f is spelled 0.1 as a float, but widened to a double it would
        // come out as 0.10000000149011612.
        return Put(RealText(value.AsFloat()));
      case Value::Kind::Double:
        return Put(RealText(value.AsDouble()));
      case Value::Kind::Text:
        return WriteText(value.AsText());
      case Value::Kind::List:
        return WriteAll("[", value.AsList(), "]");
      case Value::Kind::Object:
        return WriteAll("{", value.AsObject(), "}");
    }
  }

  std::string Json;

 private:
  void Put(std::string_view text) { Json += text; }

  void Write(const Value::Object::value_type& member) {
    WriteText(member.first);
    Put(_indented ? ": " : ":");
    Write(member.second);
  }

  template <class Entries>
  void WriteAll(std::string_view open, const Entries& entries, std::string_view close) {
    Put(open);
    ++_depth;
    bool first = true;
    for (const auto& entry : entries) {
      // Only the first entry goes without a comma. In an empty container the flag stays true, so
      // no line break comes between its brackets.
      if (!std::exchange(first, false)) Put(",");
      NewLine();
      Write(entry);
    }
    // Lowered before the last line break, so that the closing bracket lines up with the line that
    // opened it.
    --_depth;
    if (!first) NewLine();
    Put(close);
  }

  void WriteText(std::string_view text) {
    Put("\"");
    for (const char letter : text) {
      if (letter == '"' || letter == '\\') {
        Json.append({'\\', letter});
      } else if (letter == '\n') {
        Put("\\n");
      } else if (static_cast<unsigned char>(letter) < ' ') {
        Put(fmt::format("\\u{:04x}", static_cast<int>(letter)));
      } else {
        Json += letter;
      }
    }
    Put("\"");
  }

  void NewLine() {
    if (_indented) Json.append("\n").append(2 * _depth, ' ');
  }

  bool _indented;
  int _depth = 0;
};

}  // namespace

std::string Value::ToJson(bool indented) const {
  JsonWriter writer(indented);
  writer.Write(*this);
  return std::move(writer.Json);
}

}  // namespace Engine

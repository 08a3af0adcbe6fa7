#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"

namespace Engine {

// Input that is malformed or does not fit its type. The message names the place.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Any JSON value. Single precision stays single, and members keep their order.
class Value {
 public:
  enum class Kind : uint8_t { Null, Bool, Integer, Single, Double, Text, List, Object };
  using List = std::vector<Value>;
  using Object = TextMap<Value>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool value) : _kind(Kind::Bool), _integer(value) {}
  template <std::integral T>
  Value(T value) : _kind(Kind::Integer), _integer(static_cast<int64_t>(value)) {}
  Value(float value) : _kind(Kind::Single), _real(value) {}
  Value(double value) : _kind(Kind::Double), _real(value) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(List list);
  Value(Object object);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value();

  // JSON text, which may hold comments. Throws DataError, with line and column, for malformed or absurdly
  // deep text.
  static Value Parse(std::string_view json);
  // On one line, or indented for people to read. A number that is not finite is written as null.
  std::string ToJson(bool indented = false) const;
  // Where the first number that is not finite stands, such as "Resources.wood" or "[2]" ("" for this
  // value itself); none when every number is finite.
  std::optional<std::string> NonFinitePlace() const;
  // As a person would write it: a text without quotes, null as nothing, anything else as JSON.
  std::string ToText() const;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsBool() const { return _kind == Kind::Bool; }
  bool IsInteger() const { return _kind == Kind::Integer; }
  bool IsNumber() const { return _kind >= Kind::Integer && _kind <= Kind::Double; }
  bool IsText() const { return _kind == Kind::Text; }
  bool IsList() const { return _kind == Kind::List; }
  bool IsObject() const { return _kind == Kind::Object; }

  // These throw DataError for a value of another kind. A number, or a text that spells one, serves as any
  // number that can hold it.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;
  const List& AsList() const;
  List& AsList();
  const Object& AsObject() const;
  Object& AsObject();

  // A member of an object; null when it is missing or this is no object.
  const Value* Find(std::string_view name) const;
  const Value& operator[](std::string_view name) const;

  bool operator==(const Value& other) const;

 private:
  [[noreturn]] void ThrowExpected(std::string_view expected) const;

  Kind _kind = Kind::Null;
  union {
    int64_t _integer = 0;
    double _real;
    std::string* _text;
    List* _list;
    Object* _object;
  };
};

}  // namespace Engine

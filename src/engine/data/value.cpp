/*
 * Builds, copies, converts and compares JSON values. The kind tag tells which union member is in
 * use, and a text, list or object lives in a heap block that its value alone owns, so
 * construction, copying, moving and destruction all go by the tag. The typed readers check the
 * tag, convert where the result is exact enough for the type, and otherwise end in ThrowExpected,
 * which raises a DataError quoting what was found.
 */
#include "engine/data/value.h"

#include <cmath>
#include <limits>

#include "engine/base/math.h"
#include "engine/base/text.h"

namespace Engine {

Value::Value(const char* text) : Value(std::string(text)) {}

Value::Value(std::string_view text) : Value(std::string(text)) {}

Value::Value(std::string text) : _kind(Kind::Text), _text(new std::string(std::move(text))) {}

Value::Value(List list) : _kind(Kind::List), _list(new List(std::move(list))) {}

Value::Value(Object object) : _kind(Kind::Object), _object(new Object(std::move(object))) {}

// The initializers finish a null, a bool or a number. The other kinds then get a deep copy of
// their own, or two destructors would delete the same block.
Value::Value(const Value& other) : _kind(other._kind), _integer(other._integer) {
  if (IsText()) _text = new std::string(*other._text);
  if (IsList()) _list = new List(*other._list);
  if (IsObject()) _object = new Object(*other._object);
}

// Leaving the source as Null passes on ownership, because its destructor then deletes nothing.
Value::Value(Value&& other) noexcept
    : _kind(std::exchange(other._kind, Kind::Null)), _integer(other._integer) {}

// The argument is complete before the swap, so assigning a value to itself or one of its own
// members to it works. The old content leaves with `other`.
Value& Value::operator=(Value other) noexcept {
  std::swap(_kind, other._kind);
  std::swap(_integer, other._integer);
  return *this;
}

Value::~Value() {
  if (IsText()) delete _text;
  if (IsList()) delete _list;
  if (IsObject()) delete _object;
}

void Value::ThrowExpected(std::string_view expected) const {
  constexpr size_t LONGEST_QUOTE = 60;
  std::string found = ToJson();
  if (found.size() > LONGEST_QUOTE) found = found.substr(0, LONGEST_QUOTE) + "...";
  throw DataError(fmt::format("expected {}, found {}", expected, found));
}

std::string Value::ToText() const { return IsText() ? *_text : IsNull() ? "" : ToJson(); }

bool Value::AsBool() const {
  if (IsBool()) return _integer != 0;
  if (IsText() && Text::EqualIgnoringCase(*_text, "true")) return true;
  if (IsText() && Text::EqualIgnoringCase(*_text, "false")) return false;
  ThrowExpected("true or false");
}

int Value::AsInt() const {
  const int64_t number = AsInt64();
  // 3000000000 passes AsInt64 but is refused here instead of wrapping to a negative number.
  if (!std::in_range<int>(number)) ThrowExpected("a whole number of 32 bits");
  return static_cast<int>(number);
}

int64_t Value::AsInt64() const {
  constexpr double LIMIT = 0x1p63;
  if (IsInteger()) return _integer;
  // NaN fails the comparison with its own truncation and infinity fails the limit, so the cast
  // stays in range. 2.0 gives 2, while 2.5 falls through to the error.
  if (IsNumber() && _real == std::trunc(_real) && std::abs(_real) < LIMIT) return static_cast<int64_t>(_real);
  if (const auto number = IsText() ? Text::ToInt64(*_text) : std::nullopt) return *number;
  ThrowExpected("a whole number");
}

float Value::AsFloat() const { return static_cast<float>(AsDouble()); }

double Value::AsDouble() const {
  if (IsNumber()) return IsInteger() ? static_cast<double>(_integer) : _real;
  if (const auto number = IsText() ? Text::ToDouble(*_text) : std::nullopt) return *number;
  ThrowExpected("a number");
}

const std::string& Value::AsText() const {
  if (!IsText()) ThrowExpected("a text");
  return *_text;
}

const Value::List& Value::AsList() const {
  if (!IsList()) ThrowExpected("a list");
  return *_list;
}

Value::List& Value::AsList() { return const_cast<List&>(std::as_const(*this).AsList()); }

const Value::Object& Value::AsObject() const {
  if (!IsObject()) ThrowExpected("an object");
  return *_object;
}

Value::Object& Value::AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }

const Value* Value::Find(std::string_view name) const { return IsObject() ? _object->Find(name) : nullptr; }

const Value& Value::operator[](std::string_view name) const {
  // A shared null lets lookups be chained through members that are missing, and being static it
  // outlives the returned reference.
  static const Value none(nullptr);
  const Value* member = Find(name);
  return member ? *member : none;
}

std::optional<std::string> Value::NonFinitePlace() const {
  // The path grows from the inside out. For {"a": [1, inf]} the number gives "", the list makes it
  // "[1]" and the object "a[1]"; a dot goes only before a name.
  const auto within = [](std::string step, const std::optional<std::string>& rest) {
    if (rest && !rest->empty()) step += rest->starts_with('[') ? *rest : "." + *rest;
    return step;
  };
  if (_kind == Kind::Single || _kind == Kind::Double) {
    return std::isfinite(_real) ? std::nullopt : std::optional<std::string>("");
  }
  if (IsList()) {
    for (size_t i = 0; i < _list->size(); ++i) {
      if (auto place = (*_list)[i].NonFinitePlace()) return within(fmt::format("[{}]", i), place);
    }
  }
  if (IsObject()) {
    for (const auto& [name, member] : *_object) {
      if (auto place = member.NonFinitePlace()) return within(name, place);
    }
  }
  return std::nullopt;
}

bool Value::operator==(const Value& other) const {
  // Two integers skip this branch, since as doubles 2^53 and 2^53 + 1 would be equal. Mixed kinds
  // compare by value, so 1 equals 1.0, but true never equals 1.
  if (IsNumber() && other.IsNumber() && !(IsInteger() && other.IsInteger()))
    return AsDouble() == other.AsDouble();
  if (_kind != other._kind) return false;
  if (IsText()) return *_text == *other._text;
  if (IsList()) return *_list == *other._list;
  if (IsObject()) return *_object == *other._object;
  return IsNull() || _integer == other._integer;
}

}  // namespace Engine

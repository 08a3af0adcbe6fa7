/*
 * Turns JSON text into a Value without building nlohmann's own tree. Value::Parse hands a
 * ValueBuilder to the library's SAX parser, whose callbacks arrive in text order; containers still
 * being filled wait on a stack and join their parent when they close. Errors leave as a DataError
 * thrown from inside a callback, so a Value that is returned is complete.
 */
#include <nlohmann/json.hpp>

#include "engine/data/value.h"

namespace Engine {
namespace {

// Beyond these, input is taken to be hostile: depth would exhaust the stack, and width the patience.
constexpr size_t MAX_DEPTH = 128;
constexpr size_t MAX_MEMBERS = 20000;

class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Value Result;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override {
    // A number above the int64_t range, such as 9223372036854775808, is kept as a double and may
    // lose its low digits.
    return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Value::Object()); }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Value::List()); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    // Counted before the value arrives, so any key that follows 20000 members is refused, even one
    // that repeats.
    if (_open.back().Container.AsObject().size() >= MAX_MEMBERS)
      throw DataError("an object has too many members");
    _open.back().Key = std::move(name);
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    // Drops the library's own "[json.exception...] ".
    const std::string_view message = error.what();
    throw DataError(std::string(message.substr(message.find(' ') + 1, 300)));
  }

 private:
  struct OpenValue {
    Value Container;
    // Kept per level, since a nested object sets keys of its own before the value for this one is
    // complete.
    std::string Key;
  };

  bool Add(Value value) {
    if (_open.empty()) {
      Result = std::move(value);
    } else if (OpenValue& parent = _open.back(); parent.Container.IsList()) {
      parent.Container.AsList().push_back(std::move(value));
    } else {
      // A repeated key overwrites the earlier value.
      parent.Container.AsObject()[parent.Key] = std::move(value);
    }
    return true;
  }

  bool Open(Value container) {
    if (_open.size() >= MAX_DEPTH) throw DataError(fmt::format("nested more than {} deep", MAX_DEPTH));
    _open.push_back({std::move(container), {}});
    return true;
  }

  bool Close() {
    // Moved out before the pop, so that Add sees the parent, or an empty stack for the outermost
    // container.
    Value closed = std::move(_open.back().Container);
    _open.pop_back();
    return Add(std::move(closed));
  }

  std::vector<OpenValue> _open;
};

}  // namespace

Value Value::Parse(std::string_view json) {
  constexpr bool WHOLE_TEXT = true;
  constexpr bool ALLOW_COMMENTS = true;
  ValueBuilder builder;
  nlohmann::json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, WHOLE_TEXT, ALLOW_COMMENTS);
  return std::move(builder.Result);
}

}  // namespace Engine

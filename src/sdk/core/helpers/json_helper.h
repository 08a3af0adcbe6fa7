#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// JSON under the game's one convention.
//
// Reading never throws: a text that does not parse or fit logs an error and gives nothing. A member that is
// null, 0 or false leaves the constructor's value. "$type" may stand anywhere in an object, with or without
// a module, and must name a registered subclass of the declared one.
class JsonHelper {
 public:
  template <class T>
  struct Wrapper {
    static void Describe(Fields<Wrapper>& fields) { fields.Optional("items", &Wrapper::items); }
    std::optional<std::vector<T>> items;
  };

  // Reading
  // T is a described class, a vector or a map. An error names `source` as the place.
  template <class T>
  static std::shared_ptr<T> DesarializeObject(std::string_view json, std::string source = {}) {
    std::shared_ptr<T> result;
    TryParse(json, [&] {
      result = FromValue<std::shared_ptr<T>>(Value::Parse(json), Reader::Mode::Stored, std::move(source));
    });
    return result;
  }
  // The text is an array. T is the element as it is held: a value or a shared_ptr.
  template <class T>
  static std::optional<std::vector<T>> DeserializeObjectList(std::string_view json) {
    const auto wrapper = DesarializeObject<Wrapper<T>>(WrapJsonList(json));
    return wrapper ? std::move(wrapper->items) : std::nullopt;
  }

  // Writing
  // With the settings, members that are null, 0 or false are left out and subclasses carry "$type". Without
  // them, every member is written and no "$type". A number that is not finite is logged and written as null.
  template <class T>
  static std::string SerializeObject(const T& object, bool useSettings) {
    return SerializeObject(object, useSettings ? Writer::Mode::Compact : Writer::Mode::Full);
  }
  template <class T>
  static std::string SerializeObject(const T& object, Writer::Mode customSettings) {
    return WriteChecked(ToValue(object, customSettings), typeid(T));
  }
  // Both write an object whose only member is "items".
  template <class T>
  static std::string SerializeObjectList(const std::vector<T>& list) {
    return SerializeObject(Wrapper<T>{list}, false);
  }
  template <class T, size_t Length>
  static std::string SerializeObjectArray(const std::array<T, Length>& array) {
    return SerializeObjectList(std::vector<T>(array.begin(), array.end()));
  }

 private:
  static std::string WrapJsonList(std::string_view json);
  static std::string WriteChecked(const Value& value, const std::type_info& type);
  static void TryParse(std::string_view json, const Action& parse);
};

}  // namespace KolbrinSdk

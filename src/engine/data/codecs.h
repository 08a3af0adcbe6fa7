#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/data/enum_names.h"
#include "engine/data/fields.h"
#include "engine/tween/ease.h"

// The types that a described field can have: bool, integers, float, double, std::string, an `enum class`
// (written as a number, read from a number or a name), Value, Vec2/3/4, Color, Curve, DateTime, a class
// with a Describe, and std::optional, std::shared_ptr, std::vector and OrderedMap of these. scene_codecs.h
// adds Ref and Actions, and assets.h Asset.
//
// Use std::optional or std::shared_ptr where "absent" differs from empty; a null element of a list of
// shared_ptr stays null.
namespace Engine {

template <class T>
struct Codec {
  static void Read(const Value& value, T& target, Reader& reader) {
    if (!value.IsNull()) DescriptionOf<T>().Read(value, &target, reader);
  }
  static Value Write(const T& source, Writer& writer) { return DescriptionOf<T>().Write(&source, writer); }
};

#define DECLARE_CODEC(Type)                                             \
  template <>                                                           \
  struct Codec<Type> {                                                  \
    static void Read(const Value& value, Type& target, Reader& reader); \
    static Value Write(const Type& source, Writer& writer);             \
  }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(unsigned);
DECLARE_CODEC(int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Value);
// [x, y, z], or one number for all axes.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
DECLARE_CODEC(Color);
DECLARE_CODEC(Curve);
DECLARE_CODEC(DateTime);

namespace Detail {

int ReadEnum(const Value& value, const char* spelling, Reader& reader);
// The registered record that the value's "$type" names; null when it has none.
const RegisteredType* NamedRecordType(const Value& value, Reader& reader);
[[noreturn]] void FailRecordType(const RegisteredType* named, const std::type_info& declared, Reader& reader);
// `object` is the most derived one; it is written by `declared` unless its own class is registered.
Value WriteShared(const void* object, const std::type_info& actual, const std::type_info& declared,
                  const void* asDeclared, const TypeDescription& description, Writer& writer);
void ReadElements(const Value& value, Reader& reader, void* list,
                  void (*append)(const Value&, void*, Reader&));

}  // namespace Detail

template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(const Value& value, E& target, Reader& reader) {
    target = static_cast<E>(Detail::ReadEnum(value, Detail::EnumSpelling<E>(), reader));
  }
  static Value Write(E source, Writer&) { return static_cast<int>(source); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& target, Reader& reader) {
    target.reset();
    if (!value.IsNull()) Codec<T>::Read(value, target.emplace(), reader);
  }
  static Value Write(const std::optional<T>& source, Writer& writer) {
    return source ? Codec<T>::Write(*source, writer) : Value();
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const Value& value, std::shared_ptr<T>& target, Reader& reader) {
    target.reset();
    if (value.IsNull()) return;
    if constexpr (std::is_base_of_v<Record, T>) {
      const RegisteredType* named = Detail::NamedRecordType(value, reader);
      if (named) return ReadNamed(*named, value, target, reader);
    }
    if constexpr (std::is_abstract_v<T>) {
      Detail::FailRecordType(nullptr, typeid(T), reader);
    } else {
      std::shared_ptr<T> made(new T());
      Codec<T>::Read(value, *made, reader);
      target = std::move(made);
    }
  }

  static Value Write(const std::shared_ptr<T>& source, Writer& writer) {
    if (!source) return {};
    const T& object = *source;
    if constexpr (std::is_base_of_v<Record, T>) {
      return Detail::WriteShared(dynamic_cast<const void*>(&object), typeid(object), typeid(T), &object,
                                 DescriptionOf<T>(), writer);
    } else if constexpr (Detail::Described<T>) {
      return Detail::WriteShared(&object, typeid(T), typeid(T), &object, DescriptionOf<T>(), writer);
    } else {
      return Codec<T>::Write(object, writer);
    }
  }

 private:
  static void ReadNamed(const RegisteredType& named, const Value& value, std::shared_ptr<T>& target,
                        Reader& reader) {
    const std::shared_ptr<Record> record(named.NewRecord());
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(record);
    if (!typed) Detail::FailRecordType(&named, typeid(T), reader);
    named.Description().Read(value, dynamic_cast<void*>(record.get()), reader);
    // Records that hand out pointers to themselves learn their holder only from a pointer of their own type.
    if constexpr (requires { typed->weak_from_this(); }) {
      target = std::shared_ptr<T>(typed.get(), [keep = record](T*) mutable { keep.reset(); });
    } else {
      target = std::move(typed);
    }
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& target, Reader& reader) {
    target.clear();
    Detail::ReadElements(value, reader, &target, [](const Value& element, void* list, Reader& elementReader) {
      T item{};
      Codec<T>::Read(element, item, elementReader);
      static_cast<std::vector<T>*>(list)->push_back(std::move(item));
    });
  }
  static Value Write(const std::vector<T>& source, Writer& writer) {
    Value::List list;
    for (const T& item : source) list.push_back(Codec<T>::Write(item, writer));
    return list;
  }
};

// Reading adds to what the constructor put in the map. Keys are texts, integers or enums (by name).
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
  static void Read(const Value& value, OrderedMap<Key, T>& target, Reader& reader) {
    if (value.IsNull()) return;
    for (const auto& [name, member] : value.AsObject()) {
      const Reader::Step step(reader, name);
      reader.Attempt([&] {
        Key key{};
        Codec<Key>::Read(name, key, reader);
        T item{};
        Codec<T>::Read(member, item, reader);
        target[key] = std::move(item);
      });
    }
  }
  static Value Write(const OrderedMap<Key, T>& source, Writer& writer) {
    Value::Object members;
    for (const auto& [key, item] : source) {
      if constexpr (std::is_enum_v<Key>) {
        members[EnumName(key)] = Codec<T>::Write(item, writer);
      } else {
        members[Value(key).ToText()] = Codec<T>::Write(item, writer);
      }
    }
    return members;
  }
};

// Reading and writing whole values. Reading throws DataError.
template <class T>
T FromValue(const Value& value, Reader& reader) {
  T result{};
  reader.Attempt([&] { Codec<T>::Read(value, result, reader); });
  return result;
}

template <class T>
T FromValue(const Value& value, Reader::Mode mode = Reader::Mode::Stored, std::string source = {}) {
  Reader reader(mode, std::move(source));
  return FromValue<T>(value, reader);
}

template <class T>
T FromJson(std::string_view json) {
  return FromValue<T>(Value::Parse(json));
}

template <class T>
Value ToValue(const T& source, Writer::Mode mode = Writer::Mode::Compact) {
  Writer writer{mode};
  return Codec<T>::Write(source, writer);
}

template <class T>
std::string ToJson(const T& source, Writer::Mode mode = Writer::Mode::Compact) {
  return ToValue(source, mode).ToJson();
}

// A copy of the described fields that shares no record with the original.
template <class T>
T DeepCopy(const T& source) {
  return FromValue<T>(ToValue(source, Writer::Mode::Exact), Reader::Mode::Authored);
}

}  // namespace Engine

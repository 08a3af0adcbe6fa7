#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/data/reader.h"

namespace Engine {

// The root of a family of records told apart by "$type". Plain records need no base.
class Record {
 public:
  Record() = default;
  Record(const Record&) = default;
  Record& operator=(const Record&) = default;
  virtual ~Record() = default;
};

// The fields and actions of one class, with their types erased. Classes fill it through Fields.
class TypeDescription {
 public:
  struct Field {
    std::string_view Name;
    bool Required = false;
    // The kind of name that its text must be one of, for the content check.
    std::string_view RefersTo = {};
    // Where the value is: at an offset in the object, or behind accessors that take the object.
    std::ptrdiff_t Offset = 0;
    void (*Read)(const Value&, void* member, Reader&) = nullptr;
    Value (*Write)(const void* member, Writer&) = nullptr;
    // True when 0 or false is not the type's empty value, as for an optional or an any-value.
    bool ZeroIsValue = false;
    // Its numbers are amounts, levels or times that never go below zero; reading refuses one that does.
    bool NeverNegative = false;
    std::function<void(const Value&, void* object, Reader&)> Set = {};
    std::function<Value(const void* object, Writer&)> Get = {};
  };
  struct NamedAction {
    std::string_view Name;
    std::function<void(void* object, const Value& argument)> Invoke;
  };

  // `object` is always the address of the described class itself.
  void Read(const Value& value, void* object, Reader& reader) const;
  Value Write(const void* object, Writer& writer) const;
  // Assigns one field by name, as an animation does; false when there is none.
  bool SetField(std::string_view name, const Value& value, void* object, Reader& reader) const;
  // Null when there is none.
  Value GetField(std::string_view name, const void* object) const;

  bool HasAction(std::string_view name) const;
  bool InvokeAction(std::string_view name, void* object, const Value& argument) const;

  std::vector<Field> OwnFields;
  std::vector<NamedAction> OwnActions;
  std::function<void(void* object)> AfterRead;
  const TypeDescription* Base = nullptr;
  void* (*ToBase)(void* object) = nullptr;

 private:
  const Field* FindField(std::string_view name, bool exactCase, void*& object) const;
  const Field* FindField(std::string_view name, void*& object) const;
  void RequireFields(const Value& value, Reader& reader) const;
  void FinishRead(void* object) const;
  void WriteMembers(const void* object, Writer& writer, Value::Object& members) const;
};

// A class that templates or "$type" can name. Exactly one of the two factories is set.
struct RegisteredType {
  std::string_view Namespace;
  std::string_view Name;
  const std::type_info* Type = nullptr;
  const TypeDescription& (*Description)() = nullptr;
  Component* (*NewComponent)() = nullptr;
  Record* (*NewRecord)() = nullptr;
};

namespace TypeRegistry {

bool Add(const RegisteredType& type);
// A namespace before the name and a ", module" after it are ignored. Null for an unknown type.
const RegisteredType* Find(std::string_view name);
const RegisteredType* Find(const std::type_info& type);

}  // namespace TypeRegistry

// The class's name as written in code, without namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace Engine

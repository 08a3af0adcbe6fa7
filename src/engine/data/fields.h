#pragma once

#include <bit>
#include <memory>
#include <type_traits>

#include "engine/data/type_description.h"

namespace Engine {

// How a T is read from and written to a Value. codecs.h has those of the usual types; specialise it for a
// type that is not a plain set of fields:
//   static void Read(const Value& value, T& target, Reader& reader);
//   static Value Write(const T& source, Writer& writer);
template <class T>
struct Codec;

template <class T>
const TypeDescription& DescriptionOf();

// The one description of a class's fields, which serves tables, saves, templates, cloning and the content
// check. A class gives it in `static void Describe(Fields<T>& fields)`; the field types need to be
// complete only there. Names must be string literals; on reading, their case may differ.
template <class T>
class Fields {
 public:
  explicit Fields(TypeDescription& description) : _description(description) {}

  // Takes in the fields and actions of the class that T derives from. A subclass that adds none needs no
  // Describe at all, and Component itself need not be named.
  template <class Parent>
  Fields& Base() {
    _description.Base = &DescriptionOf<Parent>();
    _description.ToBase = [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); };
    return *this;
  }

  // A field that content must give. Stored data that lacks it is still read.
  template <class Member, class Holder>
  Fields& Required(std::string_view name, Member Holder::* member) {
    return AddField<Member>(name, member, true);
  }
  template <class Member, class Holder>
  Fields& Optional(std::string_view name, Member Holder::* member) {
    return AddField<Member>(name, member, false);
  }
  // An optional field behind a getter and a setter, which may be member functions or lambdas that take the
  // object. In a template the setter runs before OnCreate, in the order of the file.
  template <class Getter, class Setter>
  Fields& Property(std::string_view name, Getter get, Setter set) {
    using Member = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    _description.OwnFields.push_back({
        .Name = name,
        .Set =
            [set](const Value& value, void* object, Reader& reader) {
              Member member{};
              Codec<Member>::Read(value, member, reader);
              std::invoke(set, *static_cast<T*>(object), std::move(member));
            },
        .Get = [get](const void* object, Writer& writer) -> Value {
          return Codec<Member>::Write(std::invoke(get, *static_cast<const T*>(object)), writer);
        },
    });
    return *this;
  }
  // Has the content check look up the last field's text, or texts, among the names of a kind; see
  // REGISTER_NAME_KIND. Empty texts are let through.
  Fields& RefersTo(std::string_view kind) {
    _description.OwnFields.back().RefersTo = kind;
    return *this;
  }

  // Makes a number below zero in the last field, or in its lists and maps, an error on reading: for the
  // amounts, levels, stores and times that the game never takes below zero.
  Fields& NeverNegative() {
    _description.OwnFields.back().NeverNegative = true;
    return *this;
  }

  // An operation that a template can wire to an event, or an animation can call. It takes no argument, or
  // one that can be read from a Value.
  template <class Holder, class Result>
  Fields& Action(std::string_view name, Result (Holder::*method)()) {
    _description.OwnActions.push_back(
        {name, [method](void* object, const Value&) { (static_cast<T*>(object)->*method)(); }});
    return *this;
  }
  template <class Holder, class Result>
  Fields& Action(std::string_view name, Result (Holder::*method)() const) {
    _description.OwnActions.push_back(
        {name, [method](void* object, const Value&) { (static_cast<T*>(object)->*method)(); }});
    return *this;
  }
  template <class Holder, class Result, class Parameter>
  Fields& Action(std::string_view name, Result (Holder::*method)(Parameter)) {
    _description.OwnActions.push_back({name, [method, name](void* object, const Value& value) {
                                         std::remove_cvref_t<Parameter> argument{};
                                         Reader reader(Reader::Mode::Authored, std::string(name));
                                         Codec<decltype(argument)>::Read(value, argument, reader);
                                         (static_cast<T*>(object)->*method)(argument);
                                       }});
    return *this;
  }

  // Runs once the members are read; it may throw DataError to refuse them.
  Fields& AfterRead(void (T::*method)()) {
    _description.AfterRead = [method](void* object) { (static_cast<T*>(object)->*method)(); };
    return *this;
  }

 private:
  template <class Member>
  Fields& AddField(std::string_view name, Member T::* member, bool required);

  TypeDescription& _description;
};

namespace Detail {

template <class Member>
void ReadMember(const Value& value, void* member, Reader& reader) {
  Codec<Member>::Read(value, *static_cast<Member*>(member), reader);
}

template <class Member>
Value WriteMember(const void* member, Writer& writer) {
  return Codec<Member>::Write(*static_cast<const Member*>(member), writer);
}

void AddField(TypeDescription& description, std::string_view name, bool required, std::ptrdiff_t offset,
              void (*read)(const Value&, void*, Reader&), Value (*write)(const void*, Writer&),
              bool zeroIsValue);

template <class Describer>
Describer* DescriberOf(void (*)(Fields<Describer>&));

template <class T>
TypeDescription BuildDescription() {
  using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;
  TypeDescription description;
  Fields<T> fields(description);
  if constexpr (!std::is_same_v<Describer, T>) {
    fields.template Base<Describer>();
  } else {
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
      fields.template Base<Component>();
    }
    T::Describe(fields);
  }
  return description;
}

template <class T>
concept Described = requires { DescriberOf(&T::Describe); };

template <class T>
bool Register(std::string_view space, std::string_view name) {
  RegisteredType type{space, name, &typeid(T), &DescriptionOf<T>};
  if constexpr (std::is_base_of_v<Component, T>) {
    type.NewComponent = []() -> Component* { return new T(); };
  } else {
    static_assert(std::is_base_of_v<Record, T>, "Only components and subclasses of Record are registered");
    type.NewRecord = []() -> Record* { return new T(); };
  }
  return TypeRegistry::Add(type);
}

}  // namespace Detail

template <class T>
template <class Member>
Fields<T>& Fields<T>::AddField(std::string_view name, Member T::* member, bool required) {
  // A pointer to a data member is its offset, so all fields of one type share their reading code.
  Detail::AddField(_description, name, required, std::bit_cast<std::ptrdiff_t>(member),
                   &Detail::ReadMember<Member>, &Detail::WriteMember<Member>,
                   !std::is_arithmetic_v<Member> && !std::is_enum_v<Member>);
  return *this;
}

template <class T>
const TypeDescription& DescriptionOf() {
  if constexpr (Detail::Described<T>) {
    static const TypeDescription description = Detail::BuildDescription<T>();
    return description;
  } else {
    static_assert(std::is_base_of_v<Record, T>, "This type needs a static Describe(Fields<T>&) or a Codec");
    static const TypeDescription noFields;
    return noFields;
  }
}

}  // namespace Engine

// Lets templates name a component, or "$type" a record. It goes in the class's .cpp file, inside its
// namespace. Registered names must be unique without their namespaces.
#define REGISTER_TYPE(Class) REGISTER_TYPE_IN("", Class)
// The same for a record whose "$type" is written with a namespace, such as "Vendor.Backend".
#define REGISTER_TYPE_IN(Namespace, Class) \
  [[maybe_unused]] static const bool registered##Class = ::Engine::Detail::Register<Class>(Namespace, #Class)

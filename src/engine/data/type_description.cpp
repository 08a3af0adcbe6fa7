/*
 * Reads and writes objects through their field tables, and looks up classes by name or by C++
 * type. Read matches each member to a field and assigns it within Reader::Attempt, then checks
 * required fields and runs the AfterRead hooks; Write walks the same tables the other way. A walk
 * that carries an object must pass it through ToBase when it moves to the Base description,
 * because offsets and accessors count from the class that declares the field. TypeRegistry::Add
 * fills the registry that both Find functions search.
 */
#include "engine/data/type_description.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/content_check.h"
#include "engine/base/text.h"
#include "engine/data/fields.h"

namespace Engine {
namespace {

using Field = TypeDescription::Field;

struct Registry {
  std::unordered_map<std::string_view, RegisteredType> ByName;
  // Points into the entries of ByName, whose addresses stay put when an unordered_map rehashes.
  std::unordered_map<std::type_index, const RegisteredType*> ByType;
};

Registry& Types() {
  // Built on first use, because REGISTER_TYPE calls Add from static initializers, whose order
  // across .cpp files is not fixed.
  static Registry registry;
  return registry;
}

bool IsEmptyValue(const Value& value, const Field& field) {
  if (value.IsNull()) return true;
  // A 0 in a plain int field is empty, but in a field with ZeroIsValue it is not. Empty text is a
  // value in both.
  return !field.ZeroIsValue && (value.IsBool() ? !value.AsBool() : value.IsNumber() && value.AsDouble() == 0);
}

// Holds a field's rule on negative numbers for as long as it is read, and then gives back the outer one.
class SignRule {
 public:
  // The field's own rule replaces the outer one, so a record inside a NeverNegative list can still
  // have fields that go below zero.
  SignRule(Reader& reader, bool neverNegative)
      : _reader(reader), _outer(std::exchange(reader.NeverNegative, neverNegative)) {}
  SignRule(const SignRule&) = delete;
  ~SignRule() { _reader.NeverNegative = _outer; }

 private:
  Reader& _reader;
  bool _outer;
};

void Assign(const Field& field, const Value& value, void* object, Reader& reader) {
  const SignRule rule(reader, field.NeverNegative);
  if (field.Set) return field.Set(value, object, reader);
  field.Read(value, static_cast<char*>(object) + field.Offset, reader);
}

Value Fetch(const Field& field, const void* object, Writer& writer) {
  return field.Get ? field.Get(object, writer)
                   : field.Write(static_cast<const char*>(object) + field.Offset, writer);
}

void CheckNames(const Value& value, std::string_view kind, Reader& reader) {
  // Numbers are looked up by their text. Lists are searched to any depth, while objects are passed
  // over.
  if (value.IsNumber() || (value.IsText() && !value.AsText().empty()))
    reader.Check->RequireName(reader.Place(), kind, value.ToText());
  if (!value.IsList()) return;
  for (const Value& element : value.AsList()) CheckNames(element, kind, reader);
}

}  // namespace

void Detail::AddField(TypeDescription& description, std::string_view name, bool required,
                      std::ptrdiff_t offset, void (*read)(const Value&, void*, Reader&),
                      Value (*write)(const void*, Writer&), bool zeroIsValue) {
  description.OwnFields.push_back({name, required, {}, offset, read, write, zeroIsValue});
}

const Field* TypeDescription::FindField(std::string_view name, bool exactCase, void*& object) const {
  for (const Field& field : OwnFields) {
    if (exactCase ? field.Name == name : Text::EqualIgnoringCase(field.Name, name)) return &field;
  }
  if (!Base) return nullptr;
  // A copy, so that the caller's pointer moves only when a base has the field.
  void* base = ToBase(object);
  const Field* inherited = Base->FindField(name, exactCase, base);
  if (inherited) object = base;
  return inherited;
}

const Field* TypeDescription::FindField(std::string_view name, void*& object) const {
  // The exact pass covers the whole chain of bases first: with Id here and ID in a base, the name
  // ID finds the base's field.
  const Field* exact = FindField(name, true, object);
  return exact ? exact : FindField(name, false, object);
}

void TypeDescription::Read(const Value& value, void* object, Reader& reader) const {
  const bool authored = reader.ReadMode == Reader::Mode::Authored;
  // A reading with References set, as in cloning, is not strict even in Authored mode.
  const bool strict = (authored || reader.Check) && !reader.References;
  for (const auto& [name, member] : value.AsObject()) {
    if (name == "$type") continue;
    const Reader::Step step(reader, name);
    reader.Attempt([&] {
      // FindField may move holder to a base, so each member starts afresh from object.
      void* holder = object;
      const Field* field = FindField(name, holder);
      if (!field && strict) reader.Fail("unknown field");
      if (!field || (!authored && IsEmptyValue(member, *field))) return;
      Assign(*field, member, holder, reader);
      if (reader.Check && !field->RefersTo.empty()) CheckNames(member, field->RefersTo, reader);
    });
  }
  if (strict) RequireFields(value, reader);
  // Runs outside Attempt, so a DataError from a hook goes to the caller. The hooks also run when
  // errors were collected above.
  FinishRead(object);
}

void TypeDescription::RequireFields(const Value& value, Reader& reader) const {
  if (Base) Base->RequireFields(value, reader);
  for (const Field& field : OwnFields) {
    const auto gives = [&field](const auto& member) {
      // An explicit null counts as not given.
      return !member.second.IsNull() && Text::EqualIgnoringCase(member.first, field.Name);
    };
    if (!field.Required || std::ranges::any_of(value.AsObject(), gives)) continue;
    const Reader::Step step(reader, field.Name);
    reader.Attempt([&] { reader.Fail("a required field is not given"); });
  }
}

void TypeDescription::FinishRead(void* object) const {
  // Bases go first, so a hook can rely on those of its bases having run.
  if (Base) Base->FinishRead(ToBase(object));
  if (AfterRead) AfterRead(object);
}

Value TypeDescription::Write(const void* object, Writer& writer) const {
  Value::Object members;
  WriteMembers(object, writer, members);
  return members;
}

void TypeDescription::WriteMembers(const void* object, Writer& writer, Value::Object& members) const {
  if (Base) Base->WriteMembers(ToBase(const_cast<void*>(object)), writer, members);
  for (const Field& field : OwnFields) {
    Value value = Fetch(field, object, writer);
    if (writer.WriteMode == Writer::Mode::Compact && IsEmptyValue(value, field)) continue;
    members[std::string(field.Name)] = std::move(value);
  }
}

bool TypeDescription::SetField(std::string_view name, const Value& value, void* object,
                               Reader& reader) const {
  // This moves object to the class that holds the field, which Assign needs. No AfterRead hook
  // runs for a single field.
  const Field* field = FindField(name, object);
  if (field) Assign(*field, value, object, reader);
  return field != nullptr;
}

Value TypeDescription::GetField(std::string_view name, const void* object) const {
  void* holder = const_cast<void*>(object);
  const Field* field = FindField(name, holder);
  Writer writer{Writer::Mode::Exact};
  return field ? Fetch(*field, holder, writer) : Value();
}

bool TypeDescription::HasAction(std::string_view name) const {
  return std::ranges::count(OwnActions, name, &NamedAction::Name) > 0 || (Base && Base->HasAction(name));
}

bool TypeDescription::InvokeAction(std::string_view name, void* object, const Value& argument) const {
  const auto action = std::ranges::find(OwnActions, name, &NamedAction::Name);
  // Own actions are tried first, so one in a subclass hides a base's action of the same name.
  if (action == OwnActions.end()) return Base && Base->InvokeAction(name, ToBase(object), argument);
  action->Invoke(object, argument);
  return true;
}

bool TypeRegistry::Add(const RegisteredType& type) {
  // The key leaves out the namespace, so one class name registered under two namespaces aborts the
  // program.
  const auto [entry, added] = Types().ByName.emplace(type.Name, type);
  if (!added) {
    fmt::print(stderr, "Two types are registered as '{}'; rename one of them.\n", type.Name);
    std::abort();
  }
  Types().ByType.emplace(*type.Type, &entry->second);
  return true;
}

const RegisteredType* TypeRegistry::Find(std::string_view name) {
  // The module goes first, as it may contain points of its own: "Game.Shop+Item, Game.Main" is cut
  // to "Game.Shop+Item" and then to "Item". Where a separator is missing, nothing is cut.
  name = name.substr(0, name.find(','));
  name.remove_prefix(name.find_last_of(".+") + 1);
  const auto found = Types().ByName.find(name);
  return found == Types().ByName.end() ? nullptr : &found->second;
}

const RegisteredType* TypeRegistry::Find(const std::type_info& type) {
  const auto found = Types().ByType.find(type);
  return found == Types().ByType.end() ? nullptr : found->second;
}

std::string ClassName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence std::free. On failure it is null and the
  // mangled name is used.
  const std::unique_ptr<char, decltype(&std::free)> spelled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = spelled ? spelled.get() : type.name();
  // Searching back from the first '<' skips colons in template arguments:
  // Engine::Box<Engine::Item> gives Box<Engine::Item>. Without a colon, npos + 1 is 0 and the
  // whole name is kept.
  const size_t colon = name.rfind(':', name.find('<'));
  return name.substr(colon + 1);
}

}  // namespace Engine

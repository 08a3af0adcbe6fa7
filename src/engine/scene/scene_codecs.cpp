/*
 * Turns references in templates and scenes into nodes and components, and reads, writes and
 * invokes lists of bound actions. A reference has two forms: authored text starting with '@',
 * looked up from the reader's context node, and a number, which is a position in a list shared by
 * writer and reader. The second form is used when the reader has such a list, as in cloning, where
 * the targets are already known and need no search.
 */
#include "engine/scene/scene_codecs.h"

#include "engine/base/lists.h"
#include "engine/scene/node_builder.h"

namespace Engine {
namespace {

constexpr std::string_view SET_ACTIVE = "SetActive";

// Searches below the node, then below each ancestor in turn, so the match closest to the reference
// wins when several paths end alike. The last look covers the whole tree from its root.
Ref<Node> FindNearest(Node& from, std::string_view tail) {
  for (const Node* scope = &from; scope; scope = scope->RawParent()) {
    if (const Ref<Node> found = scope->FindDeep(tail)) return found;
  }
  return NodeBuilder::RootOf(from).FindDeep(tail);
}

// The code after each Fail relies on it not returning.
Node& ResolveNode(std::string_view reference, Reader& reader) {
  if (!reader.Context) reader.Fail("only templates and scenes can refer to nodes");
  if (!reference.starts_with('@'))
    reader.Fail(fmt::format("a reference begins with '@', unlike '{}'", reference));
  if (reference == "@") return *reader.Context;
  const Ref<Node> found = FindNearest(*reader.Context, reference.substr(1));
  if (!found) reader.Fail(fmt::format("no node's path ends in '{}'", reference.substr(1)));
  return *found;
}

// Follows the chain of base descriptions, so asking for a base type also accepts the types derived
// from it. An unregistered component matches nothing.
bool IsOfType(const Component& component, const RegisteredType& wanted) {
  const RegisteredType* own = TypeRegistry::Find(typeid(component));
  for (const TypeDescription* type = own ? &own->Description() : nullptr; type; type = type->Base) {
    if (type == &wanted.Description()) return true;
  }
  return false;
}

// Looks on the node itself and, if `searchAround` is set, on its ancestors; after that below each
// of them from the inside out, and finally in the whole tree. A component on an ancestor therefore
// comes before one on a child.
Ref<Component> FindOfType(Node& from, bool searchAround, const RegisteredType& type) {
  const auto matches = [&type](const Ref<Component>& component) { return IsOfType(*component, type); };
  for (const Node* node = &from; node; node = searchAround ? node->RawParent() : nullptr) {
    if (const Ref<Component> found = FirstWhere(node->GetAll<Component>(), matches)) return found;
  }
  if (!searchAround) return nullptr;
  for (const Node* scope = &from; scope; scope = scope->RawParent()) {
    if (const Ref<Component> found = FirstWhere(scope->GetAllInChildren<Component>(Search::All), matches))
      return found;
  }
  return FirstWhere(NodeBuilder::RootOf(from).GetAllInChildren<Component>(Search::All), matches);
}

Entity* ResolveActionTarget(std::string_view place, std::string_view typeName, std::string_view action,
                            Reader& reader) {
  // Without a place the search starts at the node that holds the action and spreads out; with one,
  // the component must sit on exactly that node.
  Node& node = ResolveNode(place.empty() ? "@" : place, reader);
  // Nodes take this one action themselves, so it needs no registered type.
  if (typeName == "Node" && action == SET_ACTIVE) return &node;
  const RegisteredType* type = TypeRegistry::Find(typeName);
  if (!type) reader.Fail(fmt::format("'{}' is not a registered component", typeName));
  const Ref<Component> target = FindOfType(node, place.empty(), *type);
  if (!target) reader.Fail(fmt::format("there is no {} to take the action '{}'", typeName, action));
  if (!type->Description().HasAction(action))
    reader.Fail(fmt::format("{} describes no action '{}'", typeName, action));
  return target.Get();
}

}  // namespace

void Actions::Invoke(const Value& argument) const {
  // Loops over a copy, as an action may change this list or destroy its holder.
  for (const BoundCall& call : std::vector(_calls)) {
    // An argument bound in the data takes precedence over the one passed by the caller.
    const Value& given = call.Argument.IsNull() ? argument : call.Argument;
    Log::Catching([&] {
      // For a node the name is not looked at, since SetActive is the one action that reading
      // accepts for it.
      if (const Ref<Node> node = call.Target.As<Node>()) node->SetActive(given.AsBool());
      if (const Ref<Component> component = call.Target.As<Component>())
        component->InvokeAction(call.Name, given);
    });
  }
}

void Codec<Actions>::Read(const Value& value, Actions& target, Reader& reader) {
  target._calls.clear();
  if (value.IsNull()) return;
  // A single entry is treated as a list of one.
  for (const Value& entry : value.IsList() ? value.AsList() : Value::List{value}) {
    if (reader.References) {
      target._calls.push_back(
          {Detail::ReadReference(entry["target"], reader), entry["name"].AsText(), entry["argument"]});
      continue;
    }
    std::string_view text = entry.AsText();
    Value argument;
    // For "@door:Door.Open(3)" this takes off the argument 3, and the steps below split the rest
    // into the place "@door", the type "Door" and the action "Open". The argument goes first so
    // that colons and points inside it do not count.
    if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
      argument = Value::Parse(text.substr(open + 1, text.size() - open - 2));
      text = text.substr(0, open);
    }
    const size_t colon = text.find(':');
    const std::string_view place = colon == std::string_view::npos ? "" : text.substr(0, colon);
    // Without a colon, npos + 1 wraps round to 0 and nothing is removed.
    text.remove_prefix(colon + 1);
    // The last point separates the action, so a type name may itself contain points.
    const size_t point = text.rfind('.');
    if (point == std::string_view::npos)
      reader.Fail(fmt::format("an action is 'Type.Action', unlike '{}'", text));
    const std::string_view name = text.substr(point + 1);
    target._calls.push_back(
        {ResolveActionTarget(place, text.substr(0, point), name, reader), std::string(name), argument});
  }
}

// Writes the object form, which Read understands when the reader has a list of references.
Value Codec<Actions>::Write(const Actions& source, Writer& writer) {
  Value::List calls;
  for (const Actions::BoundCall& call : source._calls) {
    calls.push_back(Value::Object{{"target", Detail::WriteReference(call.Target.Get(), writer)},
                                  {"name", call.Name},
                                  {"argument", call.Argument}});
  }
  return calls;
}

Entity* Detail::ReadReference(const Value& value, Reader& reader) {
  if (value.IsNull()) return nullptr;
  // Positions count from 1, and at() throws for one outside the list, including 0.
  if (reader.References) return reader.References->at(value.AsInt() - 1);
  return &ResolveNode(value.AsText(), reader);
}

// Without a target or a list the result is null, which reads back as no target. A target that is
// written twice gets two entries.
Value Detail::WriteReference(Entity* target, Writer& writer) {
  if (!target || !writer.References) return {};
  writer.References->push_back(target);
  return writer.References->size();
}

void Detail::FailMissingComponent(const Value& value, const std::type_info& type, Reader& reader) {
  reader.Fail(fmt::format("the node '{}' has no {}", value.ToText(), ClassName(type)));
}

}  // namespace Engine

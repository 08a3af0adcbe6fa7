#pragma once

#include <string>
#include <vector>

#include "engine/data/codecs.h"
#include "engine/scene/component.h"

namespace Engine {

// The described actions that a template wires to something, such as a button's "onClick". In content it is
// one text or a list of texts:
//   "LanternTile.Light"          the action of the nearest such component, looking upwards first
//   "@Tabs:TabBar.Select(2)"     of the component on that node, with a JSON argument
//   "@Glow:Node.SetActive(true)" switches a node
class Actions {
 public:
  // An action without an argument of its own gets `argument`.
  void Invoke(const Value& argument = {}) const;
  bool IsEmpty() const { return _calls.empty(); }

 private:
  friend struct Codec<Actions>;
  struct BoundCall {
    Ref<Entity> Target;
    std::string Name;
    Value Argument;
  };

  std::vector<BoundCall> _calls;
};

DECLARE_CODEC(Actions);

// An event that templates can wire to actions too. They run first, with the event's first argument.
template <class... Args>
class WiredEvent : public Event<Args...> {
 public:
  void Raise(const Args&... args) {
    Wired.Invoke(FirstArgument(args...));
    Event<Args...>::Raise(args...);
  }

  Actions Wired;

 private:
  static Value FirstArgument() { return {}; }
  template <class First, class... Rest>
  static Value FirstArgument(const First& first, const Rest&...) {
    if constexpr (std::is_constructible_v<Value, First>) return Value(first);
    return {};
  }
};

template <class... Args>
struct Codec<WiredEvent<Args...>> {
  static void Read(const Value& value, WiredEvent<Args...>& target, Reader& reader) {
    Codec<Actions>::Read(value, target.Wired, reader);
  }
  static Value Write(const WiredEvent<Args...>& source, Writer& writer) {
    return Codec<Actions>::Write(source.Wired, writer);
  }
};

namespace Detail {

// The node that a reference names, or the entity that a clone's stands for; null for a null value.
Entity* ReadReference(const Value& value, Reader& reader);
Value WriteReference(Entity* target, Writer& writer);
[[noreturn]] void FailMissingComponent(const Value& value, const std::type_info& type, Reader& reader);

}  // namespace Detail

// A reference to a node of the same template or scene, or to the T on it: "@" is the node itself, and
// "@Light/Caption" the nearest node whose path ends so, looking below this node first and then below each
// of its ancestors.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Value& value, Ref<T>& target, Reader& reader) {
    Entity* named = Detail::ReadReference(value, reader);
    target = dynamic_cast<T*>(named);
    if constexpr (!std::is_same_v<T, Node>) {
      if (Node* node = dynamic_cast<Node*>(named)) target = node->Get<T>();
    }
    if (named && !target) Detail::FailMissingComponent(value, typeid(T), reader);
  }
  static Value Write(const Ref<T>& source, Writer& writer) {
    return Detail::WriteReference(source.Get(), writer);
  }
};

}  // namespace Engine

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/owner.h"

namespace Engine {

template <class T>
class Fields;
class Value;

// A behaviour attached to a node. To use a subclass in templates, give it a static Describe and put
// REGISTER_TYPE(Subclass); in its .cpp file.
class Component : public Owner {
 public:
  // Describes "enabled", which every component has without asking.
  static void Describe(Fields<Component>& fields);

  // Its node
  Ref<Node> GetNode() const { return _node; }
  const std::string& NodeName() const { return _node->Name(); }
  // Switches the whole node, as Node::SetActive does.
  void SetActive(bool active) { _node->SetActive(active); }
  bool IsActiveSelf() const { return _node->IsActiveSelf(); }
  bool IsActiveInHierarchy() const { return _node->IsActiveInHierarchy(); }
  // Another component of the same node.
  template <class T>
  Ref<T> Get() const {
    return _node->Get<T>();
  }

  // Its own switch
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running; }

  // Like Listen, but the subscription ends when the component is disabled. Call it from OnEnable.
  template <class... Args, class Handler>
  Subscription ListenWhileEnabled(Event<Args...>& event, Handler handler) {
    return Subscribe(event, Adapt<Args...>(handler), true);
  }

  // Calls a described action by name; false when this component has none of that name.
  bool InvokeAction(std::string_view name, const Value& argument);

  // Takes the component off its node at the end of the frame.
  void Remove();

 protected:
  // Once, when the node is made and its fields are read, whether it is active or not. All components of a
  // template or scene are created, in file order, before the first is enabled.
  virtual void OnCreate() {}
  // Each time it becomes, or ceases to be, enabled on an active node; at once.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first update.
  virtual void OnStart() {}
  virtual void OnDestroy() {}
  // The node's rect changed size, or a child was added, removed, moved or switched. Only while enabled.
  virtual void OnSizeChanged() {}
  virtual void OnChildrenChanged() {}
  // These reach every component on an active node.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class World;

  // Every frame while enabled. These defaults take the component off the frame's lists, which is why a
  // subclass can override but not call them.
  virtual void OnUpdate() { _hasUpdate = false; }
  virtual void OnLateUpdate() { _hasLateUpdate = false; }

  bool CanStartRoutines() const override { return _node && _node->IsActiveInHierarchy(); }
  void RefreshRunning();

  Node* _node = nullptr;
  int _updateSlot = -1;
  int _lateUpdateSlot = -1;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _hasUpdate = true;
  bool _hasLateUpdate = true;
};

}  // namespace Engine

/*
 * Works out whether a component is running and calls its enable and disable hooks when that
 * changes. SetEnabled and the node's activity changes both end in RefreshRunning.
 */
#include "engine/scene/component.h"

#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Engine {

void Component::Describe(Fields<Component>& fields) {
  fields.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
      .Action("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
}

void Component::RefreshRunning() {
  const bool running = _created && _enabled && _node->IsActiveInHierarchy();
  if (running == _running) return;
  // Set before the hooks, so a switch inside one compares with the new state.
  _running = running;
  World& world = World::Current();
  ++world.TreeVersion;
  if (running) {
    world.Enabled(*this);
    Log::Catching([this] { OnEnable(); });
  } else {
    world.Disabled(*this);
    EndEnabledSubscriptions();
    Log::Catching([this] { OnDisable(); });
  }
}

bool Component::InvokeAction(std::string_view name, const Value& argument) {
  const RegisteredType* type = TypeRegistry::Find(typeid(*this));
  // dynamic_cast to void* gives the address of the whole object, matching the type that typeid
  // found.
  return type && type->Description().InvokeAction(name, dynamic_cast<void*>(this), argument);
}

void Component::Remove() { World::Current().RemoveLater(*this); }

}  // namespace Engine

#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

namespace Detail {

// Keeps `state` until the application ends, then destroys it (newest first) and clears `*slot`.
void KeepForLaunch(void** slot, void* state, void (*destroy)(void*));
std::shared_ptr<void>& ServiceSlot(const std::type_info& service);
[[noreturn]] void ThrowUnboundService(const std::type_info& service);

}  // namespace Detail

// The one T of this launch, made at first use. It stands in for static variables, which would leak from
// one launch into the next. (A static Event or Ref is fine: both empty themselves.)
template <class T>
T& LaunchState() {
  static void* state = nullptr;
  if (!state) Detail::KeepForLaunch(&state, new T(), [](void* kept) { delete static_cast<T*>(kept); });
  return *static_cast<T*>(state);
}

// Which implementation serves an interface in this launch.
namespace Services {

// Replaces any earlier binding.
template <class Interface>
void Bind(std::shared_ptr<std::type_identity_t<Interface>> service) {
  Detail::ServiceSlot(typeid(Interface)) = std::move(service);
}

// Null when nothing is bound.
template <class Interface>
std::shared_ptr<Interface> Find() {
  return std::static_pointer_cast<Interface>(Detail::ServiceSlot(typeid(Interface)));
}

// Throws when nothing is bound.
template <class Interface>
Interface& Get() {
  void* service = Detail::ServiceSlot(typeid(Interface)).get();
  if (!service) Detail::ThrowUnboundService(typeid(Interface));
  return *static_cast<Interface*>(service);
}

}  // namespace Services
}  // namespace Engine

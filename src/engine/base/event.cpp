/*
 * An event owns its slots and a Subscription only watches one. Cancelling marks the slot, and the
 * next raise removes it.
 */
#include "engine/base/event.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Engine {

void Subscription::Cancel() {
  if (const auto slot = _slot.lock()) slot->Connected = false;
}

Subscription::operator bool() const {
  const auto slot = _slot.lock();
  return slot && slot->IsLive();
}

bool EventBase::HasListeners() const {
  return std::ranges::any_of(_slots, [](const auto& slot) { return slot->IsLive(); });
}

void EventBase::RaiseWith(const void* arguments) {
  std::erase_if(_slots, [](const auto& slot) { return !slot->IsLive(); });
  // Handlers may subscribe or raise again, which changes _slots; the copy also keeps each running
  // handler's slot alive.
  const auto snapshot = _slots;
  for (const auto& slot : snapshot) {
    if (slot->IsLive()) Log::Catching([&] { slot->Handler(arguments); });
  }
}

}  // namespace Engine

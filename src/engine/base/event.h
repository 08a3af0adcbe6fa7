#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {

namespace Detail {

struct Slot {
  Liveness Owner;
  bool Connected = true;
  const void* Source = nullptr;
  std::function<void(const void* arguments)> Handler;

  bool IsLive() const { return Connected && Owner.IsAlive(); }
};

// Calls `handler` with as many of the leading arguments as it takes.
template <size_t Count, class Handler, class Tuple>
void CallWithLeading(Handler& handler, const Tuple& arguments) {
  [&]<size_t... I>(std::index_sequence<I...>) {
    if constexpr (std::is_invocable_v<Handler&, std::tuple_element_t<I, Tuple>...>) {
      handler(std::get<I>(arguments)...);
    } else {
      static_assert(Count > 0, "The handler must take the event's arguments, or some leading ones");
      if constexpr (Count > 0) CallWithLeading<Count - 1>(handler, arguments);
    }
  }(std::make_index_sequence<Count>{});
}

}  // namespace Detail

// One handler's place in an event. Dropping it changes nothing: the handler ends with its owner.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Detail::Slot> slot) : _slot(std::move(slot)) {}

  void Cancel();
  explicit operator bool() const;

 private:
  std::weak_ptr<Detail::Slot> _slot;
};

// The part of an event that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  bool HasListeners() const;

 protected:
  void RaiseWith(const void* arguments);

 private:
  friend class Owner;
  std::vector<std::shared_ptr<Detail::Slot>> _slots;
};

// A multicast event, as a member or as a `static inline` one. Subscribe with Owner::Listen.
//
// Handlers run at once, in subscription order, over a snapshot of the subscribers (less those cancelled
// meanwhile); raising from inside a handler is fine. A handler's exception is logged and the rest still run.
template <class... Args>
class Event : public EventBase {
 public:
  using Arguments = std::tuple<const Args&...>;

  void Raise(const Args&... args) {
    const Arguments arguments(args...);
    RaiseWith(&arguments);
  }
};

}  // namespace Engine

#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace Engine {

// The owner of work that happens later: subscriptions, routines, delayed calls, tweens and callbacks. None
// of it runs after the owner is gone, so it may safely capture `this`. Every component is an owner; a
// service becomes one by deriving from it, and static helpers use LaunchOwner().
class Owner : public Entity {
 public:
  Owner();
  ~Owner() override;

  // Events. The handler is a lambda or a member function of this object, and takes the event's arguments,
  // some leading ones or none.
  template <class... Args, class Handler>
  Subscription Listen(Event<Args...>& event, Handler handler) {
    return Subscribe(event, Adapt<Args...>(handler), false);
  }
  // Ends every subscription of this owner to that event.
  void StopListening(const EventBase& event);

  // Routines. One runs at once up to its first wait. A component's routines stop when its node is
  // deactivated, and it cannot start any while inactive.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines();

  // Delayed and repeating calls, in game time or real time. They go on while the node is inactive.
  RoutineHandle After(double seconds, Action action);
  RoutineHandle AfterReal(double seconds, Action action);
  RoutineHandle AfterFrames(int frames, Action action);
  RoutineHandle Every(double seconds, Action action);
  RoutineHandle EveryReal(double seconds, Action action);
  void CancelDelayedCalls();

  // Tweens. The target is a node or a component: `Animate(Glow).Fade(1, 0.3f).Unscaled()`.
  template <class T>
  TweenTarget<T> Animate(const Ref<T>& target) {
    return TweenTarget<T>(*this, *target);
  }
  template <class T>
  TweenTarget<T> Animate(T* target) {
    return Animate(Ref<T>(target));
  }
  // Any number, vector or colour: `AnimateValue(0.0, total, 1, [this](double shown) { ... })`.
  template <class T, class Setter>
  Tween AnimateValue(T from, std::type_identity_t<T> to, float seconds, Setter setter) {
    return Detail::StartTween(
        *this, *this, Detail::Pack(to), seconds, [start = Detail::Pack(from)] { return start; },
        [setter](const TweenValue& value) mutable { setter(Detail::Unpack<T>(value)); });
  }
  Sequence AnimateSequence();

  // Wraps a callback that is handed to someone else, so that it does nothing once this owner is gone.
  template <class Callback>
  auto Guard(Callback callback) {
    return [life = Life(), bound = Bind(std::move(callback))](auto&&... args) {
      if (life.IsAlive()) bound(std::forward<decltype(args)>(args)...);
    };
  }
  // Runs `action` at the start of the next frame; such calls also go on while the application quits.
  void Post(Action action);

 protected:
  using ErasedHandler = std::function<void(const void*)>;

  Subscription Subscribe(EventBase& event, ErasedHandler handler, bool endsOnDisable);
  void EndEnabledSubscriptions();
  // Ends everything that this owner has started.
  void EndAllWork();
  virtual bool CanStartRoutines() const { return true; }

  template <class... Args, class Handler>
  ErasedHandler Adapt(Handler handler) {
    return [bound = Bind(std::move(handler))](const void* arguments) mutable {
      using Arguments = typename Event<Args...>::Arguments;
      Detail::CallWithLeading<sizeof...(Args)>(bound, *static_cast<const Arguments*>(arguments));
    };
  }

 private:
  template <class Callback>
  static Callback Bind(Callback callback) {
    return callback;
  }
  template <class Self, class Result, class... Params>
  auto Bind(Result (Self::*method)(Params...)) {
    return [self = static_cast<Self*>(this), method](Params... params) { (self->*method)(params...); };
  }
  template <class Self, class Result, class... Params>
  auto Bind(Result (Self::*method)(Params...) const) {
    return [self = static_cast<Self*>(this), method](Params... params) { (self->*method)(params...); };
  }

  struct Work;
  Work& OwnWork();

  std::unique_ptr<Work> _work;
};

// The owner of work that lasts until the application ends.
Owner& LaunchOwner();

}  // namespace Engine

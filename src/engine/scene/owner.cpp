/*
 * Records the work that an owner starts, so that it can be ended with the owner or in groups
 * before that. Subscriptions are kept as weak pointers to slots that the event holds, routines as
 * handles to what the scheduler runs. Delayed and repeating calls are small coroutines that pass
 * through the same Run as started routines but are listed apart, so stopping one group leaves the
 * other going.
 */
#include "engine/scene/owner.h"

#include "engine/scene/component.h"
#include "engine/scene/launch_state.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/tween/tween_runner.h"

namespace Engine {
namespace {

using Slots = std::vector<std::weak_ptr<Detail::Slot>>;
using Routines = std::vector<RoutineHandle>;

// The parameters are taken by value and so live in the coroutine's frame during the wait.
Routine CallAfter(Wait wait, Action action) {
  co_await wait;
  if (action) action();
}

Routine CallEvery(double period, double (*now)(), Wait (*wait)(double), Action action) {
  // Each due time follows from the last one, not from the moment of the call, so small delays do
  // not add up. With a period of 1, a call due at 2 that runs at 5.5 is followed by one at 6.5,
  // not by those for 3, 4 and 5.
  for (double due = now() + period;; due += period) {
    // After a long frame or an absence the missed calls are dropped.
    if (due < now()) due = now() + period;
    co_await wait(due - now());
    // Caught here so that a failing call does not end the repetition.
    Log::Catching(action);
  }
}

RoutineHandle Run(Routine routine, Routines& list) {
  std::erase_if(list, [](const RoutineHandle& handle) { return !handle; });
  const auto running = Scheduler::Current().Add(std::move(routine));
  // Listed before it first runs, so that a routine that stops its owner's work at once is found in
  // the list.
  list.emplace_back(running);
  running->Resume();
  return RoutineHandle(running);
}

void StopAll(Routines& list) {
  // The list is emptied first, so work that is started or stopped as a result does not disturb the
  // loop. CancelAll does the same.
  for (RoutineHandle& handle : std::exchange(list, {})) handle.Stop();
}

void CancelAll(Slots& slots) {
  for (const auto& slot : std::exchange(slots, {})) Subscription(slot).Cancel();
}

}  // namespace

// Made on first use, so an owner that never starts anything pays for one pointer. The lists are
// separate because they end on different occasions.
struct Owner::Work {
  Slots Subscriptions;
  Slots EnabledSubscriptions;
  Routines Started;
  Routines Delayed;
};

// Defined here, where Work is complete, as the unique_ptr member must be able to delete it.
Owner::Owner() = default;

Owner::~Owner() { EndAllWork(); }

Owner::Work& Owner::OwnWork() {
  if (!_work) _work = std::make_unique<Work>();
  return *_work;
}

Subscription Owner::Subscribe(EventBase& event, ErasedHandler handler, bool endsOnDisable) {
  const auto slot = std::make_shared<Detail::Slot>(Life(), true, &event, std::move(handler));
  std::erase_if(event._slots, [](const auto& other) { return !other->IsLive(); });
  event._slots.push_back(slot);
  Slots& own = endsOnDisable ? OwnWork().EnabledSubscriptions : OwnWork().Subscriptions;
  // Entries whose slot is gone are cleared out with each new subscription, which keeps the list
  // from growing without end.
  std::erase_if(own, [](const auto& other) { return other.expired(); });
  own.push_back(slot);
  return Subscription(slot);
}

void Owner::StopListening(const EventBase& event) {
  if (!_work) return;
  for (const Slots* slots : {&_work->Subscriptions, &_work->EnabledSubscriptions}) {
    for (const auto& weak : *slots) {
      const auto slot = weak.lock();
      // The slot is marked as disconnected and left in both lists; later subscriptions clear it
      // out.
      if (slot && slot->Source == &event) slot->Connected = false;
    }
  }
}

void Owner::EndEnabledSubscriptions() {
  if (_work) CancelAll(_work->EnabledSubscriptions);
}

void Owner::EndAllWork() {
  if (!_work) return;
  CancelAll(_work->Subscriptions);
  EndEnabledSubscriptions();
  StopAllRoutines();
  CancelDelayedCalls();
}

RoutineHandle Owner::Start(Routine routine) {
  // When refused, the routine is destroyed without having run and the caller gets an empty handle.
  if (CanStartRoutines()) return Run(std::move(routine), OwnWork().Started);
  Log::Warning(fmt::format("{} cannot start a routine while its node is inactive", ClassName(typeid(*this))));
  return {};
}

void Owner::StopAllRoutines() {
  if (_work) StopAll(_work->Started);
}

RoutineHandle Owner::After(double seconds, Action action) {
  return Run(CallAfter(Seconds(seconds), std::move(action)), OwnWork().Delayed);
}

RoutineHandle Owner::AfterReal(double seconds, Action action) {
  return Run(CallAfter(RealSeconds(seconds), std::move(action)), OwnWork().Delayed);
}

RoutineHandle Owner::AfterFrames(int frames, Action action) {
  return Run(CallAfter(Frames(frames), std::move(action)), OwnWork().Delayed);
}

RoutineHandle Owner::Every(double seconds, Action action) {
  // The clock and the wait must measure the same time, because CallEvery turns a due time on the
  // one into a length for the other.
  return Run(CallEvery(seconds, Time::Game, Seconds, std::move(action)), OwnWork().Delayed);
}

RoutineHandle Owner::EveryReal(double seconds, Action action) {
  return Run(CallEvery(seconds, Time::Real, RealSeconds, std::move(action)), OwnWork().Delayed);
}

void Owner::CancelDelayedCalls() {
  if (_work) StopAll(_work->Delayed);
}

Sequence Owner::AnimateSequence() { return TweenRunner::Current().StartSequence(*this); }

// Not entered in Work, so CancelDelayedCalls does not reach it.
void Owner::Post(Action action) { Scheduler::Current().Post(Life(), std::move(action)); }

Owner& LaunchOwner() { return LaunchState<Owner>(); }

}  // namespace Engine

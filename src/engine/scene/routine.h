#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

namespace Detail {

struct RunningRoutine;

struct PromiseBase {
  struct ResumeParent {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
      return self.promise().Parent;
    }
    void await_resume() noexcept {}
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ResumeParent final_suspend() noexcept { return {}; }
  void unhandled_exception() { Failure = std::current_exception(); }

  std::coroutine_handle<> Parent = std::noop_coroutine();
  std::exception_ptr Failure;
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T value) { Result = std::move(value); }
  T Take() { return std::move(*Result); }
  std::optional<T> Result;
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

}  // namespace Detail

// A coroutine that yields a T. It does nothing until it is given to Owner::Start or awaited by another
// routine; one that never waits continues its parent at once.
//
// Write routines as member or free functions that take their parameters by value: a lambda's captures and
// a reference's target are gone by the first wait.
template <class T>
class [[nodiscard]] RoutineOf {
 public:
  struct promise_type : Detail::PromiseResult<T> {
    RoutineOf get_return_object() {
      return RoutineOf(std::coroutine_handle<promise_type>::from_promise(*this));
    }
  };

  RoutineOf(RoutineOf&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  ~RoutineOf() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
    _frame.promise().Parent = parent;
    return _frame;
  }
  T await_resume() {
    if (_frame.promise().Failure) std::rethrow_exception(_frame.promise().Failure);
    return _frame.promise().Take();
  }

 private:
  friend struct Detail::RunningRoutine;
  explicit RoutineOf(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

  std::coroutine_handle<promise_type> _frame;
};

using Routine = RoutineOf<void>;

// Something to `co_await` in a routine; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Frames, EndOfFrame, GameSeconds, RealSeconds, Condition };

  Kind What = Kind::Frames;
  double Amount = 1;
  std::function<bool()> Condition;

  bool await_ready() const { return What == Kind::Condition && Condition(); }
  void await_suspend(std::coroutine_handle<> routine);
  void await_resume() const {}
};

Wait NextFrame();
Wait Frames(int count);
// After this frame's late updates and layout.
Wait EndOfFrame();
// Game time and real time. Both take at least one frame, even for zero.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
// Tested at once and then every frame. The condition may refer to the routine's locals.
Wait Until(std::function<bool()> condition);

// A started routine or delayed call. True while it runs; `co_await` waits for its end. Dropping the handle
// does not stop the work.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

  // A routine that stops itself runs on to its next wait.
  void Stop();
  explicit operator bool() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<Detail::RunningRoutine> _routine;
};

}  // namespace Engine

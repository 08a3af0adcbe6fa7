/*
 * Runs coroutines and posted calls for the launch. When a routine awaits a Wait, await_suspend
 * records on its RunningRoutine which coroutine to resume and when. The scheduler's passes then
 * test those records and call Resume, which runs the routine up to its next wait or its end.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/launch_state.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

// Thirty frames of 1/30 s must count as a second.
constexpr double TIME_TOLERANCE = 1e-6;

// The routine being resumed. It is how await_suspend finds the record to fill in, so a Wait can
// only be awaited inside Resume.
Detail::RunningRoutine* executing = nullptr;

// A Condition may throw out of IsDue. Catching it here stops that routine alone, and the pass goes
// on with the others.
void ResumeIfDue(Detail::RunningRoutine& routine) {
  try {
    if (!routine.Ended && routine.IsDue()) routine.Resume();
  } catch (...) {
    Log::CurrentException();
    routine.Stop();
  }
}

}  // namespace

Detail::RunningRoutine::RunningRoutine(Routine routine) : Root(std::move(routine)), Waiting(Root->_frame) {}

void Detail::RunningRoutine::Resume() {
  if (Ended) return;
  // Resume can be nested, so the outer routine is put back afterwards.
  RunningRoutine* outer = std::exchange(executing, this);
  Executing = true;
  Waiting.resume();
  Executing = false;
  executing = outer;
  if (Root->_frame.done()) {
    Ended = true;
    Log::Catching([this] { Root->await_resume(); });
  }
  if (Ended) Stop();
}

void Detail::RunningRoutine::Stop() {
  Ended = true;
  // A coroutine must not be destroyed while it runs. Resume sees Ended when the routine next
  // suspends and calls Stop again to free it.
  if (Executing) return;
  // Moved out first: destroying the routine's locals may stop it again.
  const std::optional<Routine> frames = std::move(Root);
  // An optional that was moved from still holds a value, so it has to be emptied for a nested Stop
  // to find nothing.
  Root.reset();
}

bool Detail::RunningRoutine::IsDue() const {
  const int64_t frames = Time::Frame() - SinceFrame;
  switch (Awaited.What) {
    case Wait::Kind::Frames:
      // Frames(3) awaited in frame 10 is due in frame 13. Frames(0) still waits for the next
      // frame.
      return frames >= std::max(Awaited.Amount, 1.0);
    case Wait::Kind::GameSeconds:
      return frames > 0 && Time::Game() + TIME_TOLERANCE >= DueTime;
    case Wait::Kind::RealSeconds:
      return frames > 0 && Time::Real() + TIME_TOLERANCE >= DueTime;
    case Wait::Kind::Condition:
      return Awaited.Condition();
    case Wait::Kind::EndOfFrame:
      // ResumeAtEndOfFrame skips this test and resumes such routines directly.
      return false;
  }
}

void Wait::await_suspend(std::coroutine_handle<> routine) {
  executing->Waiting = routine;
  executing->SinceFrame = Time::Frame();
  executing->DueTime = Amount + (What == Kind::RealSeconds ? Time::Real() : Time::Game());
  executing->Awaited = *this;
}

Wait NextFrame() { return Frames(1); }

Wait Frames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }

Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

Wait Seconds(double seconds) { return {Wait::Kind::GameSeconds, std::max(0.0, seconds)}; }

Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, std::max(0.0, seconds)}; }

Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

void RoutineHandle::Stop() {
  if (const auto routine = _routine.lock()) routine->Stop();
}

RoutineHandle::operator bool() const {
  const auto routine = _routine.lock();
  return routine && !routine->Ended;
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle; });
}

Scheduler& Scheduler::Current() { return LaunchState<Scheduler>(); }

std::shared_ptr<Detail::RunningRoutine> Scheduler::Add(Routine routine) {
  return _routines.emplace_back(std::make_shared<Detail::RunningRoutine>(std::move(routine)));
}

void Scheduler::Post(Liveness owner, Action action) {
  _posted.push_back({std::move(owner), std::move(action)});
}

bool Scheduler::RunPosted() {
  // Calls posted by these calls land in the new list and wait for the next RunPosted, so the
  // loop's own list never changes.
  const std::vector<PostedCall> calls = std::exchange(_posted, {});
  for (const PostedCall& call : calls) {
    if (call.Owner.IsAlive() && call.Run) Log::Catching(call.Run);
  }
  return !calls.empty();
}

void Scheduler::ResumeDue() {
  std::erase_if(_routines, [](const auto& routine) { return routine->Ended; });
  // The count is taken beforehand, so a routine added during the pass first runs in a later one.
  // Indexes stay valid when the list grows.
  for (size_t i = 0, count = _routines.size(); i < count; ++i) ResumeIfDue(*_routines[i]);
}

void Scheduler::ResumeMetConditions() {
  for (const auto& routine : WaitingFor(Wait::Kind::Condition)) ResumeIfDue(*routine);
}

void Scheduler::ResumeAtEndOfFrame() {
  for (const auto& routine : WaitingFor(Wait::Kind::EndOfFrame)) routine->Resume();
}

// Returns a copy that shares ownership, so resumed routines may add others, or wait for the same
// kind again, without disturbing the caller's loop.
std::vector<std::shared_ptr<Detail::RunningRoutine>> Scheduler::WaitingFor(Wait::Kind kind) const {
  std::vector<std::shared_ptr<Detail::RunningRoutine>> waiting;
  for (const auto& routine : _routines) {
    if (!routine->Ended && routine->Awaited.What == kind) waiting.push_back(routine);
  }
  return waiting;
}

}  // namespace Engine

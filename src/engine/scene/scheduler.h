#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

// A started routine together with the routines that it is awaiting.
struct Detail::RunningRoutine {
  explicit RunningRoutine(Routine routine);

  void Resume();
  void Stop();
  bool IsDue() const;

  std::optional<Routine> Root;
  // The innermost routine, and what it waits for.
  std::coroutine_handle<> Waiting;
  Wait Awaited;
  int64_t SinceFrame = 0;
  double DueTime = 0;
  bool Executing = false;
  bool Ended = false;
};

// Resumes the launch's routines and runs its posted calls.
class Scheduler {
 public:
  static Scheduler& Current();

  // The routine is listed but has not run yet.
  std::shared_ptr<Detail::RunningRoutine> Add(Routine routine);
  void Post(Liveness owner, Action action);

  // False when nothing was posted.
  bool RunPosted();
  void ResumeDue();
  // Lets a routine that awaits a tween go on in the frame in which the tween ends.
  void ResumeMetConditions();
  void ResumeAtEndOfFrame();

 private:
  struct PostedCall {
    Liveness Owner;
    Action Run;
  };

  std::vector<std::shared_ptr<Detail::RunningRoutine>> WaitingFor(Wait::Kind kind) const;

  std::vector<std::shared_ptr<Detail::RunningRoutine>> _routines;
  std::vector<PostedCall> _posted;
};

}  // namespace Engine

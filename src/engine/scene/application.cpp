/*
 * Runs one launch: it builds the clock and world, steps frames in a fixed order and takes
 * everything down at the end. A file-wide pointer marks the living application, and launch states
 * can be kept only while it is set. Services sit in a launch state of their own, which the
 * destructor empties before it ends the others. Pause, Resume and Quit pass their changes on to
 * the world.
 */
#include "engine/scene/application.h"

#include <array>
#include <stdexcept>
#include <typeindex>

#include "engine/data/type_description.h"
#include "engine/scene/clock.h"
#include "engine/scene/launch_state.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_runner.h"

namespace Engine {
namespace {

constexpr int MAX_ROUNDS_AT_QUIT = 1000;

struct KeptState {
  void** Slot;
  void* State;
  void (*Destroy)(void*);
};

Application* current = nullptr;
std::vector<KeptState> keptStates;

// In order of their first mention; they end in reverse.
struct ServiceBindings {
  ~ServiceBindings() { Clear(); }
  void Clear() {
    while (!Slots.empty()) {
      // Held until its slot is gone, so a service's destructor that looks up services meets a
      // whole list; a slot it adds is drained too.
      const std::shared_ptr<void> last = std::move(Slots.back().second);
      Slots.pop_back();
    }
  }

  std::deque<std::pair<std::type_index, std::shared_ptr<void>>> Slots;
};

void EndLaunchStates() {
  while (!keptStates.empty()) {
    // Taken off the list first, because a destructor may make another launch state, which is
    // pushed here and ended by a later round.
    const KeptState kept = keptStates.back();
    keptStates.pop_back();
    kept.Destroy(kept.State);
    *kept.Slot = nullptr;
  }
}

}  // namespace

void Detail::KeepForLaunch(void** slot, void* state, void (*destroy)(void*)) {
  if (!current) {
    // The caller has handed the object over, so it is freed before the throw; the slot stays null
    // and a later call can try again.
    destroy(state);
    throw std::logic_error("There is no launch state without an application");
  }
  *slot = state;
  keptStates.push_back({slot, state, destroy});
}

std::shared_ptr<void>& Detail::ServiceSlot(const std::type_info& service) {
  auto& slots = LaunchState<ServiceBindings>().Slots;
  for (auto& [type, bound] : slots) {
    if (type == service) return bound;
  }
  // A deque keeps references to earlier slots valid as it grows. Even a look-up that finds nothing
  // adds a null slot, which fixes the service's place in the ending order.
  return slots.emplace_back(service, nullptr).second;
}

void Detail::ThrowUnboundService(const std::type_info& service) {
  throw std::logic_error(fmt::format("No service is bound to {}", ClassName(service)));
}

struct Application::State {
  LaunchOptions Options;
  Clock Clocks{Options.SimulatedClock};
  World Nodes = {};
  std::array<Event<>, 4> Phases = {};
  bool Paused = false;
  bool Focused = true;
  bool Quitting = false;
  bool QuitRequested = false;
};

Application::Application(LaunchOptions options) {
  if (current) throw std::logic_error("Only one application can exist at a time");
  _state.reset(new State{std::move(options)});
  current = this;
}

Application::~Application() {
  _state->Quitting = true;
  // _state itself goes after this body, so the clock still answers while nodes, services and
  // launch states end.
  _state->Nodes.DestroyEverything();
  LaunchState<ServiceBindings>().Clear();
  EndLaunchStates();
  current = nullptr;
}

Application& Application::Current() {
  if (!current) throw std::logic_error("No application is running");
  return *current;
}

bool Application::Exists() { return current != nullptr; }

const LaunchOptions& Application::Options() const { return _state->Options; }

void Application::Step(double realSeconds) {
  if (_state->Paused) return _state->Clocks.Pass(realSeconds);
  World& world = _state->Nodes;
  Scheduler& scheduler = Scheduler::Current();
  _state->Clocks.BeginFrame(realSeconds);
  On(FramePhase::Input).Raise();
  scheduler.RunPosted();
  world.RunStarts();
  world.RunUpdates();
  scheduler.ResumeDue();
  TweenRunner::Current().Step();
  scheduler.ResumeMetConditions();
  world.RunStarts();
  On(FramePhase::Animation).Raise();
  world.RunLateUpdates();
  On(FramePhase::Effects).Raise();
  On(FramePhase::Layout).Raise();
  scheduler.ResumeAtEndOfFrame();
  world.RunDestruction();
}

void Application::Pause() {
  if (_state->Paused) return;
  // Focus goes first, so its hook still sees IsPaused as false.
  SetFocused(false);
  _state->Paused = true;
  _state->Nodes.NotifyPause(true);
  // No frame follows, but a write that the pause began should still reach its service.
  Scheduler::Current().RunPosted();
}

void Application::Resume(double secondsAway) {
  // Counted even when not paused. After Pause, Resume(30) adds 30 to Real but leaves Game and
  // Frame alone.
  _state->Clocks.Pass(secondsAway);
  if (!std::exchange(_state->Paused, false)) return;
  SetFocused(true);
  _state->Nodes.NotifyPause(false);
}

void Application::SetFocused(bool focused) {
  if (std::exchange(_state->Focused, focused) != focused) _state->Nodes.NotifyFocus(focused);
}

void Application::Quit() {
  if (std::exchange(_state->Quitting, true)) return;
  _state->Nodes.NotifyQuit();
  // A posted call may post another, hence the rounds; the bound ends a chain that never stops.
  for (int round = 0; round < MAX_ROUNDS_AT_QUIT && Scheduler::Current().RunPosted(); ++round) {
  }
}

void Application::ShiftWallClock(double seconds) { _state->Clocks.Wall += seconds; }

bool Application::IsPaused() const { return _state->Paused; }

bool Application::IsFocused() const { return _state->Focused; }

bool Application::IsQuitting() const { return _state->Quitting; }

void Application::RequestQuit() { _state->QuitRequested = true; }

bool Application::IsQuitRequested() const { return _state->QuitRequested; }

Event<>& Application::On(FramePhase phase) { return _state->Phases[static_cast<size_t>(phase)]; }

}  // namespace Engine

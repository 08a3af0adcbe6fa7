/*
 * Tracks which kinds of write are failing, with one entry for each kind, in state that belongs to
 * the launch. Report adds or updates an entry and Clear removes it; both raise OnChanged only when
 * the list has changed, while repeats in the log follow a clock of their own.
 */
#include "platform/storage/write_failures.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/log.h"
#include "engine/scene/launch_state.h"
#include "engine/scene/time.h"

namespace Platform::WriteFailures {
namespace {

constexpr double SECONDS_BETWEEN_REPEATS = 60;
// So that retries that divide the minute are not each found a hair short of it.
constexpr double TOLERANCE_SECONDS = 1e-3;

struct State {
  std::vector<Failure> Failing;
  // When each kind's failure was last logged.
  std::map<std::string, double> LoggedAt;
};

State& Launch() { return Engine::LaunchState<State>(); }

// The pointer leads into the vector, so it holds only until an entry is added or removed.
Failure* Find(const std::string& kind) {
  for (Failure& failure : Launch().Failing) {
    if (failure.Kind == kind) return &failure;
  }
  return nullptr;
}

}  // namespace

void Report(const std::string& kind, const std::filesystem::path& where, const std::string& why) {
  State& state = Launch();
  Failure* known = Find(kind);
  const bool isNew = !known || known->Why != why || known->Where != where;
  const double now = Engine::Time::Real();
  const auto logged = state.LoggedAt.find(kind);
  // With a failure logged at 100 s and retried every 20 s, those at 120 and 140 stay silent and
  // the one at 160 is logged, even if it comes at 159.9995.
  if (isNew || logged == state.LoggedAt.end() ||
      now - logged->second + TOLERANCE_SECONDS >= SECONDS_BETWEEN_REPEATS) {
    Engine::Log::Error(fmt::format("Cannot save the {} in '{}': {}", kind, where.string(), why));
    state.LoggedAt[kind] = now;
  }
  if (!isNew) return;
  if (known) {
    known->Where = where;
    known->Why = why;
  } else {
    state.Failing.push_back({kind, where, why});
  }
  // Raised last, so that listeners who call Current see the new entry.
  OnChanged.Raise();
}

void Clear(const std::string& kind) {
  State& state = Launch();
  const Failure* known = Find(kind);
  if (!known) return;
  // Logged before the erase, which would leave `known` pointing at a removed entry.
  Engine::Log::Info(fmt::format("The {} can be saved in '{}' again", kind, known->Where.string()));
  std::erase_if(state.Failing, [&](const Failure& failure) { return failure.Kind == kind; });
  state.LoggedAt.erase(kind);
  OnChanged.Raise();
}

const std::vector<Failure>& Current() { return Launch().Failing; }

bool IsFailing(const std::string& kind) { return Find(kind) != nullptr; }

}  // namespace Platform::WriteFailures

/*
 * Makes a chosen start-up step fail on demand: the script plays on until the dependency manager
 * holds a step of that id that is loading, then ends that step with a false result.
 */
#include "sdk/core/loading/dependency_manager.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

using namespace KolbrinSdk;

constexpr double PATIENCE_SECONDS = 30;

Ref<ILoadable> RunningStep(const std::string& id) {
  // Before the manager exists no step counts as running, so the condition of the wait is merely
  // false.
  if (!DependencyManager::Instance) return nullptr;
  return FirstWhere(DependencyManager::Instance->ThingsToLoad,
                    [&](const Ref<ILoadable>& step) { return step->IsLoading && step->Id == id; });
}

// Only a step that takes a frame or more can be caught running.
void FailStep(Session& session, const Arguments& arguments) {
  const std::string& id = arguments.Word(0);
  if (!session.WaitUntil([&] { return bool(RunningStep(id)); }, PATIENCE_SECONDS))
    throw ScriptError(fmt::format("no start-up step '{}' was seen running", id));
  RunningStep(id)->FinishedLoading(false);
}

}  // namespace

REGISTER_SCRIPT_COMMAND("fail", "STEP: plays until that start-up step runs, and has it report failure",
                        FailStep);

}  // namespace Tools

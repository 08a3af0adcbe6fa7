/*
 * Runs a list of modules as a chain in which each one's end starts the next. The handler
 * initializes and queues them all, then gives the front module a callback and runs it;
 * EndExecution fires that callback, which returns to RunNextModule.
 */
#include "sdk/progression/reveal/sequential_modular_behavior.h"

#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE(SequentialModularBehaviorHandler);

void BaseSequentialModularBehavior::RunModule() {
  Begin();
  Execution();
}

void BaseSequentialModularBehavior::EndExecution() {
  // Cleans up first, because the callback may begin the next module before it returns.
  End();
  // Emptied before the call, so ending twice cannot start two modules.
  Call(std::exchange(OnEndExecution, {}));
}

void SequentialModularBehaviorHandler::Describe(Fields<SequentialModularBehaviorHandler>& fields) {
  fields.Optional("SortedSequentialModularBehaviors",
                  &SequentialModularBehaviorHandler::SortedSequentialModularBehaviors);
}

void SequentialModularBehaviorHandler::Run() {
  if (QueueModules()) return RunNextModule();
  LogHelper::LogWarning("Unable to queue the modules. Fail queueing modules process");
}

bool SequentialModularBehaviorHandler::QueueModules() {
  _sequentialModularBehaviorsQueue.clear();
  if (!SortedSequentialModularBehaviors) {
    LogHelper::LogWarning("Unable to queue the modules. Empty list of modules to run in inspector");
    return false;
  }
  for (const auto& module : *SortedSequentialModularBehaviors) {
    // One that is still running belongs to the run before.
    module->OnEndExecution = {};
    _sequentialModularBehaviorsQueue.push_back(module);
    if (module->Initialize()) continue;
    LogHelper::LogError("Fail module behavior initialization");
    // Earlier modules are already initialized by now, but none begins; the next Run clears this
    // partial queue.
    return false;
  }
  return true;
}

void SequentialModularBehaviorHandler::RunNextModule() {
  if (_sequentialModularBehaviorsQueue.empty()) return;
  const auto module = _sequentialModularBehaviorsQueue.front();
  // Removed, and the callback set, before the module runs: one that ends at once re-enters this
  // method from within RunModule.
  _sequentialModularBehaviorsQueue.pop_front();
  module->OnEndExecution = Guard(&SequentialModularBehaviorHandler::RunNextModule);
  module->RunModule();
}

}  // namespace KolbrinSdk

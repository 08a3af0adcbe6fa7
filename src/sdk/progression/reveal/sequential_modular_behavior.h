#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// One step of a sequence. Its Execution ends, at once or later, by calling EndExecution.
class BaseSequentialModularBehavior : public Component {
 public:
  // False keeps the whole sequence from running.
  virtual bool Initialize() { return true; }
  void RunModule();

  // Set by the handler.
  Action OnEndExecution;

 protected:
  virtual void Begin() {}
  virtual void Execution() = 0;
  virtual void End() {}
  void EndExecution();
};

// Runs modules one after another. All are initialized, in order, before the first begins.
class SequentialModularBehaviorHandler : public Component {
 public:
  static void Describe(Fields<SequentialModularBehaviorHandler>& fields);

  virtual void Run();

  std::optional<std::vector<Ref<BaseSequentialModularBehavior>>> SortedSequentialModularBehaviors;

 private:
  bool QueueModules();
  void RunNextModule();

  std::deque<Ref<BaseSequentialModularBehavior>> _sequentialModularBehaviorsQueue;
};

}  // namespace KolbrinSdk

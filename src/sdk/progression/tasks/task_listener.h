#pragma once

#include "sdk/core/loading/dependency_manager.h"
#include "sdk/progression/tasks/tasks_manager.h"

namespace KolbrinSdk {

// Keeps the active tasks of one class, for a subclass to advance as the game's events come. It learns the
// manager from the loader, so it must be enabled before that has loaded.
template <class T>
class ITaskListener : public Component {
 protected:
  // A subclass calls this first, and then adds its own subscriptions with ListenWhileEnabled.
  void OnEnable() override {
    ListenWhileEnabled(DependencyManager::OnSomethingFinished, &ITaskListener::CheckIfTaskManagerLoaded);
    ListenWhileEnabled(TasksManager::OnActiveTasksChanged, &ITaskListener::RefreshActiveTasks);
  }

  virtual void RefreshActiveTasks() {
    if (!_tasksManager) return;
    _tasks.clear();
    for (const auto& task : _tasksManager->ActiveTasks) {
      if (auto own = std::dynamic_pointer_cast<T>(task)) _tasks.push_back(std::move(own));
    }
  }

  // Advances all its tasks, or those whose `parameter` has that value.

  void Advance(double delta) {
    for (const auto& task : std::vector(_tasks)) _tasksManager->UpdateProgress(task, delta);
  }

  void AdvanceWhere(std::string T::* parameter, const std::string& value, double delta) {
    for (const auto& task : std::vector(_tasks)) {
      if ((*task).*parameter == value) _tasksManager->UpdateProgress(task, delta);
    }
  }

  std::vector<std::shared_ptr<T>> _tasks;
  Ref<TasksManager> _tasksManager;

 private:
  void CheckIfTaskManagerLoaded(const std::string& managerLoaded) {
    if (!TasksManager::Instance || TasksManager::Instance->Id != managerLoaded) return;
    _tasksManager = TasksManager::Instance;
    RefreshActiveTasks();
  }
};

}  // namespace KolbrinSdk

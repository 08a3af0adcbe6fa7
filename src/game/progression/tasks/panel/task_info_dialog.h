#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace KolbrinSdk {
class ITransaction;
class ProgressBar;
}  // namespace KolbrinSdk

namespace Zund {

class TaskModel;

// The popup that shows what a task asks for, how far it is and what it pays.
class TaskInfoDialog final : public Singleton<TaskInfoDialog> {
 public:
  static constexpr const char* PANEL = "TaskInfoDialog";

  static void Describe(Fields<TaskInfoDialog>& fields);

  void PopulateTask(const TaskModel& task);
  void SetReward(const std::shared_ptr<ITransaction>& transaction);
  void Close();

 private:
  Ref<Label> Description;
  Ref<Label> RewardAmount;
  Ref<ProgressBar> TaskProgress;
  Ref<Image> Icon;
  Ref<Node> Window;

  // As laid out, for one reward.
  std::optional<float> _wellHeight;
  float _windowHeight = 0;
};

}  // namespace Zund

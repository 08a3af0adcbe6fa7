#pragma once

#include "game/game.h"
#include "sdk/progression/tasks/task_model.h"

namespace Zund {

// A task that the panel can show. task_types.h has the kinds.
class TaskModel : public ITaskModel {
 public:
  // Entries of Data: a card with a frame of its own, and one that the developers' console has completed.
  static constexpr char SPECIAL_KEY[] = "IsSpecial";
  static constexpr char CHEAT_KEY[] = "cheat";

  // Localized
  virtual std::string GetDescription() const = 0;
  virtual std::string GetTaskIconName() const = 0;
  virtual std::string GetSpriteAtlasName() const { return "UI"; }
  // "3/10"
  virtual std::string GetProgress() const;
  bool IsSpecial() const;

  // The key of the text that GetDescription fills in.
  std::string DescriptionKey() const { return fmt::format("task_{}_description", TaskType); }

 protected:
  // The text of an entry of Data; empty when there is none.
  std::string Parameter(std::string_view key) const { return Data.GetOr(key).ToText(); }
};

}  // namespace Zund

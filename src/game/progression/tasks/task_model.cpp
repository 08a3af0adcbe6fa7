/*
 * Formats a task's progress and reads its special flag, where a missing entry of Data counts as
 * not special.
 */
#include "game/progression/tasks/task_model.h"

#include "sdk/core/formatters/format_helper.h"

namespace Zund {

std::string TaskModel::GetProgress() const {
  return fmt::format("{}/{}", FormatHelper::FormatNumber(Amount), FormatHelper::FormatNumber(Objective));
}

bool TaskModel::IsSpecial() const {
  return Text::EqualIgnoringCase(Text::Trim(Parameter(SPECIAL_KEY)), "true");
}

}  // namespace Zund

/*
 * Fills the popup for a single task. PopulateTask writes the description, progress and icon, then
 * hands the task's reward to SetReward, which can also be called alone. The reward, possibly a
 * tree of grants, is flattened into lines of rich text, one for each grant, and joined into one
 * label. The window and the well around that label are then resized to the number of lines,
 * starting from heights remembered at the first call.
 */
#include "game/progression/tasks/panel/task_info_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/backend/zund_transactions.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/progression/tasks/task_model.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/help/info_dialog.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/idle/resources/resource_transaction.h"

namespace Zund {
namespace {

// The height that each reward after the first adds to the popup, in units.
constexpr float REWARD_LINE_UNITS = 72;

std::string IconTimes(std::string_view icon, std::string_view amount) {
  return fmt::format("<size=120%><sprite name=\"icons_{}\"></size>x{}", icon, amount);
}

std::string CurrencyText(const CurrencyTransaction& grant) {
  // Only soft currency has a multiplier; other keys are shown with the plain amount and no bonus.
  const double multiplier = grant.CurrencyKey == "soft" ? SoftCurrencyMultiplier() : 1;
  if (multiplier == 1) return IconTimes(grant.CurrencyKey, std::to_string(grant.Amount));
  // The bonus is what truncation leaves above the base amount: at a multiplier of 1.5, a grant of
  // 5 gives 7, shown as 5 and a green +2.
  const int bonus = TruncateToInt(multiplier * grant.Amount) - grant.Amount;
  return fmt::format("{}<color=#00BB00> +{}</color>",
                     IconTimes(grant.CurrencyKey, FormatHelper::FormatNumber(grant.Amount)),
                     FormatHelper::FormatNumber(bonus));
}

// Named as the reward cards name it, with its count, and its inline icon where it has one.
std::string ItemText(const ItemTransaction& grant) {
  const auto item = ItemsManager::Instance->GetItem(grant.ItemName);
  // An unknown item gets an empty class, so it matches none of the icon cases below and is shown
  // as text alone.
  const std::string type = item ? item->Class : std::string();
  std::string name = RewardName(type, grant.ItemName);
  // A runner's tokens are named as tokens, and not as the runner who comes with the first of them.
  if (type == RunnersManager::TOKEN_CLASS) name = Localization::Format("reward_runner_tokens", name);
  std::string icon;
  if (type == RunnersManager::TOKEN_CLASS) icon = "token";
  if (type == "Chest" || type == "Key") icon = grant.ItemName;
  if (icon.empty()) return fmt::format("{} x{}", name, grant.Amount);
  return fmt::format("<size=120%><sprite name=\"icons_{}\"></size> {} x{}", icon, name, grant.Amount);
}

std::string RewardText(const ITransaction* reward) {
  if (const auto* currency = dynamic_cast<const CurrencyTransaction*>(reward)) return CurrencyText(*currency);
  if (const auto* item = dynamic_cast<const ItemTransaction*>(reward)) return ItemText(*item);
  if (const auto* resource = dynamic_cast<const ResourceTransaction*>(reward)) {
    return IconTimes(resource->ResourceKey, FormatHelper::FormatNumber(resource->Amount, "Idle"));
  }
  // Reached by a null reward too, since a dynamic_cast of null gives null. The caller still gets a
  // line, though an empty one.
  return "";
}

// One line for each thing that the claim pays.
std::vector<std::string> RewardLines(const ITransaction* reward) {
  const auto* multiple = dynamic_cast<const MultipleTransaction*>(reward);
  if (!multiple) return {RewardText(reward)};
  std::vector<std::string> lines;
  // Recursion flattens nested groups in order. An empty group adds no line.
  for (const auto& grant : multiple->Transactions)
    std::ranges::copy(RewardLines(grant.get()), std::back_inserter(lines));
  return lines;
}

}  // namespace

REGISTER_TYPE(TaskInfoDialog);

void TaskInfoDialog::Describe(Fields<TaskInfoDialog>& fields) {
  fields.Required("Description", &TaskInfoDialog::Description)
      .Required("RewardAmount", &TaskInfoDialog::RewardAmount)
      .Required("TaskProgress", &TaskInfoDialog::TaskProgress)
      .Required("Icon", &TaskInfoDialog::Icon)
      .Required("Window", &TaskInfoDialog::Window)
      .Action("Close", &TaskInfoDialog::Close);
}

void TaskInfoDialog::PopulateTask(const TaskModel& task) {
  Description->SetText(task.GetDescription());
  TaskProgress->UpdateValues(task.Amount, task.Objective);
  TaskProgress->SetLabelValue(task.GetProgress());
  ZundSpriteManager::Load(Icon, task.GetSpriteAtlasName(), task.GetTaskIconName());
  SetReward(task.Reward);
}

void TaskInfoDialog::SetReward(const std::shared_ptr<ITransaction>& transaction) {
  const std::vector<std::string> lines = RewardLines(transaction.get());
  RewardAmount->SetText(Text::Join(lines, "\n"));
  // The well, and the popup with it, grow by a line for each further reward.
  if (!_wellHeight) {
    // Measured once, before the first resize. Measuring again on a later call would take an
    // already grown height as the base, and the popup would keep growing.
    _wellHeight = RewardAmount->GetNode()->RawParent()->Size().y;
    _windowHeight = Window->Size().y;
  }
  // Three lines add 2 x 72 = 144 units. The max keeps an empty list at 0, because subtracting 1
  // from an unsigned 0 would wrap round to a huge number.
  const float grown = REWARD_LINE_UNITS * static_cast<float>(std::max<size_t>(lines.size(), 1) - 1);
  Node& well = *RewardAmount->GetNode()->RawParent();
  well.SetSize({well.Size().x, *_wellHeight + grown});
  Window->SetSize({Window->Size().x, _windowHeight + grown});
}

void TaskInfoDialog::Close() { PanelsEvents::Back(PanelManagerId::MAIN); }

}  // namespace Zund

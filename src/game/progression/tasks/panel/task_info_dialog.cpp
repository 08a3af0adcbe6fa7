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
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/idle/resources/resource_transaction.h"

namespace Zund {
namespace {

std::string IconTimes(std::string_view icon, std::string_view amount) {
  return fmt::format("<size=120%><sprite name=\"icons_{}\"></size>x{}", icon, amount);
}

std::string CurrencyText(const CurrencyTransaction& grant) {
  const double multiplier = grant.CurrencyKey == "soft" ? SoftCurrencyMultiplier() : 1;
  if (multiplier == 1) return IconTimes(grant.CurrencyKey, std::to_string(grant.Amount));
  const int bonus = TruncateToInt(multiplier * grant.Amount) - grant.Amount;
  return fmt::format("{}<color=#00BB00> +{}</color>",
                     IconTimes(grant.CurrencyKey, FormatHelper::FormatNumber(grant.Amount)),
                     FormatHelper::FormatNumber(bonus));
}

// Named as the reward cards name it, with its count, and its inline icon where it has one.
std::string ItemText(const ItemTransaction& grant) {
  const auto item = ItemsManager::Instance->GetItem(grant.ItemName);
  const std::string type = item ? item->Class : std::string();
  const std::string name = RewardName(type, grant.ItemName);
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
  const auto* multiple = dynamic_cast<const MultipleTransaction*>(reward);
  return multiple && !multiple->Transactions.empty() ? RewardText(multiple->Transactions.front().get()) : "";
}

}  // namespace

REGISTER_TYPE(TaskInfoDialog);

void TaskInfoDialog::Describe(Fields<TaskInfoDialog>& fields) {
  fields.Required("Description", &TaskInfoDialog::Description)
      .Required("RewardAmount", &TaskInfoDialog::RewardAmount)
      .Required("TaskProgress", &TaskInfoDialog::TaskProgress)
      .Required("Icon", &TaskInfoDialog::Icon)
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
  RewardAmount->SetText(RewardText(transaction.get()));
}

void TaskInfoDialog::Close() { PanelsEvents::Back(PanelManagerId::MAIN); }

}  // namespace Zund

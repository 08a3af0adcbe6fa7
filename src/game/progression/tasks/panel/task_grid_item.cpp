#include "game/progression/tasks/panel/task_grid_item.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/backend/zund_transactions.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/progression/tasks/panel/task_dialog.h"
#include "game/progression/tasks/task_model.h"
#include "game/progression/tasks/zund_task_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/idle/resources/resource_transaction.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

constexpr Vec2 ABOVE_THE_SLOT{0, 225};
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float SHRINK_SECONDS = 0.3f;
constexpr float GLOW_TURN_SECONDS = 4;
// How far left of the middle the reward's icon stands to leave room for what it says.
constexpr float ROOM_FOR_AMOUNTS = 116;
// A reward that takes more than a line is set in the smallest type, as the label cannot tell how far the
// icons of its lines stand above their letters.
constexpr float SIZE_OF_LINES = 28;
// The room that a card's words leave beside its badge.
constexpr float BADGE_GAP = 8;

// Hints for a new player: cards shake in the first expedition, and an arrow points at claims in two.
constexpr int SHAKING_EXPEDITION = 1;
constexpr int LAST_EXPEDITION_WITH_ARROW = 2;
constexpr float MAX_SHAKE_OFFSET_SECONDS = 2;
constexpr float SECONDS_BETWEEN_SHAKES = 8;
constexpr float SHAKE_SECONDS = 0.5f;
constexpr Vec3 SHAKE_DEGREES{0, 0, 15};
constexpr int SHAKE_VIBRATO = 20;
// Degrees by which each swing may turn from the last: any way at all.
constexpr float SHAKE_RANDOMNESS = 180;

constexpr float SECONDS_BETWEEN_BOUNCES = 2;
constexpr Vec2 BOUNCE_DEPTH{0, -20};
constexpr float BOUNCE_DOWN_SECONDS = 0.2f;
constexpr float BOUNCE_UP_SECONDS = 0.1f;

int CurrentExpedition() { return ExpeditionsManager::Instance->CurrentExpedition; }

void AddParts(const std::shared_ptr<ITransaction>& grant, TransactionList& parts) {
  const auto multiple = std::dynamic_pointer_cast<MultipleTransaction>(grant);
  if (!multiple) return parts.push_back(grant);
  for (const auto& part : multiple->Transactions) AddParts(part, parts);
}

// A runner's tokens are named as her tokens, as in the task's popup, and not as the runner herself, and
// counted as the other goods are: "1 Bram Cobble token", "80 Hazel Comb tokens".
std::string CardCaption(const ITransaction& part) {
  const auto* item = dynamic_cast<const ItemTransaction*>(&part);
  const auto model = item ? item->ItemModel() : nullptr;
  if (!model || model->Class != RunnersManager::TOKEN_CLASS) return RewardCaption(part);
  const std::string tokens =
      Localization::Format(item->Amount == 1 ? "reward_runner_token" : "reward_runner_tokens",
                           RewardName(model->Class, item->ItemName));
  return Localization::Format("reward_caption_amount", item->Amount, tokens);
}

// The small icon of a currency or of the idle resource, at a size that reads beside the type; none for an
// item.
std::string IconOf(const ITransaction& part) {
  std::string key;
  if (const auto* currency = dynamic_cast<const CurrencyTransaction*>(&part)) key = currency->CurrencyKey;
  if (const auto* resource = dynamic_cast<const ResourceTransaction*>(&part)) key = resource->ResourceKey;
  return key.empty() ? "" : fmt::format("<size=150%><sprite name=\"icons_{}\"></size> ", key);
}

// What the card says of its reward: each good by amount and name, as "150 Cogs", "2 Scouting Keys" or
// "Common Chest", one line for each, the first beside the picture of the reward and the second after an icon
// of its own, so that no amount reads as a count of the other. Where more than two come, the card has no room
// to name them and counts them all, and the chest shows every part as it opens.
std::vector<std::string> Amounts(const std::shared_ptr<ITransaction>& reward) {
  constexpr size_t MOST_NAMED = 2;
  TransactionList parts;
  AddParts(reward, parts);
  std::erase_if(parts, [](const auto& part) { return !part || RewardCaption(*part).empty(); });
  if (parts.empty()) return {};
  if (parts.size() > MOST_NAMED) return {Localization::Format("task_reward_count", parts.size())};
  std::vector<std::string> lines{CardCaption(*parts.front())};
  for (const auto& part : std::span(parts).subspan(1)) lines.push_back(IconOf(*part) + CardCaption(*part));
  return lines;
}

}  // namespace

REGISTER_TYPE(TaskGridItem);

void TaskGridItem::Describe(Fields<TaskGridItem>& fields) {
  fields.Optional("Index", &TaskGridItem::Index)
      .Required("Card", &TaskGridItem::Card)
      .Required("Content", &TaskGridItem::Content)
      .Required("Description", &TaskGridItem::Description)
      .Required("TaskProgress", &TaskGridItem::TaskProgress)
      .Required("Claim", &TaskGridItem::Claim)
      .Required("TaskIcon", &TaskGridItem::TaskIcon)
      .Required("Arrow", &TaskGridItem::Arrow)
      .Required("ShineEffect", &TaskGridItem::ShineEffect)
      .Required("SpecialFrame", &TaskGridItem::SpecialFrame)
      .Required("PortraitBg", &TaskGridItem::PortraitBg)
      .Required("RewardIcon", &TaskGridItem::RewardIcon)
      .Required("RewardAmount", &TaskGridItem::RewardAmount)
      .Required("Glow", &TaskGridItem::Glow)
      .Required("EndExpeditionContent", &TaskGridItem::EndExpeditionContent)
      .Required("RewardParent", &TaskGridItem::RewardParent)
      .Required("RewardAnimation", &TaskGridItem::RewardAnimation)
      .Action("OnClick", &TaskGridItem::OnClick)
      .Action("EndExpedition", &TaskGridItem::EndExpedition);
}

void TaskGridItem::OnEnable() {
  ListenWhileEnabled(TasksManager::OnTaskAmountChanged, &TaskGridItem::UpdateTaskProgress);
  if (_taskModel) PopulateTask(_taskModel, true);
}

void TaskGridItem::OnDisable() { Tweens::Complete(GetNode()); }

int TaskGridItem::TaskId() const { return _taskModel ? _taskModel->TaskId : -1; }

void TaskGridItem::UpdateTaskProgress(int id) {
  if (_taskModel && _taskModel->TaskId == id) PopulateTask(_taskModel, true);
}

void TaskGridItem::PopulateTask(std::shared_ptr<TaskModel> task, bool animate) {
  _taskModel = std::move(task);
  StopMotion();
  if (!_taskModel) {
    Content->SetActive(false);
    if (TaskDialog::Instance->ShowEndExpedition(Index)) return ShowEndExpeditionContent(animate);
    return HideEndExpeditionContent();
  }

  const bool complete = _taskModel->IsComplete();
  RemoveEndExpeditionContent();
  SpecialFrame->SetActive(_taskModel->IsSpecial());
  PlaceBadge(complete);
  KeepClearOfBadge(*Description->GetNode(), _descriptionRight);
  TaskProgress->UpdateValues(_taskModel->Amount, _taskModel->Objective);
  TaskProgress->SetLabelValue(_taskModel->GetProgress());
  for (const Ref<Node>& node : {PortraitBg, Description->GetNode(), TaskProgress->GetNode()})
    node->SetActive(!complete);
  for (const Ref<Node>& node : {ShineEffect, Claim, RewardIcon->GetNode(), Glow}) node->SetActive(complete);
  RewardAmount->SetActive(false);
  ZundSpriteManager::Load(Card, "UI", complete ? "tasks_paper_gold" : "tasks_paper");
  complete ? ShowComplete() : ShowInProgress();

  ShowClaimable();
  const bool wasHidden = !Content->IsActiveSelf();
  Content->SetActive(true);
  if (wasHidden && animate) OnRewardAnimationEnded();
}

// A card with an artifact piece gives the piece its corner: the top right one while the task is under way,
// where the words keep to the left of it, and once it is done the top left one, on the corner of the reward's
// picture, so that the words of the reward have the width of the card beside the picture.
void TaskGridItem::PlaceBadge(bool complete) {
  Node& badge = *SpecialFrame;
  if (!_badgeCorner) {
    _badgeCorner = {badge.AnchorMin(), badge.Pivot(), badge.AnchoredPosition(), badge.LocalRotation()};
  }
  const auto& [anchor, pivot, position, rotation] = *_badgeCorner;
  // Seen in a mirror: as far in from the other side, and turned as far the other way.
  const auto mirrored = [complete](Vec2 point) { return complete ? Vec2{1 - point.x, point.y} : point; };
  badge.SetAnchors(mirrored(anchor), mirrored(anchor));
  badge.SetPivot(mirrored(pivot));
  badge.SetAnchoredPosition(complete ? Vec2{-position.x, position.y} : position);
  badge.SetLocalRotation(complete ? Quat{rotation.w, -rotation.x, -rotation.y, -rotation.z} : rotation);
}

void TaskGridItem::KeepClearOfBadge(Node& words, std::optional<float>& ownRight) const {
  if (!ownRight) ownRight = words.OffsetMax().x;
  float right = *ownRight;
  if (SpecialFrame->IsActiveSelf()) {
    // Both from the card's left edge.
    const float width = Content->Size().x;
    const float badge = SpecialFrame->AnchorMin().x * width + SpecialFrame->OffsetMin().x;
    right = std::min(right, badge - BADGE_GAP - words.AnchorMax().x * width);
  }
  words.SetOffsets(words.OffsetMin(), {right, words.OffsetMax().y});
}

void TaskGridItem::ShowClaimable() {
  const bool waits = _taskModel && _taskModel->IsComplete() && TaskDialog::Instance->ClaimInProgress;
  if (const Ref<Button> button = Content->Get<Button>()) button->SetInteractable(!waits);
  if (const Ref<Image> slab = Claim->Get<Image>()) slab->SetGrey(waits);
}

void TaskGridItem::ShowInProgress() {
  ZundSpriteManager::Load(TaskIcon, _taskModel->GetSpriteAtlasName(), _taskModel->GetTaskIconName());
  Description->SetText(_taskModel->GetDescription());
  if (CurrentExpedition() == SHAKING_EXPEDITION && IsActiveInHierarchy()) _shake = Start(Shake());
}

void TaskGridItem::ShowComplete() {
  SetReward(_taskModel->Reward);
  const std::vector<std::string> amounts = Amounts(_taskModel->Reward);
  if (!_amountSize) _amountSize = RewardAmount->FontSize();
  RewardAmount->SetFontSize(amounts.size() > 1 ? SIZE_OF_LINES : *_amountSize);
  RewardAmount->SetText(Text::Join(amounts, "\n"));
  RewardAmount->SetActive(!amounts.empty());
  // The rays keep to the middle, so that they turn within the card.
  RewardIcon->GetNode()->SetAnchoredX(amounts.empty() ? 0 : -ROOM_FOR_AMOUNTS);
  _glow = Animate(Glow)
              .LocalRotate({0, 0, -360}, GLOW_TURN_SECONDS, Turn::Full)
              .Relative()
              .Eased(Ease::Linear)
              .Loops(FOREVER)
              .Unscaled();
  if (IsActiveInHierarchy()) _beckon = Start(Beckon());
}

void TaskGridItem::SetReward(const std::shared_ptr<ITransaction>& transaction) {
  const auto multiple = std::dynamic_pointer_cast<MultipleTransaction>(transaction);
  if (multiple && !multiple->Transactions.empty()) return SetReward(multiple->Transactions.front());

  std::string icon = "icon_ok";
  if (const auto currency = std::dynamic_pointer_cast<CurrencyTransaction>(transaction)) {
    icon = CurrencyIcon(currency->CurrencyKey);
  }
  if (std::dynamic_pointer_cast<ItemTransaction>(transaction)) icon = "icon_chest_big";
  if (std::dynamic_pointer_cast<ResourceTransaction>(transaction)) icon = RESOURCE_ICON;
  ZundSpriteManager::Load(RewardIcon, "UI", icon);
}

void TaskGridItem::StopMotion() {
  _shake.Stop();
  _beckon.Stop();
  _glow.Kill();
  _bounce.Complete();
  Tweens::Kill(GetNode());
  GetNode()->SetLocalRotation(NO_ROTATION);
  Arrow->SetActive(false);
}

Routine TaskGridItem::Shake() {
  co_await Seconds(Random::Float(0, MAX_SHAKE_OFFSET_SECONDS));
  while (true) {
    co_await Seconds(SECONDS_BETWEEN_SHAKES);
    Animate(GetNode()).ShakeRotation(SHAKE_DEGREES, SHAKE_SECONDS, SHAKE_VIBRATO, SHAKE_RANDOMNESS);
  }
}

Routine TaskGridItem::Beckon() {
  // A card that a claim brings points its arrow at itself once it stands in its slot: while the claimed
  // card's reward flies and the new one slides in, the arrow would point at an empty slot.
  while (!StandsInItsSlot()) co_await NextFrame();
  Arrow->SetActive(TaskId() >= 1 && CurrentExpedition() <= LAST_EXPEDITION_WITH_ARROW);
  while (true) {
    co_await Seconds(SECONDS_BETWEEN_BOUNCES);
    Bounce();
    co_await Seconds(BOUNCE_DOWN_SECONDS + BOUNCE_UP_SECONDS);
    Bounce();
  }
}

bool TaskGridItem::StandsInItsSlot() const {
  constexpr float NEAR = 1;
  return Content->LocalScale().x > 0.99f && glm::length(Vec2(Content->AnchoredPosition())) < NEAR;
}

std::optional<Rect> TaskGridItem::BounceReach() const {
  if (!Content || !Content->IsActiveInHierarchy()) return std::nullopt;
  const Rect now = ScreenRectOf(*Content);
  const float scale = Canvas::ScaleFactor();
  const Vec2 atRest = -Vec2(Content->AnchoredPosition()) * scale;
  const Vec2 atDepth = atRest + BOUNCE_DEPTH * scale;
  return Rect{now.Min + glm::min(atRest, atDepth), now.Max + glm::max(atRest, atDepth)};
}

void TaskGridItem::Bounce() {
  _bounce.Complete();
  _bounce = AnimateSequence()
                .Append(Animate(Content).AnchoredMove(BOUNCE_DEPTH, BOUNCE_DOWN_SECONDS))
                .Append(Animate(Content).AnchoredMove(Vec2(0), BOUNCE_UP_SECONDS));
}

void TaskGridItem::OnClick() {
  if (!_taskModel) return;
  _taskModel->IsComplete() ? Collect() : ShowTaskInfo();
}

void TaskGridItem::ShowTaskInfo() {
  if (_taskModel) TaskDialog::Instance->ShowTaskInfo(_taskModel);
}

void TaskGridItem::EndExpedition() { TaskDialog::Instance->EndExpedition(); }

void TaskGridItem::Collect() {
  if (!_taskModel || RewardsHelper::RewardActive()) return;
  Arrow->SetActive(false);
  if (_shrink || TaskDialog::Instance->ClaimInProgress) return;
  TaskDialog::Instance->ClaimStarted();

  StopMotion();
  _shrink = Animate(Content).Scale(0, SHRINK_SECONDS).Eased(Ease::InBack).OnComplete([this] { Shrunk(); });
  ZundTaskManager::Instance->CollectCompletedTaskReward(_taskModel, GetNode(),
                                                        Guard(&TaskGridItem::OnRewardAnimationEnded));
}

void TaskGridItem::Shrunk() {
  _shrink = {};
  AudioManager::Play(TaskDialog::Instance->AllTaskCompleted() ? "all_tasks" : "claim_task_reward");
  TaskDialog::Instance->PopulateTasks(true);
  if (std::exchange(_rewardedEarly, false)) OnRewardAnimationEnded();
}

void TaskGridItem::OnRewardAnimationEnded() {
  if (_shrink) {
    _rewardedEarly = true;
    return;
  }
  Content->SetLocalScale(1);
  OnTaskCollectedAndRewarded.Raise();
  TaskDialog::Instance->ClaimEnded();
  AudioManager::Play("new_task");
  if (_taskModel) SlideIn(Content);
}

void TaskGridItem::SlideIn(const Ref<Node>& paper) {
  _bounce.Complete();
  paper->SetAnchoredPosition(ABOVE_THE_SLOT);
  Animate(paper).AnchoredMove(Vec2(0), SLIDE_SECONDS).Eased(Ease::OutBack);
}

void TaskGridItem::ShowEndExpeditionContent(bool animate) {
  TaskDialog& panel = *TaskDialog::Instance;
  panel.SetAnimation(RewardAnimation, RewardParent);
  if (!animate) {
    panel.UpdateParent();
    panel.RewardSet();
  }
  if (EndExpeditionContent->IsActiveSelf()) return;
  EndExpeditionContent->SetAnchoredPosition(Vec2(0));
  EndExpeditionContent->SetActive(true);
  if (animate) SlideIn(EndExpeditionContent);
}

void TaskGridItem::HideEndExpeditionContent() {
  if (!EndExpeditionContent->IsActiveSelf()) return;
  Tweens::Kill(EndExpeditionContent);
  Animate(EndExpeditionContent)
      .AnchoredMove(ABOVE_THE_SLOT, SLIDE_SECONDS)
      .Eased(Ease::OutBack)
      .OnComplete([this] {
        TaskDialog::Instance->ChangeParent();
        EndExpeditionContent->SetActive(false);
      });
}

void TaskGridItem::RemoveEndExpeditionContent() {
  Tweens::Kill(EndExpeditionContent);
  EndExpeditionContent->SetActive(false);
}

}  // namespace Zund

/*
 * Fills the strip of task cards and its bar from the task manager, and moves the one icon of the
 * expedition's reward between the bar, the end card and the banner. PopulateTasks redraws
 * everything, on enabling and again when a claimed card has shrunk: first the counts, then the
 * cards, then the banner and the reward's picture. An animated move has two halves: SetAnimation
 * records where the icon goes next, and ClaimEnded later starts it through AnimateReward, with
 * UpdateParent as its last step. A completed expedition clears this state through RewardReset.
 */
#include "game/progression/tasks/panel/task_dialog.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/expeditions/intro/end_expedition_dialog.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/progression/tasks/panel/task_grid_item.h"
#include "game/progression/tasks/panel/task_info_dialog.h"
#include "game/progression/tasks/task_model.h"
#include "game/progression/tasks/zund_task_manager.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

// Anchored positions, 274 units apart. The duration serves as the delay too, so the banner arrives
// 0.6 seconds after ShowBanner starts it.
constexpr Vec2 BANNER_HIDDEN{0, 200};
constexpr Vec2 BANNER_SHOWN{0, -74};
constexpr float BANNER_SECONDS = 0.3f;

// Needs a living manager. PopulateTasks checks for it and for its service before the first use.
ZundTaskProgressionService& Progression() { return ZundTaskManager::Instance->Progression(); }

}  // namespace

REGISTER_TYPE(TaskDialog);
REGISTER_TYPE(ExpeditionRewardIcon);

void TaskDialog::Describe(Fields<TaskDialog>& fields) {
  fields.Required("Tasks", &TaskDialog::Tasks)
      .Required("MapProgress", &TaskDialog::MapProgress)
      .Required("TaskBarFill", &TaskDialog::TaskBarFill)
      .Required("TaskBarCompletedSprite", &TaskDialog::TaskBarCompletedSprite)
      .Required("TaskBarCompletedParticleSystem", &TaskDialog::TaskBarCompletedParticleSystem)
      .Required("TaskBarShineEffect", &TaskDialog::TaskBarShineEffect)
      .Required("AllCompleted", &TaskDialog::AllCompleted)
      .Required("OriginalExpeditionRewardParent", &TaskDialog::OriginalExpeditionRewardParent)
      .Required("FinalExpeditionRewardParent", &TaskDialog::FinalExpeditionRewardParent)
      .Required("ExpeditionReward", &TaskDialog::ExpeditionReward)
      .Required("ExpeditionRewardQuestionMark", &TaskDialog::ExpeditionRewardQuestionMark)
      .Required("RewardAnimator", &TaskDialog::RewardAnimator)
      .Required("Parts", &TaskDialog::Parts)
      .Optional("PartsAppearOrbitRadius", &TaskDialog::PartsAppearOrbitRadius)
      .Optional("PartsAppearOrbitOffsetAngle", &TaskDialog::PartsAppearOrbitOffsetAngle)
      .Optional("PartsAppearRadius", &TaskDialog::PartsAppearRadius)
      .Required("Animation", &TaskDialog::Animation)
      .Action("EndExpedition", &TaskDialog::EndExpedition);
}

void ExpeditionRewardIcon::Describe(Fields<ExpeditionRewardIcon>& fields) {
  fields.Action("UpdateParent", &ExpeditionRewardIcon::UpdateParent);
}

void TaskDialog::OnCreate() {
  Singleton::OnCreate();
  // Also while hidden: the popup that completes an expedition may have taken the screen's place.
  Listen(ExpeditionsManager::OnExpeditionCompleted, &TaskDialog::RewardReset);
}

void TaskDialog::OnEnable() {
  ListenWhileEnabled(TasksManager::OnTaskCollected, &TaskDialog::TaskCollected);
  // On opening, the cards and the banner stand in their places at once; only a claim makes them
  // slide.
  PopulateTasks(false);
}

void TaskDialog::PopulateTasks(bool animate) {
  const Ref<ZundTaskManager> manager = ZundTaskManager::Instance;
  // Before the manager is ready the strip stays as it was.
  if (!manager || !manager->ProgressionService) return;

  _totalTasks = Progression().GetTasksNeeded();
  // Below 0 when a lost queue has started over beside the tasks that it had handed out.
  _currentTasks = std::max(0, Progression().GetCompletedTasks());
  UpdateProgress();
  // Counts read before the active tasks had loaded may have called the end card up too soon.
  if (!Progression().TasksNeededCompleted()) TakeRewardBack();

  // Card i shows task i. With three cards and two tasks, the last card gets null, which makes it
  // ask ShowEndExpedition whether to become the end card. That is why TakeRewardBack, which frees
  // that place, has to run before this loop.
  const TaskList tasks = manager->ActiveTasks;
  for (int i = 0; i < Count(Tasks); ++i) {
    Tasks[i]->PopulateTask(i < Count(tasks) ? std::dynamic_pointer_cast<TaskModel>(tasks[i]) : nullptr,
                           animate);
  }
  // Comes after TakeRewardBack, which would clear the destination that the banner records.
  ShowBanner(animate);
  ShowReward();
}

// Draws the counts that PopulateTasks stored and does not read them anew. With 5 needed, 3 shows
// "3/5", while 5 or more shows the word for complete.
void TaskDialog::UpdateProgress() {
  const bool enough = _currentTasks >= _totalTasks;
  MapProgress->UpdateValues(_currentTasks, _totalTasks);
  MapProgress->SetLabelValue(enough ? Localization::Get("Complete")
                                    : fmt::format("{}/{}", _currentTasks, _totalTasks));
  TaskBarFill->SetOverrideSprite(enough ? TaskBarCompletedSprite.Get() : nullptr);
  TaskBarCompletedParticleSystem->SetActive(enough);
  TaskBarShineEffect->SetActive(enough);
}

bool TaskDialog::AllTaskCompleted() const { return Progression().AllTasksCompleted(); }

void TaskDialog::ShowBanner(bool animate) {
  AllCompleted->SetActive(AllTaskCompleted());
  if (!AllTaskCompleted()) return;

  // Only records the destination. In the animated case ClaimEnded sends the icon off, unless it
  // already sits on the end card; then that card calls ChangeParent once it has slid away.
  SetAnimation(Animation, FinalExpeditionRewardParent);
  // Ends a slide still under way, which would otherwise go on moving the banner from its new
  // start.
  Tweens::Kill(AllCompleted);
  AllCompleted->SetAnchoredPosition(animate ? BANNER_HIDDEN : BANNER_SHOWN);
  if (animate) {
    Animate(AllCompleted)
        .AnchoredMove(BANNER_SHOWN, BANNER_SECONDS)
        .Delay(BANNER_SECONDS)
        .Eased(Ease::OutBack);
  } else {
    ChangeParent();
  }
}

void TaskDialog::ShowReward() {
  const auto expedition = ExpeditionsManager::Instance->GetCurrentExpedition();
  std::vector<TransactionItemForDisplay> rewards;
  if (expedition)
    RewardsHelper::TransactionToList(rewards, expedition->Reward, TransactionToListMode::ITEMS_FULL_LIST);
  ExpeditionReward->SetEnabled(!rewards.empty());
  // With no reward, the empty entry has no Subtype, so the lines below also hide the question mark
  // and the parts. Of several rewards only the first is shown.
  const TransactionItemForDisplay reward = rewards.empty() ? TransactionItemForDisplay{} : rewards.front();
  if (!rewards.empty()) {
    // Of a picture in layers, the first is the thing itself.
    ZundSpriteManager::Load(ExpeditionReward, Text::Split(reward.SpriteAtlasName, ',').front(),
                            Text::Split(reward.SpriteName, ',').front());
  }

  const bool isArtifact = reward.Subtype == "Artifact";
  // The pieces are an item of their own, named after the artifact: "crown" is counted as
  // "crown_part".
  const int owned = isArtifact ? PlayerManager::Instance->GetItemBalance(reward.Id + "_part",
                                                                         GameModeManager::CurrentGameMode())
                               : 0;
  // The silhouette of an artifact to come, with the pieces in hand laid loosely over it; once every piece
  // is in hand, the artifact itself, as the end of the expedition will restore it.
  const auto artifact = isArtifact ? ArtifactsManager::Instance->GetArtifact(reward.Id) : nullptr;
  // Without the check for more than 0, an artifact with no parts would count as whole with none in
  // hand, since 0 >= 0.
  const bool whole = artifact && artifact->PartsCount > 0 && owned >= artifact->PartsCount;
  ExpeditionReward->SetColor(isArtifact && !whole ? Color::BLACK : Color::WHITE);
  ExpeditionRewardQuestionMark->SetActive(isArtifact && owned <= 0);
  // A whole artifact passes 0, which hides the loose pieces.
  ShowArtifactParts(reward, whole ? 0 : owned);
}

void TaskDialog::ShowArtifactParts(const TransactionItemForDisplay& reward, int owned) {
  // Scattered when the first piece is in hand and then kept, so that the pieces do not jump at
  // each redraw. RewardReset empties the list for the next expedition.
  if (owned > 0 && _partsSpawnPositions.empty()) {
    GeneratePiecesSpawnPosition(*ArtifactsManager::Instance->GetArtifact(reward.Id));
    for (int i = 0; i < std::min(Count(Parts), Count(_partsSpawnPositions)); ++i) {
      DropPart(Parts[i], _partsSpawnPositions[i]);
      ZundSpriteManager::Load(Parts[i], "ArtifactParts", PartSprite(reward.SpriteName, i));
    }
  }
  // Two pieces in hand show parts 0 and 1 and hide the others. The limit also keeps hidden any
  // part that was given no position.
  for (int i = 0; i < Count(Parts); ++i)
    Parts[i]->SetActive(i < std::min(owned, Count(_partsSpawnPositions)));
}

void TaskDialog::GeneratePiecesSpawnPosition(const ArtifactModel& artifact) {
  _partsSpawnPositions = ScatterParts(artifact.PartsCount, PartsAppearOrbitRadius,
                                      PartsAppearOrbitOffsetAngle, PartsAppearRadius);
}

void TaskDialog::TaskCollected(const std::shared_ptr<ITaskModel>& task) {
  ZundTaskManager& manager = *ZundTaskManager::Instance;
  // The index has to be read before the removal, after which the task is no longer in the list.
  // The cards are not redrawn here; the claimed card calls PopulateTasks when it has shrunk.
  const int index = IndexOf(manager.ActiveTasks, task);
  manager.RemoveCompletedTaskFromActive(task);
  manager.CheckIfCanAddMoreTasks(index);
}

// Asking has an effect: if cards 1 and 3 are empty and 1 asks first, 3 is refused until
// TakeRewardBack sets the index to -1. Once all tasks are done no card gets it, as the banner
// takes over.
bool TaskDialog::ShowEndExpedition(int index) {
  if (AllTaskCompleted() || !Progression().TasksNeededCompleted()) return false;
  if (_endExpeditionIndex < 0) _endExpeditionIndex = index;
  return index == _endExpeditionIndex;
}

void TaskDialog::ShowTaskInfo(std::shared_ptr<TaskModel> task) {
  AudioManager::Play("button_click_ui");
  // The callback holds its own share of the task, so the card may be given another one meanwhile.
  PanelsEvents::Show<TaskInfoDialog>(TaskInfoDialog::PANEL, PanelBehavior::KeepActive,
                                     [task](TaskInfoDialog& dialog) { dialog.PopulateTask(*task); });
}

void TaskDialog::EndExpedition() {
  if (!Progression().TasksNeededCompleted() && !AllTaskCompleted()) return;
  PanelsEvents::Show<EndExpeditionDialog>("EndExpeditionDialog", PanelBehavior::KeepActive,
                                          [](EndExpeditionDialog& dialog) { dialog.Populate(); });
}

void TaskDialog::ClaimStarted() {
  // Set before the loop, because ShowClaimable reads it. It also makes Collect turn down a second
  // claim.
  ClaimInProgress = true;
  for (const Ref<TaskGridItem>& card : Tasks) card->ShowClaimable();
}

// Also runs when a hidden card is filled with animation, so it must cope with no claim being under
// way. _rewardSet keeps the icon from setting off twice.
void TaskDialog::ClaimEnded() {
  ClaimInProgress = false;
  for (const Ref<TaskGridItem>& card : Tasks) card->ShowClaimable();
  if (Progression().TasksNeededCompleted() && !_rewardSet) AnimateReward();
}

void TaskDialog::SetAnimation(std::string animation, Ref<Node> parent) {
  _animation = std::move(animation);
  _parent = std::move(parent);
}

void TaskDialog::AnimateReward() {
  // Returns before marking the reward as set, so that a later ClaimEnded can still move it.
  if (!_parent) return;
  _rewardSet = true;
  // An animator that is not running would never reach the end that calls UpdateParent, so the icon
  // is placed directly.
  if (!RewardAnimator->IsActiveAndEnabled()) return UpdateParent();
  RewardAnimator->Play(_animation);
}

void TaskDialog::UpdateParent() {
  // A call that arrives after TakeRewardBack finds no parent and leaves the icon on the bar.
  if (_parent) PlaceReward(_parent);
}

// Ignores the recorded destination, and marks the reward as set so that ClaimEnded does not
// animate it again.
void TaskDialog::ChangeParent() {
  PlaceReward(FinalExpeditionRewardParent);
  RewardSet();
}

void TaskDialog::RewardReset() {
  TakeRewardBack();
  // Kept out of TakeRewardBack, which runs at each redraw until enough tasks are collected and
  // would scatter the pieces anew each time.
  ResetPartsSpawnPositions();
}

void TaskDialog::TakeRewardBack() {
  _rewardSet = false;
  _endExpeditionIndex = -1;
  SetAnimation({}, nullptr);
  PlaceReward(OriginalExpeditionRewardParent);
  for (const Ref<TaskGridItem>& card : Tasks) card->RemoveEndExpeditionContent();
}

void TaskDialog::PlaceReward(const Ref<Node>& parent) {
  const Ref<Node> icon = ExpeditionReward->GetNode();
  // Stopped first, so that a running animation does not go on moving the icon under its new
  // parent.
  RewardAnimator->Stop();
  if (icon->Parent() != parent) icon->SetParent(parent, Keep::LocalValues);
  icon->SetAnchoredPosition(Vec2(0));
}

}  // namespace Zund

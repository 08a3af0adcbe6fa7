/*
 * Plays a visit to a quest as a chain of callbacks. Populate picks the story by the quest's state:
 * a new or unfinished quest plays one dialog segment and closes, while a ready one goes through
 * ShowAnim, ShowFinalDialog and FinishQuest. During that longer chain _runningQuestAnim keeps the
 * panel open.
 */
#include "game/expeditions/map/poi_quest_dialog.h"

#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/map/map_manager.h"
#include "game/expeditions/map/poi_grid_item.h"
#include "game/expeditions/quests/quest_animations.h"
#include "game/expeditions/quests/quest_manager.h"
#include "game/progression/dialogs/dialog_segment.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {
namespace {

// How often a finished story asks whether another reward is still being shown.
constexpr float RETRY_SECONDS = 0.25f;

}  // namespace

REGISTER_TYPE(POIQuestDialog);

void POIQuestDialog::Describe(Fields<POIQuestDialog>& fields) {
  fields.Required("Content", &POIQuestDialog::Content)
      .Required("Stage", &POIQuestDialog::Stage)
      .Action("Close", &POIQuestDialog::Close);
}

void POIQuestDialog::Populate(std::shared_ptr<QuestModel> quest, Ref<POIGridItem> gridItem) {
  QuestManager& quests = *QuestManager::Instance;
  _runningQuestAnim = false;
  _gridItem = std::move(gridItem);
  _model = std::move(quest);
  Content->SetActive(false);
  if (quests.IsQuestCompleded(_model->Id)) {
    // The panel can be closed only once it has been shown.
    const auto shown = std::make_shared<Subscription>();
    *shown = Listen(PanelsEvents::OnPanelShown, [this, shown] {
      shown->Cancel();
      Post([this] { Close(); });
    });
    return;
  }
  MainCanvas::Instance->QuestPool->PoolObject(_anim);
  _anim = MainCanvas::Instance->QuestPool->Take<QuestAnimation>(fmt::format("Quest{}BG", _model->Id), Stage);
  _anim->Activate(Guard(&POIQuestDialog::Activate));

  // Asked before IsQuestActive, so that a ready quest that also counts as active is completed
  // instead of repeating its progress story.
  if (quests.IsQuestReadyToComplete(_model->Id)) {
    SetCompleting(true);
    DialogSegment::Play(_model->ReadyDialogSegment, Guard(&POIQuestDialog::ShowAnim));
  } else if (quests.IsQuestActive(_model->Id)) {
    DialogSegment::Play(_model->InProgressDialogSegment, Guard(&POIQuestDialog::Close));
  } else {
    quests.OpenQuest(_model->Id);
    DialogSegment::Play(_model->NewDialogSegment, Guard(&POIQuestDialog::Close));
  }
}

void POIQuestDialog::SetCompleting(bool completing) {
  _runningQuestAnim = completing;
  IdleSceneBottomDialog::Instance->IsEnabled = !completing;
}

void POIQuestDialog::ShowAnim() { _anim->StartCompleteAnimation(Guard(&POIQuestDialog::ShowFinalDialog)); }

void POIQuestDialog::ShowFinalDialog() {
  DialogSegment::Play(_model->FinalDialogSegment, Guard(&POIQuestDialog::FinishQuest));
}

// Tries again every 0.25 seconds while another reward is active, and the panel stays locked in the
// meantime.
void POIQuestDialog::FinishQuest() {
  if (RewardsHelper::RewardActive()) {
    AfterReal(RETRY_SECONDS, [this] { FinishQuest(); });
    return;
  }
  MapManager::Instance->Complete(_gridItem->Id, _gridItem->Guard(&POIGridItem::CompleteAnimation));
  // Must come before Close, which returns early while the flag is set.
  SetCompleting(false);
  Close();
}

void POIQuestDialog::Close() {
  // A story's end can call this after the panel was already closed; the visibility test turns that
  // second call into nothing.
  if (_runningQuestAnim || !IsActiveInHierarchy()) return;
  // Leaves _anim null, so the next Populate does not return the same picture to the pool again.
  MainCanvas::Instance->QuestPool->PoolObject(std::exchange(_anim, nullptr));
  PanelsEvents::Back(0);
  OnQuestPanelClosed.Raise();
}

}  // namespace Zund

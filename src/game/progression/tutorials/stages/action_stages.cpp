/*
 * Runs the stages that act on the game themselves: moving the camera, playing dialogs, unlocking
 * interface, granting coins and items. Some act in Setup, after the base has set them up, and
 * others in StageShown. A stage ends by calling HandleStageCompletion when its work is done at
 * once, or by handing Completion() to a timer, dialog or reward that ends later. The camera and
 * chest stages also listen to events while enabled, the first to complete and the second to try
 * again.
 */
#include "game/progression/tutorials/stages/action_stages.h"

#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/camera/camera_center.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/progression/dialogs/dialog_segment.h"
#include "game/progression/dialogs/scene_dialog_manager.h"
#include "game/progression/rewards/reward_stage.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/progression/tasks/panel/task_dialog.h"
#include "game/progression/tasks/zund_task_manager.h"
#include "game/shell/all_panels_manager.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/resources/resource_cost.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/progression/tutorials/ui_totorial_loader.h"

namespace Zund {
namespace {

constexpr float BACKDROP_FADE_SECONDS = 0.25f;
constexpr float SPAWN_RETRY_SECONDS = 0.1f;

}  // namespace

REGISTER_TYPE(CenterCameraStage);
REGISTER_TYPE(DelayStage);
REGISTER_TYPE(DialogSegmentStage);
REGISTER_TYPE(EnableUIStage);
REGISTER_TYPE(GetExtraTasksStage);
REGISTER_TYPE(GiveCoinsToUnlockSiteStage);
REGISTER_TYPE(ItemTransactionStage);
REGISTER_TYPE(LoadActiveTasksStage);
REGISTER_TYPE(ShowExpeditionStage);
REGISTER_TYPE(SpawnChestStage);

void CenterCameraStage::OnEnable() {
  TutorialStage::OnEnable();
  ListenWhileEnabled(ExpeditionCameraController::OnCamaraCentered, [this] {
    // The handler checks no stage name, so IsSetUp is what keeps a centring that comes before
    // Setup from completing the stage.
    if (IsSetUp()) HandleStageCompletion();
  });
}

void CenterCameraStage::Describe(Fields<CenterCameraStage>& fields) {
  fields.Base<TutorialStage>().Optional("NoteRoom", &CenterCameraStage::NoteRoom);
}

void CenterCameraStage::StageShown() {
  CarryPassedTap();
  const Ref<ExpeditionCameraController> camera = ExpeditionCameraController::Instance;
  if (!camera) return CameraCenter::OnCenterCamera.Raise(TutorialId, StageName());
  camera->LeavingRoom(NoteRoom, [&] { CameraCenter::OnCenterCamera.Raise(TutorialId, StageName()); });
}

void DelayStage::Describe(Fields<DelayStage>& fields) {
  fields.Base<TutorialStage>().Required("DelaySeconds", &DelayStage::DelaySeconds);
}

void DialogSegmentStage::Describe(Fields<DialogSegmentStage>& fields) {
  fields.Base<TutorialStage>()
      .Required("SegmentId", &DialogSegmentStage::SegmentId)
      .RefersTo("dialog segment")
      .Optional("DoBack", &DialogSegmentStage::DoBack);
}

void DialogSegmentStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  TutorialStage::Setup(model, std::move(trigger));
  // The dialog starts in Setup rather than when the stage is shown, and the stage ends through the
  // completion handed over here.
  DialogSegment::Play(SegmentId, Completion());
}

void DialogSegmentStage::HandleStageCompletion() {
  TutorialStage::HandleStageCompletion();
  // The panel goes back only after the stage has completed. DoBack is read after the base call, so
  // that call must leave this stage alive.
  if (DoBack) PanelsEvents::Back(PanelManagerId::TUTORIALS);
}

void EnableUIStage::Describe(Fields<EnableUIStage>& fields) {
  fields.Base<TutorialStage>().Optional("KeysToEnable", &EnableUIStage::KeysToEnable);
}

void EnableUIStage::StageShown() {
  for (const std::string& key : KeysToEnable) UITotorialLoader::Instance->UIEnabled(key, true);
  HandleStageCompletion();
}

void GetExtraTasksStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  EnableUIStage::Setup(model, std::move(trigger));
  // Tasks are added before the panel is filled, or it would be filled without them. The unlocking
  // and the completion come from the inherited StageShown.
  TasksManager::Instance->CheckIfCanAddMoreTasks();
  TaskDialog::Instance->PopulateTasks(true);
}

void GiveCoinsToUnlockSiteStage::Describe(Fields<GiveCoinsToUnlockSiteStage>& fields) {
  fields.Base<TutorialStage>().Required("SiteName", &GiveCoinsToUnlockSiteStage::SiteName);
}

void GiveCoinsToUnlockSiteStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  TutorialStage::Setup(model, std::move(trigger));
  const auto site = GeneratorManager::Instance->GetGeneratorByName(SiteName);
  // The cast gives null when the site has no unlock cost or one of another kind; as with an
  // unknown site, no coins are then given.
  const auto price = site ? std::dynamic_pointer_cast<ResourceCost>(site->UnlockCost) : nullptr;
  // The full price is given, not the difference: at a price of 100, a player with 40 ends with
  // 140. Setting the stage up again before those are spent adds nothing.
  if (price && !ResourceManager::Instance->HasEnough(ResourceManager::POINTS, price->Amount))
    ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, price->Amount, true);
}

void ItemTransactionStage::Describe(Fields<ItemTransactionStage>& fields) {
  fields.Base<TutorialStage>()
      .Required("ItemName", &ItemTransactionStage::ItemName)
      .RefersTo("item")
      .Required("Amount", &ItemTransactionStage::Amount)
      .Optional("PreviousQuantityToValidate", &ItemTransactionStage::PreviousQuantityToValidate)
      .Optional("AnimationType", &ItemTransactionStage::AnimationType);
}

void ItemTransactionStage::StageShown() {
  const int owned = PlayerManager::Instance->GetItemBalance(ItemName, GameModeManager::CurrentGameMode());
  // With a limit of 0, a balance of 0 goes on to the grant, while a balance of 1 completes the
  // stage without another. A negative limit turns the check off.
  if (PreviousQuantityToValidate >= 0 && owned > PreviousQuantityToValidate) return HandleStageCompletion();

  const TransactionResultModel result = ItemTransaction(ItemName, Amount).ApplyTransaction("", false);
  // Nothing follows the switch, so each case must complete the stage, now or through Completion().
  // A new animation type without a case would leave the stage waiting.
  switch (AnimationType) {
    case ItemTransactionStageAnimationType::NONE:
      return HandleStageCompletion();
    case ItemTransactionStageAnimationType::CHEST:
      return RewardsHelper::ShowChestReward(result, Completion(), true);
    case ItemTransactionStageAnimationType::NEW_RUNNER:
      AnimationsBackground::Instance->Show(BACKDROP_FADE_SECONDS, Ease::Linear);
      return RewardsHelper::ShowNewRunnerReward(result, Completion(), true);
  }
}

void LoadActiveTasksStage::StageShown() {
  ZundTaskManager::Instance->LoadActiveTasks();
  HandleStageCompletion();
}

void ShowExpeditionStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  TutorialStage::Setup(model, std::move(trigger));
  // Back is sent only when a popup lies over another screen; otherwise the change is left to
  // ShowExpedition alone.
  if (AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::MAIN)->IsOverAnother())
    PanelsEvents::Back(PanelManagerId::MAIN);
  IdleSceneBottomDialog::Instance->ShowExpedition();
}

void SpawnChestStage::Describe(Fields<SpawnChestStage>& fields) {
  fields.Base<TutorialStage>().Optional("Major", &SpawnChestStage::Major);
}

void SpawnChestStage::OnEnable() {
  TutorialStage::OnEnable();
  ListenWhileEnabled(PanelsEvents::OnPanelStackIsEmpty, &SpawnChestStage::SpawnSoon);
  ListenWhileEnabled(DialogSegment::OnDialogEnded, &SpawnChestStage::SpawnSoon);
}

// A panel and a dialog can end close together and leave two tries pending; _spawned lets only one
// of them act.
void SpawnChestStage::SpawnSoon() {
  After(SPAWN_RETRY_SECONDS, [this] { Spawn(); });
}

void SpawnChestStage::Spawn() {
  const bool rewardShows =
      AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::REWARDS)->GetActivePanel() != nullptr;
  // A blocked try completes nothing and relies on the events from OnEnable. If a reward shows, the
  // emptied panel stack brings a new try 0.1 seconds later; if a dialog is playing by then, its
  // end brings another.
  if (_spawned || rewardShows || SceneDialogManager::Instance->IsPlaying()) return;
  // Set before the chest is asked for, so that an event raised meanwhile cannot lead to a second
  // chest or a second completion.
  _spawned = true;
  ExpeditionScene::Instance->ForceChest(Major);
  HandleStageCompletion();
}

}  // namespace Zund

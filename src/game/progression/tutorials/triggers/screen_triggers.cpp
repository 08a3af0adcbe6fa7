#include "game/progression/tutorials/triggers/screen_triggers.h"

#include "engine/scene/scenes.h"
#include "game/expeditions/intro/expedition_intro_dialog.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/expeditions/sites/expedition_site_dialog.h"
#include "game/liveops/welcomeback/welcome_back_manager.h"
#include "game/progression/tutorials/stages/play_comic_stage.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/run_helper.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "sdk/progression/tutorials/tutorial_handler.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace Zund {
namespace {

constexpr const char* BUY_MAX_TUTORIAL = "BuyMax";
constexpr const char* SECOND_RUN_TUTORIAL = "UnlockRunning2";

}  // namespace

REGISTER_TYPE(OnExpeditionReadyTrigger);
REGISTER_TYPE(OnSceneReadyTrigger);
REGISTER_TYPE(OnPanelSiteOpenTrigger);
REGISTER_TYPE(OnRunSetupReadyTrigger);
REGISTER_TYPE(OnRunWonTrigger);
REGISTER_TYPE(OnComicStageFinishedTrigger);
REGISTER_TYPE(OnBuyMaxTrigger);
REGISTER_TYPE(SkipUnlockRunning2);

void OnExpeditionReadyTrigger::Describe(Fields<OnExpeditionReadyTrigger>& fields) {
  fields.Base<TutorialTrigger>().Required("Expedition", &OnExpeditionReadyTrigger::Expedition);
}

void OnExpeditionReadyTrigger::OnEnable() {
  TutorialTrigger::OnEnable();
  ListenWhileEnabled(WelcomeBackManager::OnOfflineGenerationProcessed,
                     &OnExpeditionReadyTrigger::FireIfReady);
  ListenWhileEnabled(ExpeditionIntroDialog::OnIntroFinished, &OnExpeditionReadyTrigger::FireIfReady);
}

void OnExpeditionReadyTrigger::FireIfReady() {
  // A greeting shown at a relaunch has the island's words after it, as on the voyage.
  const bool travelling = ZundLoadingScreenManager::Instance->IsLoadingExpedition() ||
                          (ExpeditionDialog::Instance && ExpeditionDialog::Instance->IntroIsOpen());
  if (!travelling && ExpeditionsManager::Instance->CurrentExpedition == Expedition) Fire();
}

void OnPanelSiteOpenTrigger::OnEnable() {
  TutorialTrigger::OnEnable();
  ListenWhileEnabled(ExpeditionSiteDialog::OnPanelSiteOpen, [this] { Fire(); });
}

void OnRunSetupReadyTrigger::OnEnable() {
  TutorialTrigger::OnEnable();
  ListenWhileEnabled(RunController::OnRunLoaded, [this] { Fire(); });
}

bool OnRunWonTrigger::IsAwaited() {
  if (!TutorialsManager::Instance) return false;
  for (const Ref<OnRunWonTrigger>& trigger : Scenes::FindAll<OnRunWonTrigger>()) {
    if (!trigger->IsActiveAndEnabled()) continue;
    for (const TutorialTriggerModel& model : trigger->TriggerModels) {
      if (model.Action != TutorialAction::StartStage) continue;
      const auto tutorial = TutorialsManager::Instance->GetTutorial(model.TutorialId);
      if (tutorial && tutorial->CanStartStage(model.StageName)) return true;
    }
  }
  return false;
}

void OnRunWonTrigger::OnEnable() {
  TutorialTrigger::OnEnable();
  ListenWhileEnabled(RunController::OnRunFinished, [this](RunState state) {
    if (state == RunState::PLAYER_WON) Fire();
  });
}

void OnComicStageFinishedTrigger::OnEnable() {
  TutorialTrigger::OnEnable();
  ListenWhileEnabled(PlayComicStage::OnComicFinished, [this] { Fire(); });
}

void OnBuyMaxTrigger::OnEnable() {
  TutorialTrigger::OnEnable();
  ListenWhileEnabled(ExpeditionDialog::OnPurchaseQuantityChanged, [this] {
    if (TutorialsManager::Instance->TutorialRunning() == BUY_MAX_TUTORIAL) return Fire();
    TutorialsManager::Instance->SkipTutorial(BUY_MAX_TUTORIAL);
  });
}

void SkipUnlockRunning2::Describe(Fields<SkipUnlockRunning2>& fields) {
  fields.Required("Site", &SkipUnlockRunning2::Site);
}

void SkipUnlockRunning2::OnEnable() {
  ListenWhileEnabled(RunController::OnRunLoaded, [this] {
    if (RunHelper::SiteToUnlock() != Site) TutorialsManager::Instance->SkipTutorial(SECOND_RUN_TUTORIAL);
  });
}

}  // namespace Zund

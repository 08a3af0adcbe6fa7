#include "game/shell/scene_loader.h"

#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/liveops/welcomeback/welcome_back_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/help/info_dialog.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

constexpr const char* IDLE_MUSIC = "trig_idlestate_loop";
constexpr float MUSIC_FADE_SECONDS = 3;
constexpr const char* DAMAGE_NOTICE = "SaveDamaged_Text";

}  // namespace

REGISTER_TYPE(SceneLoader);

void SceneLoader::StartLoading() {
  _gameMode = GameModeManager::CurrentGameMode();
  PlayerManager::Instance->SetSaveMethod(Guard(&SceneLoader::Save));
  PlayerManager::Instance->SetOldPlayerFlag();
  IdleSceneBottomDialog::Instance->ShowExpedition(Guard(&SceneLoader::Arrive));
}

void SceneLoader::Arrive() {
  ZundLoadingScreenManager::Instance->ToggleBackground(false);
  // The island calls back again whenever it reappears.
  if (!IsLoaded) {
    // A star reward that a game closed on the result screen left unseen comes once the popups have gone.
    Listen(WelcomeBackManager::OnOfflineGenerationProcessed,
           [] { ExpeditionsManager::Instance->ShowUnshownStarReward(); });
    WelcomeBackManager::Instance->ShowPanel(false);
    TellOfDamage();
    Listen(PlayerManager::OnSaveDamaged, &SceneLoader::TellOfDamage);
  }
  AudioManager::PlayWithFadeIn(IDLE_MUSIC, 0, MUSIC_FADE_SECONDS, true);
  FinishedLoading(true);
}

void SceneLoader::TellOfDamage() {
  if (PlayerManager::Instance->TakeDamageNotice()) InfoHelper::ShowInfo(DAMAGE_NOTICE);
}

void SceneLoader::ShowExpedition() {
  IdleSceneBottomDialog::Instance->IsEnabled = true;
  IdleSceneBottomDialog::Instance->ShowExpedition(
      [] { ZundLoadingScreenManager::Instance->ToggleBackground(false); });
}

void SceneLoader::Save() {
  // After a change of mode the scene lives on for a while, and must not write into the new mode's record.
  if (!IsLoaded || _gameMode != GameModeManager::CurrentGameMode()) return;
  RunnersManager::Instance->SaveRunners();
  if (ExpeditionCameraController::Instance) ExpeditionCameraController::Instance->SaveCameraPos();
  IdleUserManager::Instance->PersistUser(false);
}

}  // namespace Zund

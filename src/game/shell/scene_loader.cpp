#include "game/shell/scene_loader.h"

#include "game/runners/roster/runners_manager.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

constexpr const char* IDLE_MUSIC = "trig_idlestate_loop";
constexpr float MUSIC_FADE_SECONDS = 3;

}  // namespace

REGISTER_TYPE(SceneLoader);

void SceneLoader::StartLoading() {
  PlayerManager::Instance->SetSaveMethod(Guard(&SceneLoader::Save));
  PlayerManager::Instance->SetOldPlayerFlag();
  AskBottomBarForExpedition(Guard(&SceneLoader::Arrive));
}

void SceneLoader::Arrive() {
  ZundLoadingScreenManager::Instance->ToggleBackground(false);
  // TODO: call WelcomeBackManager::ShowPanel(false)
  AudioManager::PlayWithFadeIn(IDLE_MUSIC, 0, MUSIC_FADE_SECONDS, true);
  FinishedLoading(true);
}

void SceneLoader::ShowExpedition() {
  // TODO: set IdleSceneBottomDialog::IsEnabled to true
  AskBottomBarForExpedition([] { ZundLoadingScreenManager::Instance->ToggleBackground(false); });
}

void SceneLoader::AskBottomBarForExpedition(Action populated) {
  // TODO: call IdleSceneBottomDialog::ShowExpedition(populated) in place of this function
  populated();
}

void SceneLoader::Save() {
  if (!IsLoaded) return;
  RunnersManager::Instance->SaveRunners();
  // TODO: call ExpeditionCameraController::SaveCameraPos
  IdleUserManager::Instance->PersistUser(false);
}

}  // namespace Zund

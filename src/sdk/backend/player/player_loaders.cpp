/*
 * Runs the player steps of the loading sequence by calling PlayerManager and then reporting that
 * the step has finished. The local save and the item modifiers report at once, while the server
 * step finishes only when its callback comes.
 */
#include "sdk/backend/player/player_loaders.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE(LocalPlayerLoader);
REGISTER_TYPE(ServerPlayerLoader);
REGISTER_TYPE(PlayerItemsLoader);

void LocalPlayerLoader::StartLoading() {
  PlayerManager::Instance->LoadLocalPlayer();
  FinishedLoading(true);
}

void ServerPlayerLoader::StartLoading() {
  LogHelper::LogSdk("Loading Server Player Data");
  PlayerManager::Instance->LoadServerPlayer(Guard(&ServerPlayerLoader::CompletePlayerInitialization));
}

void ServerPlayerLoader::CompletePlayerInitialization(bool success) {
  // This runs whatever success says, since after a failed load the local copy is still the
  // player's data.
  PlayerManager::Instance->InitializePlayerInfo();
  FinishedLoading(success);
}

void PlayerItemsLoader::StartLoading() {
  PlayerManager::Instance->LoadPlayerItemsModifiers();
  FinishedLoading(true);
}

}  // namespace KolbrinSdk

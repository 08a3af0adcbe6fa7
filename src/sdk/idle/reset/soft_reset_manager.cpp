/*
 * Starts the idle progress over and grants a growing set of modifiers for the resets done so far.
 * That number is a counter in the player's data, kept per game mode. Loading reads the table and
 * puts as many effects in force as the counter allows. A reset clears the user in memory first,
 * then stores it with the raised counter, and only then tells listeners, analytics and the scene
 * manager.
 */
#include "sdk/idle/reset/soft_reset_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(SoftResetManager);

namespace {

int ResetsDone() {
  return PlayerManager::Instance->GetCounter(CountersConstants::SOFT_RESET_AMOUNT,
                                             GameModeManager::CurrentGameMode());
}

}  // namespace

void SoftResetModel::Describe(Fields<SoftResetModel>& fields) {
  fields.Optional("SoftResetEffects", &SoftResetModel::SoftResetEffects)
      .Optional("CustomData", &SoftResetModel::CustomData)
      .Optional("SceneName", &SoftResetModel::SceneName)
      .RefersTo("scene");
}

void SoftResetManager::StartLoading() {
  // A failed load is logged and leaves the model empty. Loading still ends as a success, with no
  // effects and no scene to change to.
  if (auto model = ConfigHelper::LoadConfig<SoftResetModel>(
          LimitedTimeEventsManager::GetConfigurationMapping(SoftResetModel::TABLE, true))) {
    _model = std::move(*model);
  } else {
    LogHelper::LogError("The table \"soft_reset\" is missing or unreadable");
  }
  ApplySoftResetEffects();
  FinishedLoading(true);
}

void SoftResetManager::ApplySoftResetEffects() {
  // Caps the resets at the length of the list: with 3 effects, 2 resets apply indexes 0 and 1, and
  // 5 resets apply all 3.
  const int inForce = std::min(ResetsDone(), Count(_model.SoftResetEffects));
  for (int i = 0; i < inForce; ++i) {
    GameplayModifiersManager::Instance->ApplyGameplayModifier(_model.SoftResetEffects[i]);
  }
}

std::shared_ptr<GameplayModifierModel> SoftResetManager::GetResetRewards(int modifierIndex) const {
  const bool exists = modifierIndex >= 0 && modifierIndex < Count(_model.SoftResetEffects);
  return exists ? _model.SoftResetEffects[modifierIndex] : nullptr;
}

void SoftResetManager::SoftReset(bool changeScene) {
  IdleUserManager& user = *IdleUserManager::Instance;
  // Read before SoftResetStats sets Game to 0, or the event below would report level 0.
  const double level = user.GetSavedStat(IdleUserManager::LEVEL_SAVED_STAT)->Game;
  user.SoftResetStats();
  ResourceManager::Instance->SoftResetResources();
  user.SoftResetGenerators();
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(ModifierTags::RANK);
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(ModifierTags::SOFT_RESET);

  PlayerManager::DataUpdates data;
  // Has to follow the clearing above, because it serializes the user as it stands at this moment.
  SetDataToUpdate(data);
  PlayerManager::Instance->SetPlayerData(data, GameModeManager::CurrentGameMode());

  OnSoftReset.Raise();
  TrackEvent({{"CurrentLevel", level}});
  // Comes last, so that the reset is stored and announced before the scene goes. Without a scene
  // name the player stays where they are.
  if (changeScene && !_model.SceneName.empty()) KolbrinSceneManager::LoadScene(_model.SceneName);
}

void SoftResetManager::TrackEvent(AnalyticsData data) {
  // RecordReset has run by now, so the number includes the reset that is being reported.
  data["AmountPrestigesDone"] = ResetsDone();
  AnalyticsManager::TrackCustomEvent("NewPrestige", data);
}

// Does more than fill the map: it also sets the timer and raises the counter. An override that
// leaves out RecordReset would leave the reset uncounted.
void SoftResetManager::SetDataToUpdate(TextMap<DataUpdateModel>& dataToUpdate) {
  RecordReset();
  IdleUserManager& user = *IdleUserManager::Instance;
  dataToUpdate[user.IdleUserKey()] = ToJson(user.GetUser());
}

void SoftResetManager::RecordReset() {
  PlayerManager::Instance->SetTimer(TimersConstants::LAST_IDLE, TimeHelper::GetTimeInServer(),
                                    GameModeManager::CurrentGameMode());
  PlayerManager::Instance->SetCounter(CountersConstants::SOFT_RESET_AMOUNT, 1,
                                      GameModeManager::CurrentGameMode(), true);
}

}  // namespace KolbrinSdk

/*
 * Owns the idle user's record, which other managers read and change in place. Loading takes the
 * stored record, or creates one with the starting points if there is none. Generator states and
 * statistics are added when they are first asked for. PersistUser serializes the whole record, so
 * unsaved changes by any manager go out together.
 */
#include "sdk/idle/user/idle_user_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(IdleUserManager);

namespace {

constexpr char IDLE_USER_KEY[] = "idle_user";

// Assigns into the existing object, so whoever holds a pointer to the state sees the reset. Data
// is carried over; fields not named here fall back to their defaults. A generator that waits for
// generation starts IDLE, any other starts GENERATING.
void ResetState(GeneratorUserModel& state, const GeneratorItemModel& generator) {
  state = {
      .WaitForGeneration = generator.WaitForGeneration,
      .WaitForCollection = generator.WaitForCollection,
      .GenerationState = generator.WaitForGeneration ? StatesGeneration::IDLE : StatesGeneration::GENERATING,
      .Data = state.Data,
  };
}

std::shared_ptr<SavedStatModel> StatOf(IdleUserModel& user, const std::string& name) {
  // A reference into the map, so a statistic created below is stored in the user as well.
  std::shared_ptr<SavedStatModel>& stat = user.SavedStats[name];
  if (!stat) stat = std::make_shared<SavedStatModel>();
  return stat;
}

}  // namespace

void IdleUserManager::StartLoading() {
  const std::string gameTable = LimitedTimeEventsManager::GetConfigurationMapping(IdleGameModel::TABLE, true);
  // If the table cannot be loaded, the defaults remain and a new user starts with 0 points.
  if (const auto game = ConfigHelper::LoadConfig<IdleGameModel>(gameTable)) _gameModel = *game;
  // Must be set before ReadStoredUser, which looks the record up under this key.
  _idleUserKey = LimitedTimeEventsManager::GetConfigurationMapping(IDLE_USER_KEY, false);
  if (const auto stored = ReadStoredUser(GameModeManager::CurrentGameMode())) {
    _user = std::move(*stored);
    RepairStoredUser();
  } else {
    CreateInitialIdleUser();
  }
  FinishedLoading(true);
}

std::shared_ptr<IdleUserModel> IdleUserManager::ReadStoredUser(const std::string& gameMode) const {
  return StoredData::Read<IdleUserModel>(_idleUserKey, gameMode);
}

void IdleUserManager::CreateInitialIdleUser() {
  _user = {};
  _user.Resources[ResourceManager::POINTS] = _gameModel.StartingBalance;
}

std::shared_ptr<GeneratorUserModel> IdleUserManager::GetGeneratorFromUser(const std::string& generatorName) {
  if (auto state = _user.Generators.GetOr(generatorName)) return state;
  // Null here can also mean that it is too early. Nothing is stored in that case, so a later call
  // can still create the state.
  if (!GeneratorManager::Instance || !GeneratorManager::Instance->IsLoaded) return nullptr;
  const auto generator = GeneratorManager::Instance->GetGeneratorByName(generatorName);
  if (!generator) return nullptr;

  auto state = std::make_shared<GeneratorUserModel>();
  ResetState(*state, *generator);
  return _user.Generators[generatorName] = state;
}

void IdleUserManager::SoftResetGenerators() {
  for (const auto& [name, state] : _user.Generators) {
    // The state of a generator that is no longer configured is left as it is.
    if (const auto generator = GeneratorManager::Instance->GetGeneratorByName(name))
      ResetState(*state, *generator);
  }
}

void IdleUserManager::PersistUser(bool sendEvent) {
  PlayerManager::DataUpdates data;
  // SetData also moves the LAST_IDLE timer, so each save counts as the latest moment of play.
  SetData(data);
  PlayerManager::Instance->SetPlayerData(data, GameModeManager::CurrentGameMode());
  if (sendEvent) OnIdleUserSaved.Raise();
}

void IdleUserManager::SetData(TextMap<DataUpdateModel>& dataToUpdate) {
  PlayerManager::Instance->SetTimer(TimersConstants::LAST_IDLE, TimeHelper::GetTimeInServer(),
                                    GameModeManager::CurrentGameMode());
  dataToUpdate[_idleUserKey] = ToJson(_user);
}

std::shared_ptr<SavedStatModel> IdleUserManager::GetSavedStat(const std::string& savedStatName,
                                                              const std::string& gameMode) {
  // For the current mode the caller gets the live statistic, and changes to it are saved with the
  // user. For another mode it comes from a record read just for this call, so changes to it are
  // lost.
  if (gameMode == GameModeConstants::NONE || gameMode == GameModeManager::CurrentGameMode())
    return StatOf(_user, savedStatName);
  const auto other = ReadStoredUser(gameMode);
  return other ? StatOf(*other, savedStatName) : std::make_shared<SavedStatModel>();
}

void IdleUserManager::UpdateSavedStat(const std::string& savedStatName, double delta, bool increment) {
  // Take Game 10, All 40 and AllMax 40 with a delta of 5. Game becomes 15. With `increment` All
  // and AllMax become 45; without it All stays 40, the larger of 40 and 15. Life and LifeMax work
  // the same way. A negative delta with `increment` lowers All and Life, but not their maxima.
  SavedStatModel& stat = *StatOf(_user, savedStatName);
  stat.Game += delta;
  stat.All = increment ? stat.All + delta : std::max(stat.All, stat.Game);
  stat.Life = increment ? stat.Life + delta : std::max(stat.Life, stat.Game);
  stat.AllMax = std::max(stat.AllMax, stat.All);
  stat.LifeMax = std::max(stat.LifeMax, stat.Life);
}

void IdleUserManager::ResetGameSavedStat(const std::string& savedStatName) {
  StatOf(_user, savedStatName)->Game = 0;
}

void IdleUserManager::SoftResetStats() {
  // All, Life and their maxima outlast a soft reset. With Game at 15 and All at 45, only Game
  // drops to 0.
  for (const auto& [name, stat] : _user.SavedStats) stat->Game = 0;
}

}  // namespace KolbrinSdk

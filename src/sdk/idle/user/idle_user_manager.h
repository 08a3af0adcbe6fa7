#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/user/idle_game_model.h"
#include "sdk/idle/user/idle_user_model.h"

namespace KolbrinSdk {

struct DataUpdateModel;

// Loads or creates the idle user of the current game mode. It changes in memory, and reaches the player's
// data only through PersistUser.
class IdleUserManager : public LoadableSingleton<IdleUserManager> {
 public:
  static constexpr char PROGRESS_SAVED_STAT[] = "progress";
  static constexpr char LEVEL_SAVED_STAT[] = "level";

  static inline Event<> OnIdleUserSaved;

  void StartLoading() override;

  // The live record
  IdleUserModel& GetUser() { return _user; }
  GeneratorStates& GetAllGeneratorsFromUser() { return _user.Generators; }
  // A configured generator that has no state yet is given one. Null for any other name.
  virtual std::shared_ptr<GeneratorUserModel> GetGeneratorFromUser(const std::string& generatorName);
  virtual void SoftResetGenerators();

  // Writes the record, and the time as "LastIdle", into the player's data.
  void PersistUser(bool sendEvent);
  // Where it is stored.
  const std::string& IdleUserKey() const { return _idleUserKey; }

  // Statistics. A missing one is created; that of another game mode is a copy.
  std::shared_ptr<SavedStatModel> GetSavedStat(const std::string& savedStatName,
                                               const std::string& gameMode = GameModeConstants::NONE);
  // Without `increment`, the totals only keep the highest value that Game has reached.
  void UpdateSavedStat(const std::string& savedStatName, double delta, bool increment);
  void ResetGameSavedStat(const std::string& savedStatName);
  void SoftResetStats();

  // From the table "game"; null when it has no such key.
  Value GetCustomDataValue(std::string_view key) const { return _gameModel.CustomData.GetOr(key); }

 protected:
  virtual void CreateInitialIdleUser();
  // Brings a stored user in line with tables that have changed since it was written.
  virtual void RepairStoredUser() {}
  virtual void SetData(TextMap<DataUpdateModel>& dataToUpdate);

 private:
  std::shared_ptr<IdleUserModel> ReadStoredUser(const std::string& gameMode) const;

  IdleUserModel _user;
  IdleGameModel _gameModel;
  std::string _idleUserKey;
};

}  // namespace KolbrinSdk

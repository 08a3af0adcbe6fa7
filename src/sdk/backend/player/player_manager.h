#pragma once

#include "sdk/backend/player/player_events.h"
#include "sdk/backend/player/player_model.h"
#include "sdk/core/loading/singleton.h"

namespace Platform {
class SaveFile;
}

namespace KolbrinSdk {

class GameplayModifierItemModel;
class IPlayerService;

// Holds all persistent state of the player, by key and game mode ("MainGame", or "LimitedTimeEvent" for the
// active event's record). Writing changes memory and stamps the model with the server clock; the save cycle
// takes it to the device and the cloud. Readers give their default for a missing key or record, and writers
// create the key.
class PlayerManager : public Singleton<PlayerManager> {
 public:
  using Completion = std::function<void(bool)>;
  using DataUpdates = TextMap<DataUpdateModel>;
  using Mode = std::string_view;

  // The one currency that all modes share.
  static constexpr const char* HARD_CURRENCY = "hard";
  static constexpr const char* EVENT_NUMBER = "EventNumber";

  // After the local load, and again after the cloud step.
  static inline Event<> OnPlayerLoaded;
  static inline Event<std::string> OnPlayerIdSet;
  // Everything given to AddItems, also what was merged into a stack or is not in the catalogue.
  static inline Event<PlayerItems> OnItemsAdded;
  static inline Event<> OnItemsRemoved;
  static inline Event<int> OnTimeTravelApplied;
  static inline Event<> OnPlayerHasCheated;
  static inline Event<> OnSavePlayerDataFailed;
  // The first time in a launch that part of a save could not be read.
  static inline Event<> OnSaveDamaged;

  // A copy of the player read at start that lost to the one in use, such as the cloud's.
  struct OtherCopy {
    std::string Name;
    PlayerModel Player;
  };

  // Records and identity. These hand out the live objects; changing them directly bypasses the stamp.
  // Null before the local load, and in the event mode while no event is active.
  std::shared_ptr<PlayerInfoModel> GetPlayerInfoModel(Mode mode);
  PlayerRecords& GetAllPlayerInfoModels() { return _player.PlayerInfoModels; }
  PlayerModel& GetPlayerModel() { return _player; }
  // Refused, with a warning, when this launch began from a progress file.
  void SetPlayerModel(PlayerModel model);
  const std::string& GetPlayerId() const { return _player.PlayerId; }
  void SetPlayerId(const std::string& playerId);
  bool FirstOpen();
  void SetOldPlayerFlag();
  bool IsLoaded() const { return _isLoaded; }
  bool Cheated() const { return _cheated; }
  IPlayerService& PlayerService();

  // Data texts
  std::string GetFromPlayerData(const std::string& key, Mode mode);
  void SetPlayerData(const std::string& key, const DataUpdateModel& value, Mode mode,
                     const Completion& callback = {});
  void SetPlayerData(const DataUpdates& values, Mode mode, const Completion& callback = {});
  void SetPlayerDataLocal(const DataUpdates& values, Mode mode, bool updateFile);
  void RemovePlayerDataLocal(const DataUpdates& keys, Mode mode, bool updateFile);
  void RemovePlayerDataLocal(const std::string& keyToRemove, Mode mode, bool updateFile);

  // Counters, timers and flags. Deleting does not stamp.
  int GetCounter(const std::string& key, Mode mode, int defaultValue = 0);
  void SetCounter(const std::string& key, int value, Mode mode, bool increment = false);
  int64_t GetTimer(const std::string& key, Mode mode, int64_t defaultValue = 0);
  void SetTimer(const std::string& key, int64_t value, Mode mode, bool increment = false);
  void DeleteTimer(const std::string& key, Mode mode);
  bool GetFlag(const std::string& key, Mode mode, bool defaultValue = false);
  void SetFlag(const std::string& key, bool value, Mode mode);
  void DeleteFlag(const std::string& key, Mode mode);

  // The same on the record of one event, active or not; the setters do nothing when it has none.
  int GetCounterForSpecificEvent(const std::string& key, const std::string& eventId, int defaultValue = 0);
  void SetCounterForSpecificEvent(const std::string& key, int value, const std::string& eventId,
                                  bool increment = false);
  bool GetFlagForSpecificEvent(const std::string& key, const std::string& eventId, bool defaultValue = false);
  void SetFlagForSpecificEvent(const std::string& key, bool value, const std::string& eventId);

  // Currencies. A balance may go negative: test a price before paying it. Here and below, `persistInFile`
  // reaches only the save file's memory, not the disk.
  int GetCurrencyBalance(const std::string& key, Mode mode);
  void ChangeCurrency(const std::string& key, int amount, Mode mode, bool persistInFile = false);

  // Owned items. The lists are new, the items in them live.
  PlayerItems GetPlayerItems(Mode mode);
  PlayerItems GetPlayerItemsByName(const std::string& itemName, Mode mode);
  PlayerItems GetPlayerItemsByType(const std::string& type, Mode mode);
  PlayerItems GetPlayerItemsByClass(const std::string& className, Mode mode);
  std::shared_ptr<PlayerItemModel> GetPlayerItemById(const std::string& itemId, Mode mode);
  int GetItemBalance(const std::string& itemName, Mode mode);
  bool HasItem(const std::string& itemName, Mode mode) { return GetItemBalance(itemName, mode) > 0; }
  // A stackable item joins the stack of its name; any other is stored itself.
  virtual void AddItems(const PlayerItems& items, Mode mode, bool persistInFile = false);
  // Stores a copy without its Data.
  void AddItem(const PlayerItemModel& item, Mode mode);
  // Takes each amount from the owned item of the same id, which is removed when exactly nothing is left.
  void ConsumeItems(const PlayerItems& itemsToConsume, Mode mode, bool persistInFile = false);
  void UpdateItemCustomData(const std::string& itemId, TextMap<Value> data, Mode mode,
                            bool persistInFile = false);

  // Modifier items: the catalogue's entry once for each unit owned.
  std::vector<std::shared_ptr<GameplayModifierItemModel>> GetModifiersItemsFromPlayerItems(
      const PlayerItems& playerItems) const;
  virtual void LoadPlayerItemsModifiers();

  // Damage. The other copies are where a damaged document is looked for, best first.
  void KeepOtherCopy(std::string name, PlayerModel copy, bool isBest = false);
  const std::vector<OtherCopy>& OtherCopies() const { return _otherCopies; }
  // Whether the save file's own values could not all be read, so that a sound copy must win over it.
  bool IsLocalCopyDamaged() const { return _isLocalCopyDamaged; }
  // Whether the save before the last stands in for a save file that could not be read in full. It may be as
  // old as the cloud's copy by the stamp and still older by its content.
  bool IsLocalCopyThePreviousSave() const { return _isLocalCopyThePreviousSave; }
  // Part of a save could not be read: the player is to be told, once.
  void ReportDamage();
  // True once after damage, for the one who tells the player.
  bool TakeDamageNotice() { return std::exchange(_hasDamageToTell, false); }

  // Loading, in this order
  virtual void LoadLocalPlayer();
  virtual void LoadServerPlayer(Completion callback);
  // Counts this start and, once a day, an active day.
  void InitializePlayerInfo();
  // Whether the stamps since the last test ever went backwards. Offline it is false and tests nothing.
  bool HasCheated();

  // Saving. The save method runs before every save, to copy working state into the model; Guard it.
  void SetSaveMethod(Action method) { _saveMethod = std::move(method); }
  void RunSaveMethod() const { Call(_saveMethod); }
  // Writes the save files and restarts the save tick.
  void SaveLocalFile();
  // The same at the start of the next frame, once however often it is asked for before then: for goods that
  // have just been paid, once whoever paid them has also done its own bookkeeping.
  void SaveSoon();
  // Also hands the model to the cloud. Before the local load nothing happens, and there is no callback.
  void SavePlayerData(Completion callback = {});

  // Developer tools
  void AddTimeTravel(int delta);
  void GenerateProgressFile(const std::string& fileName);
  // Quits; the next launch begins from that file.
  void LoadProgressFile(const std::string& fileName);
  // Deletes the cloud document. From then on every save writes a blank player.
  void DeletePlayerData(Action callback);

 protected:
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  virtual void GameModeChanged(const std::string& newGameMode);

 private:
  std::shared_ptr<PlayerInfoModel> ActiveEventRecord();
  PlayerItems ItemsWhere(std::string PlayerItemModel::* field, const std::string& text, Mode mode);
  void PutDataInPlayerData(const DataUpdates& values, Mode mode);
  void ApplyItemsOfGameplayModifierType();
  void UpdateLastSave(bool updateFile = false);

  void LoadLocalFileInternal();
  bool LoadLocalFileFromJson(const std::string& json);
  bool TryLoadProgressFile(const std::string& fileName);
  void LoadLastSaves();
  void ClearSaves();
  void PutInPlayerFile(const PlayerModel& player);
  void ResetLocalFile();
  void SyncLocalFiles();
  void ScheduleSaveTick();

  PlayerModel _player;
  bool _isLoaded = false;
  bool _cheated = false;
  bool _playerDataDeleted = false;
  bool _isLocalCopyDamaged = false;
  bool _isLocalCopyThePreviousSave = false;
  bool _hasReportedDamage = false;
  bool _hasDamageToTell = false;
  std::vector<OtherCopy> _otherCopies;
  // Every stamp since the last test for cheating, oldest first, without equal neighbours.
  std::vector<int64_t> _saves;
  std::shared_ptr<Platform::SaveFile> _playerFile;
  std::shared_ptr<Platform::SaveFile> _savesFile;
  float _secondsToSaveLocal = 0;
  RoutineHandle _saveTick;
  bool _isSaveDue = false;
  Action _saveMethod;
  std::shared_ptr<IPlayerService> _playerService;
  // The progress file that this launch began from, if any.
  std::string _customFilePath;
};

}  // namespace KolbrinSdk

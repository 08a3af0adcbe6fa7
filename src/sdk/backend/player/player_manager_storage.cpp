// How the player is loaded and saved.

#include "engine/scene/application.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_file.h"
#include "platform/storage/write_failures.h"
#include "sdk/backend/backend_configuration.h"
#include "sdk/backend/cloud/backend_manager.h"
#include "sdk/backend/player/cloud_player_service.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/start_bookkeeping.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/backend/tools/progress_file_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace KolbrinSdk {
namespace {

using namespace Platform;

// The loader and ReadPreviousSave look for the same names that PutInPlayerFile writes. Renaming
// one would make existing saves lose that value.
constexpr const char* PLAYER_FILE = "player";
constexpr const char* ID_KEY = "Id";
constexpr const char* LAST_SAVE_KEY = "LastSave";
constexpr const char* RECORDS_KEY = "PlayerInfoModels";
// The file of stamps, and its one key.
constexpr const char* LAST_SAVES = "lastSaves";
constexpr const char* PREVIOUS_SAVE = "player.json.previous";

// The save before the last, when it reads in full.
std::optional<PlayerModel> ReadPreviousSave() {
  try {
    const std::optional<std::string> text = ReadWholeFile(DataPath(PREVIOUS_SAVE));
    if (!text) return std::nullopt;
    const Value saved = Value::Parse(*text);
    const Value& lastSave = saved[LAST_SAVE_KEY];
    // Any part that fails to read throws, so this copy is refused as a whole rather than half
    // taken. Only a missing stamp is let through, as never saved.
    return PlayerModel{FromValue<std::string>(saved[ID_KEY], Reader::Mode::Stored, ID_KEY),
                       lastSave.IsNull() ? PlayerModel::NEVER_SAVED
                                         : FromValue<int64_t>(lastSave, Reader::Mode::Stored, LAST_SAVE_KEY),
                       FromValue<PlayerRecords>(saved[RECORDS_KEY], Reader::Mode::Stored, RECORDS_KEY)};
  } catch (const std::runtime_error& error) {
    LogHelper::LogWarning(fmt::format("The previous save cannot be read in full: {}", error.what()));
    return std::nullopt;
  }
}
// How soon a save that failed is tried again.
constexpr float SECONDS_BEFORE_RETRY = 10;

}  // namespace

IPlayerService& PlayerManager::PlayerService() {
  if (!_playerService) _playerService = std::make_shared<CloudPlayerService>();
  return *_playerService;
}

// The list of stamps is what HasCheated tests. Clock readings of 100, 100 and 90 leave 100, 90 in
// it, and that step back is what gives a changed clock away.
void PlayerManager::UpdateLastSave(bool updateFile) {
  _player.LastSave = TimeHelper::GetTimeInServer();
  if (_saves.empty() || _saves.back() != _player.LastSave) _saves.push_back(_player.LastSave);
  if (updateFile && _playerFile) PutInPlayerFile(_player);
}

void PlayerManager::LoadLocalPlayer() {
  LogHelper::LogSdk("Loading Local Player...");
  _secondsToSaveLocal = BackendConfiguration::Current().SecondsBetweenPlayerDataLocalSaves;
  const std::string progressFile = Preferences::GetText(ProgressFileHelper::FILE_TO_LOAD_PREFERENCE);
  // Forgotten before the file is tried, so a progress file that cannot be read is tried at one
  // launch only. That launch then goes on with the usual save.
  Preferences::Delete(ProgressFileHelper::FILE_TO_LOAD_PREFERENCE);
  if (!progressFile.empty() && TryLoadProgressFile(progressFile)) {
    _customFilePath = progressFile;
  } else {
    LoadLocalFileInternal();
  }
  LoadLastSaves();
  // Set once both save files exist, because SaveLocalFile uses them without a test, and before the
  // event, so that a listener may already save.
  _isLoaded = true;
  LogHelper::LogSdk("Local Player Finished Loading...");
  OnPlayerLoaded.Raise();
  ScheduleSaveTick();
}

void PlayerManager::LoadLocalFileInternal() {
  std::vector<std::string> damage;
  _playerFile = std::make_shared<SaveFile>(SaveFile::Open(PLAYER_FILE, [&](const SaveFile& file) {
    // Each run of this reader starts with an empty list, so only the damage of the copy read last
    // counts.
    damage.clear();
    PlayerModel stored{
        file.Load<std::string>(ID_KEY), file.Load(LAST_SAVE_KEY, PlayerModel::NEVER_SAVED), {}};
    if (const Value* records = file.Find(RECORDS_KEY))
      stored.PlayerInfoModels = StoredData::ReadWhatCanBeKept<PlayerRecords>(*records, damage, RECORDS_KEY);
    // An id that was set before the load wins over the stored one, here and when the previous save
    // is taken below.
    if (!_player.PlayerId.empty()) stored.PlayerId = _player.PlayerId;
    _player = std::move(stored);
  }));
  _playerFile->KeepPreviousOnEachWrite();
  if (_playerFile->WasUnreadable()) ReportDamage();
  if (!damage.empty()) {
    _playerFile->KeepCopyAside(Text::Join(damage, "; "));
    _isLocalCopyDamaged = true;
    ReportDamage();
  }
  std::optional<PlayerModel> previous = ReadPreviousSave();
  // The previous save replaces the whole model, not just the damaged parts, and as it read in full
  // the model no longer counts as damaged. Without one, the parts that could be kept stay in use
  // and the damage flag stays set.
  if (previous && (_isLocalCopyDamaged || _playerFile->WasUnreadable())) {
    LogHelper::LogWarning("The save file could not be read in full, so the previous save is taken");
    if (!_player.PlayerId.empty()) previous->PlayerId = _player.PlayerId;
    _player = std::move(*previous);
    _isLocalCopyDamaged = false;
    _isLocalCopyThePreviousSave = true;
  } else if (previous) {
    KeepOtherCopy("the previous save", std::move(*previous));
  }
  // Its stamp would let the blank record that it is about to get replace the cloud's copy.
  if (_player.LastSave != PlayerModel::NEVER_SAVED && !GetPlayerInfoModel(GameModeConstants::MAIN_GAME)) {
    LogHelper::LogError("The save file has lost its main record, so it counts as never saved");
    _player.LastSave = PlayerModel::NEVER_SAVED;
  }
  // Must follow the test above: it adds an empty main record, which would hide that the stored one
  // was missing.
  _player.Repair();
  LogHelper::LogSdk(ToJson(_player.PlayerInfoModels));
}

bool PlayerManager::TryLoadProgressFile(const std::string& fileName) {
  bool loaded = false;
  // The result is returned straight after this call, so it relies on the helper calling back
  // before it returns.
  ProgressFileHelper::LoadFileAsJson(fileName,
                                     [&](const std::string& json) { loaded = LoadLocalFileFromJson(json); });
  return loaded;
}

bool PlayerManager::LoadLocalFileFromJson(const std::string& json) {
  LogHelper::LogSdk(json);
  try {
    const Value progress = Value::Parse(json);
    // Without this test, Repair would turn a file that has no records into a blank player and the
    // load would count as a success.
    if (progress[RECORDS_KEY].IsNull()) throw DataError(fmt::format("it has no {}", RECORDS_KEY));
    // The model is assigned only after the whole file has been converted, so a failure leaves it
    // untouched for the usual load that follows.
    _player = FromValue<SerializablePlayerModel>(progress);
  } catch (const DataError& error) {
    LogHelper::LogError(fmt::format("The progress file is unreadable: {}", error.what()));
    return false;
  }
  _player.Repair();
  _playerFile = std::make_shared<SaveFile>(PLAYER_FILE);
  _playerFile->KeepPreviousOnEachWrite();
  return true;
}

void PlayerManager::KeepOtherCopy(std::string name, PlayerModel copy, bool isBest) {
  copy.Repair();
  // Copies are searched from the front. Adding A, then B, then C as the best gives C, A, B.
  _otherCopies.insert(isBest ? _otherCopies.begin() : _otherCopies.end(), {std::move(name), std::move(copy)});
}

void PlayerManager::ReportDamage() {
  // TakeDamageNotice does not reset this flag, so further damage in the same launch neither raises
  // the event nor asks for a second notice.
  if (std::exchange(_hasReportedDamage, true)) return;
  _hasDamageToTell = true;
  OnSaveDamaged.Raise();
}

// The stamps of earlier launches come back here and new ones follow them, so a clock that went
// back between two launches shows as well.
void PlayerManager::LoadLastSaves() {
  _savesFile = std::make_shared<SaveFile>(SaveFile::Open(
      LAST_SAVES, [this](const SaveFile& file) { _saves = file.Load<std::vector<int64_t>>(LAST_SAVES); }));
}

void PlayerManager::LoadServerPlayer(Completion callback) {
  LogHelper::LogSdk("Loading Server Player...");
  PlayerService().InitializePlayer([this, callback = std::move(callback)](bool success) {
    // A launch from a progress file refuses the cloud's player, so nothing was replaced and
    // listeners need no second event. The callback still gets the service's own result.
    if (success && _customFilePath.empty()) OnPlayerLoaded.Raise();
    LogHelper::LogSdk(fmt::format("Server Player Finished Loading: {}", success ? "True" : "False"));
    Call(callback, success);
  });
}

void PlayerManager::InitializePlayerInfo() { StartBookkeeping::CountStart(*this); }

bool PlayerManager::HasCheated() {
  _cheated = false;
  // Returns before the stamps are cleared, so those made offline wait for the next test online.
  if (BackendManager::Instance->IsOffline) return false;
  // Equal stamps pass: 100, 120, 120 is in order, while 100, 120, 110 is not.
  _cheated = !std::ranges::is_sorted(_saves);
  if (_cheated) OnPlayerHasCheated.Raise();
  ClearSaves();
  return _cheated;
}

// The emptied list goes to the save file's memory here and reaches the disk with the next
// SyncLocalFiles.
void PlayerManager::ClearSaves() {
  _saves.clear();
  if (_savesFile) _savesFile->Save(LAST_SAVES, _saves);
}

void PlayerManager::SaveLocalFile() {
  if (!_isLoaded) return;
  // Comes before the writing, because a failed write replaces this tick with an earlier one, which
  // scheduling at the end would undo.
  ScheduleSaveTick();
  if (_playerDataDeleted) return ResetLocalFile();
  // The progress goes to disk first, and what the save method changes in the preferences after it, once.
  const Preferences::HeldWrites preferencesAfterProgress;
  // What is already in the model is worth saving even when the save method fails.
  Log::Catching([this] { RunSaveMethod(); });
  LogHelper::LogSdk("Saving local file");
  PutInPlayerFile(_player);
  _savesFile->Save(LAST_SAVES, _saves);
  SyncLocalFiles();
}

void PlayerManager::SaveSoon() {
  if (!_isLoaded || std::exchange(_isSaveDue, true)) return;
  Post([this] {
    // Cleared before the save, so a request made while it runs, for instance by the save method,
    // gets a save of its own.
    _isSaveDue = false;
    SaveLocalFile();
  });
}

void PlayerManager::SavePlayerData(Completion callback) {
  if (!_isLoaded) return;
  SaveLocalFile();
  // The cloud is left out after a deletion, as sending the player would create the document again.
  // The caller is told of success.
  if (_playerDataDeleted) return Call(callback, true);
  // SaveLocalFile has just run the save method, so the cloud gets the same state as the disk. It
  // is sent even when the disk write failed.
  PlayerService().SetPlayerData(_player, std::move(callback));
}

void PlayerManager::ScheduleSaveTick() {
  // Keeps a single tick pending. It repeats because SaveLocalFile comes back here each time.
  _saveTick.Stop();
  _saveTick = After(_secondsToSaveLocal, [this] { SaveLocalFile(); });
}

void PlayerManager::PutInPlayerFile(const PlayerModel& player) {
  _playerFile->Save(ID_KEY, player.PlayerId);
  _playerFile->Save(LAST_SAVE_KEY, player.LastSave);
  _playerFile->Save(RECORDS_KEY, player.PlayerInfoModels);
}

void PlayerManager::ResetLocalFile() {
  // The model in memory keeps its values; just the files become blank, with no id and a stamp
  // older than any real one.
  PutInPlayerFile(PlayerModel::Fresh({}, PlayerModel::NEVER_SAVED));
  SyncLocalFiles();
}

void PlayerManager::SyncLocalFiles() {
  try {
    // The progress is written before the stamps, and the failure is cleared only when both have
    // succeeded.
    _playerFile->Synchronise();
    _savesFile->Synchronise();
    WriteFailures::Clear(WriteFailures::PROGRESS_WRITES);
  } catch (const std::exception& error) {
    WriteFailures::Report(WriteFailures::PROGRESS_WRITES, Application::Current().Options().DataFolder,
                          error.what());
    OnSavePlayerDataFailed.Raise();
    // Sooner than the usual tick, so that play is kept, and the player told, soon after the disk mends. The
    // cloud copy is sent then too, as it usually fails with the disk.
    if (_secondsToSaveLocal > SECONDS_BEFORE_RETRY) {
      _saveTick.Stop();
      _saveTick = After(SECONDS_BEFORE_RETRY, [this] { SavePlayerData(); });
    }
  }
}

void PlayerManager::OnApplicationPause(bool paused) {
  if (paused) SavePlayerData();
}

void PlayerManager::OnApplicationQuit() {
  // The service's quit step waits for the outcome of the cloud save, whether it succeeded or not.
  SavePlayerData([this](bool) { PlayerService().HandleAppQuit(); });
}

void PlayerManager::GenerateProgressFile(const std::string& fileName) {
  // Brings working state into the model first, or the file would hold the player as of the last
  // save.
  RunSaveMethod();
  ProgressFileHelper::SaveJsonAsFile(fileName, ToJson<SerializablePlayerModel>(_player));
}

void PlayerManager::LoadProgressFile(const std::string& fileName) {
  Preferences::SetText(ProgressFileHelper::FILE_TO_LOAD_PREFERENCE, fileName);
  Application::Current().RequestQuit();
}

void PlayerManager::DeletePlayerData(Action callback) {
  // Set before the request goes out, so that a save made while the deletion is under way cannot
  // send the player again.
  _playerDataDeleted = true;
  PlayerService().DeletePlayerData(std::move(callback));
}

}  // namespace KolbrinSdk

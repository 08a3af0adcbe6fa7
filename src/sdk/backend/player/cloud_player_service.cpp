/*
 * Reads the player's document at start, settles whether it or the local copy wins, and afterwards
 * sends whole models back. InitializePlayer must begin the read before a save can go out: it sets
 * _db, and the result of TakeDocument decides whether writing is allowed. _lastSave then holds the
 * stamp of the last write that succeeded, by which an unchanged player is recognised. A failed
 * read leaves the local copy in use.
 */
#include "sdk/backend/player/cloud_player_service.h"

#include "platform/storage/write_failures.h"
#include "sdk/backend/cloud/backend_manager.h"
#include "sdk/backend/cloud/cloud_requests.h"
#include "sdk/backend/player/cloud_player_model.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/time_helper.h"

namespace KolbrinSdk {
namespace {

constexpr const char* USERS = "users";
// The code of a failed answer from a service that could not be reached.
constexpr std::string_view UNREACHABLE = "Unavailable";

template <class T>
void ReportFailure(std::string_view action, const CloudAnswer<T>& answer) {
  LogAndReport(answer.Cancelled() ? fmt::format("{} the document was canceled", action)
                                  : fmt::format("{} the document met an error: {}", action, answer.Error));
}

// A service out of reach takes the document at a later save, but one that answers and fails to keep it has
// lost that save.
void ReportUnsent(const CloudAnswer<>& answer, const std::string& document) {
  if (answer.Cancelled() || answer.ErrorCode == UNREACHABLE) {
    LogHelper::LogWarning(fmt::format("The cloud copy {} waits for a later save: {}", document,
                                      answer.Cancelled() ? "the request was cancelled" : answer.Error));
  } else {
    Platform::WriteFailures::Report(Platform::WriteFailures::CLOUD_WRITES, document, answer.Error);
  }
}

// A local copy stamped in the future, or after the clock went back, or that could not be read in full, loses
// even when it is the newer one. The previous save, standing in for one that could not be read, wins only
// when it is stamped later.
bool ShouldKeepLocal(PlayerManager& player, const CloudPlayerModel& document) {
  const int64_t localSave = player.GetPlayerModel().LastSave;
  // With both stamps at 500 an ordinary local copy is kept, while the previous save gives way to
  // the cloud; at 501 against 500 either is new enough.
  const bool isNewer =
      player.IsLocalCopyThePreviousSave() ? localSave > document.LastSave : localSave >= document.LastSave;
  const bool keep =
      !player.HasCheated() && TimeHelper::GetTimeInServer() >= localSave && isNewer && !document.ForceUpdate;
  // Damage is looked at last, so the warning appears only when the local copy would otherwise have
  // won.
  if (keep && player.IsLocalCopyDamaged()) {
    LogHelper::LogWarning("The save file could not be read in full, so the cloud copy is taken");
    return false;
  }
  return keep;
}

// Throws DataError, with nothing changed, when the document cannot be converted.
void ChooseLocalOrCloud(const CloudPlayerModel& document) {
  PlayerManager& player = *PlayerManager::Instance;
  // A reset comes before the conversion, so values that cannot be converted do not stand in its
  // way. Neither copy is put aside in this case.
  if (document.ForceReset) return player.SetPlayerModel(PlayerModel::Fresh(document.PlayerId, 0));
  PlayerModel cloudCopy = CloudDocumentHelper::FromCloudDocument(document);
  if (ShouldKeepLocal(player, document))
    return player.KeepOtherCopy("the cloud copy", std::move(cloudCopy), true);
  LogAndReport("loading server player info");
  // This has to come before SetPlayerModel, which replaces the model being put aside.
  player.KeepOtherCopy("the copy on this device", player.GetPlayerModel(), true);
  player.SetPlayerModel(std::move(cloudCopy));
}

}  // namespace

void CloudPlayerService::InitializePlayer(Completion callback) {
  _userId = PlayerManager::Instance->GetPlayerId();
  Listen(PlayerManager::OnPlayerIdSet, &CloudPlayerService::SetUserId);
  if (_userId.empty()) {
    LogHelper::LogSdk("InitializePlayer: _userId is null or empty");
    // Without an id there is no read and _db stays null, so ReasonsNotToSend holds saves back even
    // if SetUserId supplies an id later.
    return Call(callback, true);
  }
  LogHelper::LogSdk("Fetching the user document");
  // No write has succeeded yet, so the first save of a player who has a stamp is not taken for
  // unchanged.
  _lastSave = PlayerModel::NEVER_SAVED;
  _db = Services::Find<Platform::CloudBackend>();
  _db->GetDocument(USERS, _userId,
                   WithDeadline<std::optional<std::string>>(*this, [this, callback](const auto& answer) {
                     _hasReadDocument = TakeDocument(answer);
                     Call(callback, true);
                   }));
}

// Acts on the first event only. An id that was there at start is kept, so writes go to the
// document that was read.
void CloudPlayerService::SetUserId(const std::string& userId) {
  StopListening(PlayerManager::OnPlayerIdSet);
  if (!_userId.empty()) return;
  LogHelper::LogSdk("Setting _userId from event");
  _userId = userId;
}

bool CloudPlayerService::TakeDocument(const CloudAnswer<std::optional<std::string>>& answer) const {
  if (!answer.Completed()) {
    ReportFailure("Getting", answer);
    return false;
  }
  if (!answer.Result) {
    LogHelper::LogSdk(fmt::format("Document {} does not exist!", _userId));
    // A missing document counts as read: there is nothing to overwrite, and the first save may
    // create it.
    return true;
  }
  try {
    ChooseLocalOrCloud(FromJson<CloudPlayerModel>(*answer.Result));
    return true;
  } catch (const DataError& error) {
    LogHelper::LogError(
        fmt::format("The cloud document {} is unreadable and is left as it is: {}", _userId, error.what()));
    return false;
  }
}

std::vector<std::string> CloudPlayerService::ReasonsNotToSend(const PlayerModel& player) const {
  std::vector<std::string> reasons;
  if (player.LastSave == _lastSave) reasons.push_back("the data did not change");
  if (!_db) reasons.push_back("the database is missing");
  if (_userId.empty()) reasons.push_back("the player id is missing");
  if (BackendManager::Instance->IsOffline) reasons.push_back("the game is offline");
  // Asked only when there is a database, as its absence already explains the missing read.
  if (_db && !_hasReadDocument) reasons.push_back("the document has not been read");
  return reasons;
}

void CloudPlayerService::SetPlayerData(const PlayerModel& player, Completion callback) {
  const auto reasons = ReasonsNotToSend(player);
  for (const std::string& reason : reasons) LogHelper::LogSdk("Not sending player data: " + reason);
  if (!reasons.empty()) return Call(callback, true);

  LogHelper::LogSdk("Sending player data");
  const std::string document = ToJson(CloudDocumentHelper::ToCloudDocument(player), Writer::Mode::Full);
  // The stamp is copied when the request goes out, so a change made before the answer still counts
  // as unsent: if 500 was sent and the player is saved at 510 meanwhile, _lastSave becomes 500 and
  // 510 can still go out.
  _db->SetDocument(USERS, _userId, document,
                   Guard([this, sent = player.LastSave, callback](const CloudAnswer<>& answer) {
                     if (answer.Completed()) {
                       _lastSave = sent;
                       Platform::WriteFailures::Clear(Platform::WriteFailures::CLOUD_WRITES);
                     } else {
                       ReportFailure("Setting", answer);
                       ReportUnsent(answer, fmt::format("{}/{}", USERS, _userId));
                     }
                     Call(callback, answer.Completed());
                   }));
}

void CloudPlayerService::DeletePlayerData(Action callback) {
  if (!_db) return Call(callback);
  // The answer is not looked at: the callback runs whether or not the deletion succeeded.
  _db->DeleteDocument(USERS, _userId,
                      WithDeadline(*this, [callback](const CloudAnswer<>&) { Call(callback); }));
}

void CloudPlayerService::HandleAppQuit() { Cloud().ShutDown(); }

void CloudPlayerService::ConsumeItems(const ItemCost&, Completion) {
  LogHelper::Log("ConsumeItems is not implemented by the cloud player service");
}

void CloudPlayerService::UpdateItemsCustomData(const PlayerItems&, Completion) {
  LogHelper::Log("UpdateItemsCustomData is not implemented by the cloud player service");
}

}  // namespace KolbrinSdk

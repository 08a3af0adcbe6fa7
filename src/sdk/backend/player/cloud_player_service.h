#pragma once

#include "platform/cloud/cloud_backend.h"
#include "sdk/backend/player/player_service.h"

namespace KolbrinSdk {

// Keeps the player as one document of the cloud collection "users": read at start, replaced whole by each
// write. Nothing is written over a document that this launch has not been able to read.
class CloudPlayerService final : public IPlayerService, public Owner {
 public:
  // Always ends with true; on any failure the local copy stays.
  void InitializePlayer(Completion callback) override;
  // Ends with false only when a write was tried and failed.
  void SetPlayerData(const PlayerModel& player, Completion callback) override;
  void DeletePlayerData(Action callback) override;
  void HandleAppQuit() override;

  // A whole document has no partial updates: these do nothing and never call back.
  void SetPlayerData(const TextMap<std::string>&, Completion) override {}
  void ConsumeItems(const ItemCost& cost, Completion callback) override;
  void UpdateItemsCustomData(const PlayerItems& items, Completion callback) override;

 private:
  void SetUserId(const std::string& userId);
  // True when it is now known what the cloud holds.
  bool TakeDocument(const Platform::CloudAnswer<std::optional<std::string>>& answer) const;
  std::vector<std::string> ReasonsNotToSend(const PlayerModel& player) const;

  std::string _userId;
  // The stamp of the last model that arrived in the cloud.
  int64_t _lastSave = 0;
  // Set when the start-up read begins.
  std::shared_ptr<Platform::CloudBackend> _db;
  bool _hasReadDocument = false;
};

}  // namespace KolbrinSdk

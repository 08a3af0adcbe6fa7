#pragma once

#include "sdk/backend/player/player_model.h"

namespace KolbrinSdk {

class ItemCost;

// Keeps a copy of the player off the device. Callbacks may be empty.
class IPlayerService {
 public:
  using Completion = std::function<void(bool)>;

  virtual ~IPlayerService() = default;

  // Reads the copy, and gives it to the PlayerManager if it should replace the local one.
  virtual void InitializePlayer(Completion callback) = 0;
  virtual void SetPlayerData(const TextMap<std::string>& data, Completion callback) = 0;
  virtual void SetPlayerData(const PlayerModel& player, Completion callback) = 0;
  virtual void ConsumeItems(const ItemCost& cost, Completion callback) = 0;
  virtual void UpdateItemsCustomData(const PlayerItems& items, Completion callback) = 0;
  virtual void DeletePlayerData(Action callback) = 0;
  virtual void HandleAppQuit() = 0;
};

}  // namespace KolbrinSdk

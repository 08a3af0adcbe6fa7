#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

// Reads the save files. It comes before sign-in, or a progress file's player id would win.
class LocalPlayerLoader final : public ILoadable {
 public:
  void StartLoading() override;
};

// Weighs the cloud document against the local copy, then counts this start. Nothing may write player data
// before it: the new stamp would make a stale local copy win.
class ServerPlayerLoader final : public ILoadable {
 public:
  void StartLoading() override;

 private:
  void CompletePlayerInitialization(bool success);
};

// Applies the modifiers of the items that the player owns.
class PlayerItemsLoader final : public ILoadable {
 public:
  void StartLoading() override;
};

}  // namespace KolbrinSdk

#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk::Backend {

struct ProgressEvents {
  static inline Event<> OnWorldsInitialized;
  static inline Event<> OnWorldsProgressInitialized;

  static void WorldsInitialized() { OnWorldsInitialized.Raise(); }
  static void WorldsProgressInitialized() { OnWorldsProgressInitialized.Raise(); }
};

// Fills the ProgressManager: first with the worlds, then with the player's progress in them.
class IProgressService {
 public:
  virtual ~IProgressService() = default;

  virtual void TitleInitialized() = 0;
  virtual void PlayerInitialized() = 0;
};

// Takes both from title data and player data.
class WebProgressService final : public IProgressService {
 public:
  void TitleInitialized() override;
  void PlayerInitialized() override;
};

}  // namespace KolbrinSdk::Backend

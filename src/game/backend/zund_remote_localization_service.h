#pragma once

#include "game/game.h"
#include "sdk/backend/localization/cloud_localization_service.h"

namespace Zund {

// Takes the localization table from the game's content server instead of the cloud's file store.
class ZundRemoteLocalizationService final : public CloudLocalizationService {
 public:
  void GetLocalization(OverrideCallback overideCallback, LoadedCallback loadedCallback) override;
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/backend/title/cloud_title_service.h"

namespace Zund {

// Takes a newer table from the game's content server instead of the cloud's file store.
class ZundCloudTitleService final : public CloudTitleService {
 private:
  void GetTitleDataFromStorage(const std::string& version) override;
};

}  // namespace Zund

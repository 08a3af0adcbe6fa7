#pragma once

#include "game/game.h"
#include "sdk/idle/reset/soft_reset_manager.h"

namespace Zund {

// The reset between two expeditions. The next one must already be current: its sites are built, unstaffed,
// and every bonus that depends on sites is applied to them.
class ZundSoftResetManager final : public SoftResetManager {
 public:
  void SoftReset(bool changeScene) override;

 private:
  void SetDataToUpdate(TextMap<DataUpdateModel>& dataToUpdate) override;
};

}  // namespace Zund

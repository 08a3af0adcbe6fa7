/*
 * Turns the +1 of enabling and the -1 of disabling into a hold or a release.
 */
#include "game/shell/back_key_lock.h"

#include "sdk/core/panels/panels_manager.h"

namespace Zund {

REGISTER_TYPE(BackKeyLock);

void BackKeyLock::Hold(int change) { PanelsManager::HoldBackKey(change > 0); }

}  // namespace Zund

#include "game/shell/back_key_lock.h"

#include "game/shell/all_panels_manager.h"

namespace Zund {
namespace {

struct Locks {
  int Enabled = 0;
};

}  // namespace

REGISTER_TYPE(BackKeyLock);

void BackKeyLock::Hold(int change) {
  const int enabled = LaunchState<Locks>().Enabled += change;
  if (!AllPanelsManager::Instance) return;
  if (const auto main = AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::MAIN))
    main->UseBackButton = enabled == 0;
}

}  // namespace Zund

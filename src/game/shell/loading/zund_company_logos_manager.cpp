#include "engine/ui/canvas_group.h"
#include "game/shell/device_preferences.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "platform/storage/preferences.h"
#include "sdk/core/loading_screen/company_logo_manager.h"

namespace Zund {

// Shows the logos to a returning player only; on the first launches the comic takes their place.
class ZundCompanyLogosManager final : public CompanyLogoManager {
 public:
  void StartLoading() override {
    const Ref<ZundLoadingScreenManager> screen = ZundLoadingScreenManager::Instance;
    if (Platform::Preferences::GetInt(FIRST_OPEN_LOCAL) != 0) {
      Start(FadeLogos(screen));
      return;
    }
    screen->WaitForLogos = false;
    Logos->SetAlpha(0);
    FinishedLoading(true);
  }
};

REGISTER_TYPE(ZundCompanyLogosManager);

}  // namespace Zund

/*
 * Holds the loading bar still while the logos stay and fade, and ends the step once the later
 * delays have passed too.
 */
#include "sdk/core/loading_screen/company_logo_manager.h"

#include "engine/ui/canvas_group.h"
#include "sdk/core/loading_screen/loading_screen.h"

namespace KolbrinSdk {

REGISTER_TYPE(CompanyLogoManager);

void CompanyLogoManager::Describe(Fields<CompanyLogoManager>& fields) {
  fields.Base<ILoadable>()
      .Required("Logos", &CompanyLogoManager::Logos)
      .Optional("StayTime", &CompanyLogoManager::StayTime)
      .Optional("FadeoutTime", &CompanyLogoManager::FadeoutTime)
      .Optional("DelayLoadingBar", &CompanyLogoManager::DelayLoadingBar)
      .Optional("MinDelayToLoadNextScene", &CompanyLogoManager::MinDelayToLoadNextScene);
}

void CompanyLogoManager::StartLoading() { Start(FadeLogos(LoadingScreenManager::Instance)); }

Routine CompanyLogoManager::FadeLogos(Ref<LoadingScreen> screen) {
  screen->WaitForLogos = true;
  co_await Seconds(StayTime);
  Animate(Logos).Fade(0, FadeoutTime).Unscaled();
  co_await Seconds(FadeoutTime + DelayLoadingBar);

  screen->WaitForLogos = false;
  // This delay counts from the end of the fade, so the bar's delay, already waited, is taken off:
  // with 3 and 1, 2 more seconds pass here; with 1 and 3, none.
  if (MinDelayToLoadNextScene > DelayLoadingBar)
    co_await RealSeconds(MinDelayToLoadNextScene - DelayLoadingBar);
  FinishedLoading(true);
}

}  // namespace KolbrinSdk

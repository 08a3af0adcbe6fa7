#pragma once

#include "sdk/core/loading/loadable.h"

namespace Engine {
class CanvasGroup;
}

namespace KolbrinSdk {

class LoadingScreen;

// The start-up step that leaves the logos over the loading screen for a while and then fades them out.
class CompanyLogoManager : public ILoadable {
 public:
  static void Describe(Fields<CompanyLogoManager>& fields);

  void StartLoading() override;

  Ref<CanvasGroup> Logos;
  // In seconds
  float StayTime = 0;
  float FadeoutTime = 0;
  float DelayLoadingBar = 0;
  float MinDelayToLoadNextScene = 0;

 protected:
  Routine FadeLogos(Ref<LoadingScreen> screen);
};

}  // namespace KolbrinSdk

#pragma once

#include "sdk/backend/localization/localization_service.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

// Downloads the localization table from the cloud's file store. One instance serves one download.
class CloudLocalizationService : public ILocalizationService, public Owner {
 public:
  void GetLocalization(OverrideCallback overideCallback, LoadedCallback loadedCallback) override;

 protected:
  static constexpr const char* FILE_NAME = "Localization.csv";

  // For the download and its time-out, of which only the first to call ClaimDownload may act.
  void SetTimeOut(LoadedCallback loadedCallback);
  bool ClaimDownload() { return !std::exchange(_inited, true); }

 private:
  bool _inited = false;
};

}  // namespace KolbrinSdk

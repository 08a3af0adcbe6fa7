/*
 * Races a file download against a timer and lets whichever claims the download first finish the
 * load. The loser finds the claim taken and returns, so loadedCallback runs once.
 */
#include "sdk/backend/localization/cloud_localization_service.h"

#include "sdk/backend/cloud/cloud_requests.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

void CloudLocalizationService::GetLocalization(OverrideCallback overideCallback,
                                               LoadedCallback loadedCallback) {
  LogHelper::LogSdk(fmt::format("Downloading {} from storage", FILE_NAME));
  // The timer is armed before the request goes out, so the wait is bounded even if no answer
  // comes.
  SetTimeOut(loadedCallback);
  DownloadFromFileStore(
      FILE_NAME, Guard([=, this](const CloudAnswer<std::string>& file) {
        if (!ClaimDownload()) return;
        if (file.Completed()) {
          // The table is handed over before loadedCallback runs, so the override has had its turn
          // when loading is reported done.
          Log::Catching([&] { Call(overideCallback, file.Result); });
        } else {
          LogAndReport(file.Cancelled()
                           ? "Storage Localization download was canceled"
                           : "Storage download of Localization failed with exception: " + file.Error);
        }
        Call(loadedCallback, true);
      }));
}

void CloudLocalizationService::SetTimeOut(LoadedCallback loadedCallback) {
  AfterReal(ToSeconds(CloudSettings().StorageTimeout), [this, loadedCallback] {
    if (!ClaimDownload()) return;
    LogHelper::LogSdk("Timeout reached, so discard remote localization");
    Call(loadedCallback, true);
  });
}

}  // namespace KolbrinSdk

/*
 * Fetches the localization table from the content server and hands its text to the override
 * callback. The loaded callback follows with true, whether there is no server, the download fails
 * or it succeeds.
 */
#include "game/backend/zund_remote_localization_service.h"

#include "game/backend/content_server.h"
#include "sdk/backend/cloud/cloud_requests.h"
#include "sdk/core/helpers/log_helper.h"

namespace Zund {

void ZundRemoteLocalizationService::GetLocalization(OverrideCallback overideCallback,
                                                    LoadedCallback loadedCallback) {
  const ContentServer server = ContentServer::FromSettings();
  if (server.GetServerIp().empty()) return Call(loadedCallback, true);

  LogHelper::LogSdk(fmt::format("Downloading {} from CDN", FILE_NAME));
  SetTimeOut(loadedCallback);
  // The callbacks are captured by copy, because the response may come after this method has
  // returned.
  server.Download(FILE_NAME, Guard([=, this](const Platform::HttpResponse& response) {
                    // An unclaimed response runs neither callback.
                    if (!ClaimDownload()) return;
                    if (response.Result == Platform::HttpResult::Success) {
                      // An exception from applying the texts is caught here, so the loaded
                      // callback below still runs.
                      Log::Catching([&] { Call(overideCallback, response.Text); });
                      LogHelper::LogSdk("Localization CDN download completed");
                    } else {
                      LogAndReport(fmt::format("CDN download of Localization failed with error {}: {}",
                                               NameOf(response.Result), response.Error));
                    }
                    Call(loadedCallback, true);
                  }));
}

}  // namespace Zund

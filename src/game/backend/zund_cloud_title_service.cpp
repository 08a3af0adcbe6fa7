/*
 * Downloads a title data table from the content server, keeps a copy on disk and applies it.
 * Without a server, or after a failed download, the table is finished all the same, so that
 * loading can go on.
 */
#include "game/backend/zund_cloud_title_service.h"

#include "game/backend/content_server.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/save_file.h"
#include "sdk/backend/cloud/cloud_requests.h"
#include "sdk/core/helpers/log_helper.h"

namespace Zund {
namespace {

using namespace Platform;

// A storage error is only logged, so a failed write does not stop the downloaded table from being
// applied.
void KeepCopy(const std::string& download) {
  try {
    WriteFileDurably(DataPath(DOWNLOAD_FILE), download);
  } catch (const StorageError& error) {
    LogHelper::LogError(fmt::format("Failed to keep the downloaded title data: {}", error.what()));
  }
}

}  // namespace

void ZundCloudTitleService::GetTitleDataFromStorage(const std::string& version) {
  const ContentServer server = ContentServer::FromSettings();
  if (server.GetServerIp().empty()) return FinishTable();

  LogHelper::LogSdk(fmt::format("Downloading {} from CDN", FileNameOf(version)));
  // Set before the request goes out, so the wait is already limited when the response comes.
  SetTimeOut();
  server.Download(FileNameOf(version), Guard([this, version](const HttpResponse& response) {
                    // A response that cannot claim the download must neither apply its data nor
                    // finish the table.
                    if (!ClaimDownload()) return;
                    if (response.Result == HttpResult::Success) {
                      KeepCopy(response.Text);
                      if (ApplyDownload(response.Text))
                        LogHelper::LogSdk("title data CDN download completed");
                    } else {
                      LogAndReport(fmt::format("CDN download of version {} failed with error {}: {}", version,
                                               NameOf(response.Result), response.Error));
                    }
                    FinishTable();
                  }));
}

}  // namespace Zund

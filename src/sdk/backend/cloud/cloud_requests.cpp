/*
 * Holds the cloud services' shared logging and file download. A download is written to
 * DOWNLOAD_FILE, read back as text and handed to the completion.
 */
#include "sdk/backend/cloud/cloud_requests.h"

#include "platform/storage/durable_file.h"
#include "platform/storage/save_file.h"
#include "sdk/core/errors/error_report_manager.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {
namespace {

using namespace Platform;

CloudAnswer<std::string> ReadDownload(const CloudAnswer<>& download) {
  // The answer changes type here, so the status and error are carried over by hand.
  if (!download.Completed()) return {download.Status, {}, download.ErrorCode, download.Error};
  try {
    return {.Result = ReadWholeFile(DataPath(DOWNLOAD_FILE)).value_or("")};
  } catch (const StorageError& error) {
    return {.Status = CloudStatus::Failed, .Error = error.what()};
  }
}

void LogProgress(int64_t bytesSoFar, int64_t totalBytes) {
  LogHelper::LogSdk(fmt::format("Progress: {} of {} bytes transferred.", bytesSoFar, totalBytes));
}

}  // namespace

void LogAndReport(const std::string& line) {
  LogHelper::LogSdk(line);
  // Lines can be logged before the reporter exists.
  if (ErrorReportManager::Instance) ErrorReportManager::Instance->Log(line);
}

void DownloadFromFileStore(const std::string& fileName, CloudCompletion<std::string> done) {
  // The file is read whole before done runs, so done may start another download that overwrites
  // it.
  Cloud().DownloadFile(
      fmt::format("{}/{}", CloudSettings().StorageUrl, fileName), DataPath(DOWNLOAD_FILE), &LogProgress,
      [done = std::move(done)](const CloudAnswer<>& download) { done(ReadDownload(download)); });
}

}  // namespace KolbrinSdk

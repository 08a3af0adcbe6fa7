#include "sdk/backend/title/cloud_title_service.h"

#include "platform/storage/durable_file.h"
#include "sdk/backend/cloud/backend_manager.h"
#include "sdk/backend/cloud/cloud_requests.h"
#include "sdk/backend/title/title_manager.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {
namespace {

// The start of the year 10000.
constexpr int64_t END_OF_TIME = 253'402'300'800;

std::string RemoteValue(const std::string& key) { return TitleManager::Normalize(Cloud().ConfigValue(key)); }

// The version becomes part of a path or an address.
bool IsSafeVersion(const std::string& version) {
  return Platform::IsPlainFileName(version) && version.find_first_of("?#%") == version.npos;
}

bool Succeeded(const CloudAnswer<>& fetch) {
  if (fetch.Completed()) return true;
  LogAndReport(fetch.Cancelled() ? "Remote config fetch was canceled"
                                 : "Remote config fetch failed with exception: " + fetch.Error);
  return false;
}

void TakeServerTime(const Value::Object& answer) {
  const std::string text = TitleManager::Normalize(answer.GetOr("value"));
  const int64_t time = Text::ToInt64(text).value_or(0);
  if (time <= 0 || time >= END_OF_TIME) return LogAndReport(fmt::format("'{}' is not a server time", text));
  TitleManager::Instance->StoreServerTime(time);
  BackendManager::Instance->IsOffline = false;
}

}  // namespace

void CloudTitleService::InitializeTitle(std::function<void(bool)> callback) {
  _callback = std::move(callback);
  FetchRemoteConfig();
  GetServerTime();
}

void CloudTitleService::FetchRemoteConfig() {
  Cloud().FetchConfig(0, WithDeadline(*this, [this](const CloudAnswer<>& answer) {
                        Succeeded(answer) ? ActivateRemoteConfig() : FinishHalf(_finishedTitleData);
                      }));
}

void CloudTitleService::ActivateRemoteConfig() {
  Cloud().ActivateConfig(WithDeadline(*this, [this](const CloudAnswer<>& answer) {
    if (!Succeeded(answer)) return FinishHalf(_finishedTitleData);
    TitleManager::Instance->CheckAppVersion(RemoteValue("min_android_version"),
                                            [this](const std::string& version) { GetTitleData(version); });
  }));
}

void CloudTitleService::GetTitleData(const std::string& appVersion) {
  const std::string wanted = RemoteValue("android_title_data_" + Text::Replace(appVersion, ".", "_"));
  if (wanted == TitleManager::Instance->GetFromTitleData(TitleManager::LocalTitleDataVersionKey))
    return FinishTable();
  if (IsSafeVersion(wanted)) return GetTitleDataFromStorage(wanted);
  LogAndReport(fmt::format("Title data version '{}' is refused: it cannot be part of a file name", wanted));
  FinishTable();
}

std::string CloudTitleService::FileNameOf(const std::string& version) {
  return fmt::format("android_title_data_{}.json", version);
}

void CloudTitleService::GetTitleDataFromStorage(const std::string& version) {
  LogHelper::LogSdk("Fetching " + FileNameOf(version));
  SetTimeOut();
  DownloadFromFileStore(
      FileNameOf(version), Guard([this, version](const CloudAnswer<std::string>& file) {
        if (!ClaimDownload()) return;
        if (file.Completed()) {
          ApplyDownload(file.Result);
        } else {
          LogAndReport(file.Cancelled()
                           ? "Storage download was canceled"
                           : fmt::format("Storage download of version {} failed with exception: {}", version,
                                         file.Error));
        }
        FinishTable();
      }));
}

void CloudTitleService::SetTimeOut() {
  AfterReal(ToSeconds(CloudSettings().StorageTimeout), [this] {
    if (!ClaimDownload()) return;
    LogHelper::LogSdk("Timeout reached, so discard remote title data");
    FinishTable();
  });
}

bool CloudTitleService::ApplyDownload(const std::string& json) {
  try {
    const Value table = Value::Parse(json);
    if (table[TitleManager::LocalTitleDataVersionKey].IsNull()) {
      throw DataError(fmt::format("it has no {}", TitleManager::LocalTitleDataVersionKey));
    }
    TitleManager::Instance->UpdateTitleData(table.AsObject());
    return true;
  } catch (const DataError& error) {
    LogHelper::LogError(fmt::format("The downloaded title data is refused: {}", error.what()));
    return false;
  }
}

void CloudTitleService::FinishTable() {
  OverrideRemoteConfigKeys();
  FinishHalf(_finishedTitleData);
}

void CloudTitleService::OverrideRemoteConfigKeys() {
  LogHelper::LogSdk("Overriding Remote Config keys");
  for (const std::string& key : Cloud().ConfigKeys()) {
    TitleManager::Instance->UpdateTitleDataKeyValuePair(key, Cloud().ConfigValue(key));
  }
}

void CloudTitleService::GetServerTime() {
  const auto finish = [this] { FinishHalf(_finishedServerTime); };
  BackendManager::Instance->ExecuteCloudCode("getServerTime", Value::Object(),
                                             Guard([finish](const Value::Object& answer) {
                                               TakeServerTime(answer);
                                               finish();
                                             }),
                                             Guard(finish));
}

void CloudTitleService::FinishHalf(bool& finished) {
  finished = true;
  if (_finishedTitleData && _finishedServerTime) Call(std::exchange(_callback, nullptr), true);
}

}  // namespace KolbrinSdk

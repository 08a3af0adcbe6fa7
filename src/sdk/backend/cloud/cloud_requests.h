#pragma once

#include "platform/cloud/cloud_backend.h"
#include "sdk/backend/backend_configuration.h"

// What the SDK's cloud services share.
namespace KolbrinSdk {

using Platform::CloudAnswer;
using Platform::CloudCompletion;

inline Platform::CloudBackend& Cloud() { return Services::Get<Platform::CloudBackend>(); }

inline const CloudBackendConfiguration& CloudSettings() {
  return BackendConfiguration::Current().CloudBackendConfiguration;
}

inline double ToSeconds(int milliseconds) { return milliseconds / 1000.0; }

// Writes a line to the SDK log and to the crash reporter's.
void LogAndReport(const std::string& line);

// The file in the data folder that downloads pass through.
inline constexpr const char* DOWNLOAD_FILE = "temp";

// Fetches the text of a file below StorageUrl.
void DownloadFromFileStore(const std::string& fileName, CloudCompletion<std::string> done);

// A completion that runs `done` exactly once while `owner` lives: with the cloud's answer, or with a failure
// when RequestTimeout passes first.
template <class T = std::monostate>
CloudCompletion<T> WithDeadline(Owner& owner, std::type_identity_t<CloudCompletion<T>> done) {
  const auto pending = std::make_shared<CloudCompletion<T>>(std::move(done));
  const auto once = [pending](const CloudAnswer<T>& answer) {
    Call(std::exchange(*pending, nullptr), answer);
  };
  owner.AfterReal(ToSeconds(CloudSettings().RequestTimeout), [once] {
    once({.Status = Platform::CloudStatus::Failed,
          .ErrorCode = "DeadlineExceeded",
          .Error = "No answer in time"});
  });
  return owner.Guard(once);
}

}  // namespace KolbrinSdk

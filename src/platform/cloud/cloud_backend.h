#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

enum class CloudStatus { Completed, Cancelled, Failed };

// How a request to the cloud ended. `Result` counts only when it completed, `Error` only when it failed.
template <class T = std::monostate>
struct CloudAnswer {
  CloudStatus Status = CloudStatus::Completed;
  T Result{};
  std::string ErrorCode{};
  std::string Error{};

  bool Completed() const { return Status == CloudStatus::Completed; }
  bool Cancelled() const { return Status == CloudStatus::Cancelled; }
};

template <class T = std::monostate>
using CloudCompletion = std::function<void(const CloudAnswer<T>&)>;

struct CloudUser {
  std::string UserId;
  std::string DisplayName;
};

// Proof of an account with a sign-in provider, such as a games service.
struct CloudCredential {
  std::string Provider;
  std::string Token;
};

// Keeps the documents whose top-level `Field` is a number below `Limit`.
struct BelowFilter {
  std::string Field;
  int64_t Limit = 0;
};

// The game's online back end. A request is answered at most once and never before the next frame; on a bad
// connection the answer may never come. Documents, arguments and results travel as JSON text.
class CloudBackend {
 public:
  using Progress = std::function<void(int64_t bytesSoFar, int64_t totalBytes)>;

  virtual ~CloudBackend() = default;

  // Starting and stopping. The check completes when the client's components are usable.
  virtual void CheckComponents(CloudCompletion<> done) = 0;
  virtual void ShutDown() = 0;

  // Signing in. An anonymous user stays the same for as long as the device does.
  virtual void SignInAnonymously(CloudCompletion<CloudUser> done) = 0;
  virtual void SignIn(const CloudCredential& credential, CloudCompletion<CloudUser> done) = 0;
  virtual void Link(const CloudCredential& credential, CloudCompletion<CloudUser> done) = 0;
  virtual void Unlink(const std::string& provider, CloudCompletion<CloudUser> done) = 0;

  // Documents. Reading one that does not exist completes with nothing; setting one replaces all of it.
  virtual void GetDocument(const std::string& collection, const std::string& id,
                           CloudCompletion<std::optional<std::string>> done) = 0;
  virtual void SetDocument(const std::string& collection, const std::string& id, const std::string& json,
                           CloudCompletion<> done) = 0;
  virtual void DeleteDocument(const std::string& collection, const std::string& id,
                              CloudCompletion<> done) = 0;
  virtual void QueryDocuments(const std::string& collection, const std::optional<BelowFilter>& filter,
                              CloudCompletion<std::vector<std::string>> done) = 0;

  // Remote configuration. Fetched values can be read once activated; a missing key reads as empty.
  virtual void FetchConfig(double cacheExpirySeconds, CloudCompletion<> done) = 0;
  virtual void ActivateConfig(CloudCompletion<> done) = 0;
  virtual std::string ConfigValue(const std::string& key) const = 0;
  virtual std::vector<std::string> ConfigKeys() const = 0;

  // The file store and callable functions.
  virtual void DownloadFile(const std::string& address, const std::filesystem::path& destination,
                            Progress progress, CloudCompletion<> done) = 0;
  virtual void CallFunction(const std::string& name, const std::string& argumentJson,
                            CloudCompletion<std::string> done) = 0;
};

}  // namespace Platform

#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

using CloudCodeSuccess = std::function<void(const Value::Object& result)>;

// A back end that runs named functions. A call ends with exactly one of its two callbacks.
class IBackendService {
 public:
  virtual ~IBackendService() = default;

  virtual bool IsBackendAvailable() const = 0;
  // Calls back once the back end is usable, or has proved not to be.
  virtual void ListenBackendAvailable(Action callback) = 0;
  virtual void ExecuteCloudCode(const std::string& method, const TextMap<std::string>& data,
                                CloudCodeSuccess success, Action failure) = 0;
  virtual void ExecuteCloudCode(const std::string& method, const Value::Object& data,
                                CloudCodeSuccess success, Action failure) = 0;
};

// The cloud's callable functions. They take only the object form of data; the other forms fail.
class CloudBackendService final : public IBackendService, public Owner {
 public:
  // Never known without asking.
  bool IsBackendAvailable() const override { return false; }
  void ListenBackendAvailable(Action callback) override;

  // A result that is no object arrives as its text under "value".
  void ExecuteCloudCode(const std::string& method, const Value::Object& data, CloudCodeSuccess success,
                        Action failure) override;
  void ExecuteCloudCode(const std::string& method, const TextMap<std::string>& data, CloudCodeSuccess success,
                        Action failure) override;
  void ExecuteCloudCode(const std::string& method, const std::string& data, CloudCodeSuccess success,
                        Action failure);
};

}  // namespace KolbrinSdk

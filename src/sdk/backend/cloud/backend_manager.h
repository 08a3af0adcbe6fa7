#pragma once

#include "sdk/backend/cloud/backend_service.h"
#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

struct BackendEvents {
  static inline Event<> OnBackendAvailable;
  static void BackendAvailable() { OnBackendAvailable.Raise(); }
};

// Waits for the back end at start, then serves cloud functions and web requests. A call ends with exactly
// one of its two callbacks; Guard them.
class BackendManager : public LoadableSingleton<BackendManager> {
 public:
  void StartLoading() override;

  bool IsBackendAvailable();
  void ListenBackendAvailable(std::function<void(bool)> callback);

  void ExecuteCloudCode(const std::string& method, const TextMap<std::string>& data, CloudCodeSuccess success,
                        Action failure);
  void ExecuteCloudCode(const std::string& method, const Value::Object& data, CloudCodeSuccess success,
                        Action failure);

  // Posts JSON to the web-request back end, whose key is pinned. Only the status 201 in its answer succeeds.
  void ExecuteWebRequest(const std::string& method, const TextMap<std::string>& data,
                         CloudCodeSuccess success, Action failure);
  void ExecuteWebRequest(const std::string& method, const std::string& json, CloudCodeSuccess success,
                         Action failure);

  // From the local title-data step until the server has told the time.
  bool IsOffline = false;

 private:
  IBackendService& Service();

  std::shared_ptr<IBackendService> _backendService;
};

}  // namespace KolbrinSdk

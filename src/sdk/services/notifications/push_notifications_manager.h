#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

class IPushNotificationsService {
 public:
  virtual ~IPushNotificationsService() = default;

  virtual void Init() = 0;
};

// Starts the push-notification service, if an installer has bound one. The game binds none.
class PushNotificationsManager final : public ILoadable {
 public:
  void StartLoading() override;
};

}  // namespace KolbrinSdk

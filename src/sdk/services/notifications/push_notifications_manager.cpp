/*
 * Initializes the push service if one is bound, and reports loading as finished either way.
 */
#include "sdk/services/notifications/push_notifications_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(PushNotificationsManager);

void PushNotificationsManager::StartLoading() {
  if (const auto service = Services::Find<IPushNotificationsService>()) service->Init();
  FinishedLoading(true);
}

}  // namespace KolbrinSdk

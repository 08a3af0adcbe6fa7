/*
 * Counts raises per id and announces each raise, but only the clear that takes back the last one.
 */
#include "sdk/liveops/notifications/in_game_notification_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(InGameNotificationManager);

void InGameNotificationManager::StartLoading() {
  CheckInitialNotifications();
  FinishedLoading(true);
}

void InGameNotificationManager::ShowNotification(const std::string& id) {
  ++_activeNotifications[id];
  OnShowNotification.Raise(id);
}

bool InGameNotificationManager::ClearNotification(const std::string& id) {
  const auto found = _activeNotifications.find(id);
  if (found == _activeNotifications.end()) return false;
  if (--found->second > 0) return true;

  // Erased before the event goes out, so a listener that asks HasActiveNotification already gets
  // false.
  _activeNotifications.erase(found);
  OnHideNotification.Raise(id);
  return true;
}

}  // namespace KolbrinSdk

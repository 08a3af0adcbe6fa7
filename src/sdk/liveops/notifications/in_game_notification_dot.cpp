/*
 * Keeps a node in step with one notification id in two ways: it looks the id up once everything
 * has loaded and whenever it is enabled, and it follows the manager's show and hide events in
 * between. Each way has its own pair of hooks, so a subclass can treat a fresh raise differently
 * from a state it merely finds.
 */
#include "sdk/liveops/notifications/in_game_notification_dot.h"

#include "sdk/core/loading/dependency_manager.h"
#include "sdk/liveops/notifications/in_game_notification_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(InGameNotificationDot);

void InGameNotificationDot::Describe(Fields<InGameNotificationDot>& fields) {
  fields.Optional("NotificationId", &InGameNotificationDot::NotificationId)
      .Required("Notif", &InGameNotificationDot::Notif);
}

void InGameNotificationDot::OnCreate() {
  Listen(DependencyManager::OnEverythingLoaded, &InGameNotificationDot::CheckIfShouldShowNotification);
  Listen(InGameNotificationManager::OnShowNotification, &InGameNotificationDot::CheckShowNotification);
  Listen(InGameNotificationManager::OnHideNotification, &InGameNotificationDot::CheckHideNotification);
}

void InGameNotificationDot::OnEnable() { CheckIfShouldShowNotification(); }

void InGameNotificationDot::CheckShowNotification(const std::string& id) {
  if (!NotificationId.empty() && id == NotificationId) ShowNotification();
}

void InGameNotificationDot::CheckHideNotification(const std::string& id) {
  if (!NotificationId.empty() && id == NotificationId) HideNotification();
}

void InGameNotificationDot::CheckIfShouldShowNotification() {
  const Ref<InGameNotificationManager> manager = InGameNotificationManager::Instance;
  // Without a manager the node stays as it is; the load event repeats the check.
  if (!manager) return;
  if (NotificationId.empty() || !manager->HasActiveNotification(NotificationId)) return DisableNotification();
  EnableNotification();
}

}  // namespace KolbrinSdk

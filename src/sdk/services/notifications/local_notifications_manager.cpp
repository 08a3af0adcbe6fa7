/*
 * Runs the notification service as a loadable component: loading creates it, fills it from the
 * table, queues the start notifications and ticks it every second. Changes of focus and saves of
 * the user are passed on to it, which moves the queue to the device and renews the reminders sent
 * on save. Until loading, _service is null; then some methods do nothing or return an empty
 * result, while those that go through RequireService throw.
 */
#include "sdk/services/notifications/local_notifications_manager.h"

#include "sdk/core/helpers/config_helper.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/services/notifications/device_local_notification_service.h"

namespace KolbrinSdk {

REGISTER_TYPE(LocalNotificationsManager);

void LocalNotificationsManager::Describe(Fields<LocalNotificationsManager>& fields) {
  fields.Base<ILoadable>()
      .Optional("AutoBadging", &LocalNotificationsManager::AutoBadging)
      .Optional("DefaultChannelId", &LocalNotificationsManager::DefaultChannelId)
      .Optional("DefaultChannelName", &LocalNotificationsManager::DefaultChannelName)
      .Optional("DefaultChannelDescription", &LocalNotificationsManager::DefaultChannelDescription);
}

void LocalNotificationsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  // A save may come before loading; SetOnSaveLocalNotifications then finds no service and does
  // nothing.
  ListenWhileEnabled(IdleUserManager::OnIdleUserSaved,
                     &LocalNotificationsManager::SetOnSaveLocalNotifications);
}

void LocalNotificationsManager::OnDestroy() {
  // Shutdown drops the platform but _service stays set, so Initialized() remains true and
  // RequireService still does not throw.
  if (_service) _service->Shutdown();
}

void LocalNotificationsManager::OnApplicationFocus(bool focused) {
  if (_service) _service->FocusChanged(focused);
}

void LocalNotificationsManager::StartLoading() {
  Initialize();
  FinishedLoading(true);
  // Neither tick checks _service, which holds because Initialize has either set it or thrown.
  _service->Tick();
  Every(1, [this] { _service->Tick(); });
}

void LocalNotificationsManager::Initialize() {
  // A second service would start with an empty queue and no memory of the ids already sent.
  if (Initialized()) throw std::logic_error("NotificationsManager already initialized.");
  _service = std::make_shared<DeviceLocalNotificationService>();
  // Copied once, so changing the manager's AutoBadging later has no effect on the service.
  _service->AutoBadging = AutoBadging;
  // Without the table the service exists but has no platform, so CreateNotification and
  // ScheduleNotification return null instead of throwing.
  if (const auto table = ConfigHelper::LoadConfig<LocalNotificationsModel>("local_notifications")) {
    _service->Initialize(table->Notifications,
                         {{DefaultChannelId, DefaultChannelName, DefaultChannelDescription}});
    // This has to precede SetInitialLocalNotifications, or it would wipe the reminders just
    // queued.
    if (table->CancelAllOnStart) _service->CancelAllNotifications();
  }
  SetInitialLocalNotifications();
}

void LocalNotificationsManager::SendNotification(const std::string& notificationId, double seconds) {
  if (_service) _service->SendNotification(notificationId, seconds);
}

void LocalNotificationsManager::SetInitialLocalNotifications() {
  if (_service) _service->SetInitialLocalNotifications();
}

void LocalNotificationsManager::SetOnSaveLocalNotifications() {
  if (_service) _service->SetOnSaveLocalNotifications();
}

// The span points into the service's own vector, so it must not be kept beyond the service's life.
std::span<const LocalNotificationModel> LocalNotificationsManager::GetLocalNotifications() const {
  if (!_service) return {};
  return _service->LocalNotifications;
}

void LocalNotificationsManager::SendNotification(const GameNotification& notification, bool reschedule) {
  if (_service) _service->SendNotification(notification, reschedule);
}

GameNotification LocalNotificationsManager::SendNotification(const NotificationRequest& request) {
  return _service ? _service->SendNotification(request) : nullptr;
}

ILocalNotificationService& LocalNotificationsManager::RequireService() {
  if (!_service) throw std::logic_error("Must call Initialize() first.");
  return *_service;
}

GameNotification LocalNotificationsManager::CreateNotification() {
  return RequireService().CreateNotification();
}

std::shared_ptr<PendingNotification> LocalNotificationsManager::ScheduleNotification(
    const GameNotification& notification) {
  return RequireService().ScheduleNotification(notification);
}

void LocalNotificationsManager::CancelNotification(int id) { RequireService().CancelNotification(id); }

void LocalNotificationsManager::CancelAllNotifications() { RequireService().CancelAllNotifications(); }

void LocalNotificationsManager::DismissNotification(int id) { RequireService().DismissNotification(id); }

void LocalNotificationsManager::DismissAllNotifications() { RequireService().DismissAllNotifications(); }

}  // namespace KolbrinSdk

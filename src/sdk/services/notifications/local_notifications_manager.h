#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/services/notifications/local_notification_service.h"

namespace KolbrinSdk {

class DeviceLocalNotificationService;

// Reminds the player through the device's notifications, as the table "local_notifications" lists them.
// They wait in a queue until the game loses the focus, and are all taken back when it returns.
class LocalNotificationsManager : public LoadableSingleton<LocalNotificationsManager> {
 public:
  static void Describe(Fields<LocalNotificationsManager>& fields);

  void StartLoading() override;

  // Configured notifications; before loading there are none

  // Due in `seconds` plus its offset, in place of the one sent before under that id.
  virtual void SendNotification(const std::string& notificationId, double seconds);
  virtual void SetInitialLocalNotifications();
  virtual void SetOnSaveLocalNotifications();
  std::span<const LocalNotificationModel> GetLocalNotifications() const;

  // Others; before loading these do nothing
  void SendNotification(const GameNotification& notification, bool reschedule);
  GameNotification SendNotification(const NotificationRequest& request);

  // By platform id; before loading these throw std::logic_error
  GameNotification CreateNotification();
  std::shared_ptr<PendingNotification> ScheduleNotification(const GameNotification& notification);
  void CancelNotification(int id);
  void CancelAllNotifications();
  void DismissNotification(int id);
  void DismissAllNotifications();

  bool Initialized() const { return _service != nullptr; }

  bool AutoBadging = true;
  std::string DefaultChannelId = "game_channel0";
  std::string DefaultChannelName = "Default Game Channel";
  std::string DefaultChannelDescription = "Generic Notifications";

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void Initialize();
  ILocalNotificationService& RequireService();

  std::shared_ptr<DeviceLocalNotificationService> _service;
};

}  // namespace KolbrinSdk

#pragma once

#include "sdk/services/notifications/game_notification.h"
#include "sdk/services/notifications/local_notification_model.h"

namespace KolbrinSdk {

// A notification written out, as against one named by its id.
struct NotificationRequest {
  std::string Title;
  std::string Body;
  // Unix seconds on the device's clock.
  double DeliveryTime = 0;
  std::optional<int> BadgeNumber = {};
  bool Reschedule = false;
  // Empty for the default channel.
  std::string ChannelId = {};
  std::string SmallIcon = {};
  std::string LargeIcon = {};
};

// What LocalNotificationsManager needs of a notification service. Before Initialize and after Shutdown every
// operation does nothing, and gives null where it gives anything.
class ILocalNotificationService : public Owner {
 public:
  // Life
  virtual IGameNotificationsPlatform* GetPlatform() const = 0;
  virtual void Initialize(std::vector<LocalNotificationModel> notifications,
                          const std::vector<GameNotificationChannel>& channels) = 0;
  virtual void Shutdown() = 0;
  virtual void FocusChanged(bool hasFocus) = 0;
  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;
  virtual void OnForegrounding() = 0;
  // Once a second.
  virtual void Tick() = 0;

  // Sending
  virtual GameNotification CreateNotification() = 0;
  virtual std::shared_ptr<PendingNotification> ScheduleNotification(const GameNotification& notification) = 0;
  virtual void SendNotification(const GameNotification& notification, bool reschedule) = 0;
  virtual void SendNotification(const std::string& notificationId, double seconds) = 0;
  virtual GameNotification SendNotification(const NotificationRequest& request) = 0;
  virtual void SetInitialLocalNotifications() = 0;
  virtual void SetOnSaveLocalNotifications() = 0;

  // Taking back
  virtual void CancelNotification(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void DismissNotification(int id) = 0;
  virtual void DismissAllNotifications() = 0;
};

}  // namespace KolbrinSdk

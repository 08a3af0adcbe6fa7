#pragma once

#include "sdk/services/notifications/local_notification_service.h"
#include "sdk/services/notifications/pending_notifications_serializer.h"

namespace KolbrinSdk {

// Queues notifications while the game has the focus, hands them to the device when it loses it, and takes
// everything back when it returns.
class DeviceLocalNotificationService final : public ILocalNotificationService {
 public:
  static constexpr const char* DEFAULT_FILENAME = "notifications.bin";
  // One that is due sooner than this when the focus goes is dropped.
  static constexpr double MINIMUM_NOTIFICATION_TIME = 2;

  IGameNotificationsPlatform* GetPlatform() const override { return _platform.get(); }
  void Initialize(std::vector<LocalNotificationModel> notifications,
                  const std::vector<GameNotificationChannel>& channels) override;
  void Shutdown() override { _platform.reset(); }
  void FocusChanged(bool hasFocus) override;
  void OnForeground() override;
  void OnBackground() override;
  void OnForegrounding() override;
  void Tick() override;

  GameNotification CreateNotification() override;
  std::shared_ptr<PendingNotification> ScheduleNotification(const GameNotification& notification) override;
  void SendNotification(const GameNotification& notification, bool reschedule) override;
  void SendNotification(const std::string& notificationId, double seconds) override;
  GameNotification SendNotification(const NotificationRequest& request) override;
  void SetInitialLocalNotifications() override { SendAllOfType(LocalNotificationConstants::SEND_ON_START); }
  void SetOnSaveLocalNotifications() override { SendAllOfType(LocalNotificationConstants::SEND_ON_SAVE); }

  void CancelNotification(int id) override;
  void CancelAllNotifications() override;
  void DismissNotification(int id) override;
  void DismissAllNotifications() override;

  Event<PendingNotification> LocalNotificationDelivered;
  Event<PendingNotification> LocalNotificationExpired;

  // Numbers the badges in order of delivery, when no queued notification has one.
  bool AutoBadging = true;
  std::shared_ptr<IPendingNotificationsSerializer> Serializer;
  std::vector<LocalNotificationModel> LocalNotifications;
  PendingNotificationList PendingNotifications;

 private:
  void SendAllOfType(std::string_view sendType);
  void HandQueueToDevice();
  std::vector<GameNotification> NumberBadges();
  void NotificationReceived(const GameNotification& delivered);
  std::shared_ptr<PendingNotification> FindQueued(int id) const;
  int NewId() const;

  bool _inForeground = true;
  std::unique_ptr<IGameNotificationsPlatform> _platform;
};

}  // namespace KolbrinSdk

#pragma once

#include "platform/notifications/notification_center.h"
#include "sdk/services/notifications/game_notification.h"

namespace KolbrinSdk {

// It begins with the badge 0 rather than none, and with a delivery time. The device shows no subtitle.
class AndroidGameNotification final : public IGameNotification {
 public:
  AndroidGameNotification() : AndroidGameNotification(Platform::NotificationRecord{}) {}
  explicit AndroidGameNotification(const Platform::DeviceNotification& delivered);

  // Throws std::invalid_argument when the delivery time was taken away.
  Platform::NotificationRecord ToRecord() const;

 private:
  explicit AndroidGameNotification(const Platform::NotificationRecord& record);
};

// The SDK's notifications over the device's notification centre.
class AndroidNotificationsPlatform final : public IGameNotificationsPlatform {
 public:
  // Registers the channels; the first is the default.
  explicit AndroidNotificationsPlatform(const std::vector<GameNotificationChannel>& channels);

  GameNotification CreateNotification() override;
  void ScheduleNotification(IGameNotification& notification) override;
  void CancelNotification(int id) override { _device.CancelScheduled(id); }
  void DismissNotification(int id) override { _device.RemoveDisplayed(id); }
  void CancelAllScheduledNotifications() override { _device.CancelAllScheduled(); }
  void DismissAllDisplayedNotifications() override { _device.RemoveAllDisplayed(); }

  std::string DefaultChannelId;

 private:
  Platform::NotificationCenter& _device = Services::Get<Platform::NotificationCenter>();
};

}  // namespace KolbrinSdk

#pragma once

#include "platform/notifications/notification_center.h"

namespace Platform {

class CloudDatabase;

// Keeps the schedule in the table "notifications", where it outlives the launch, and delivers what falls due
// once a second. It puts nothing on the desktop.
class EmbeddedNotificationCenter final : public NotificationCenter {
 public:
  explicit EmbeddedNotificationCenter(std::shared_ptr<CloudDatabase> database);

  void RegisterChannel(const NotificationChannel& channel) override { _channels[channel.Id] = channel; }
  int Schedule(const NotificationRecord& record, const std::string& channelId,
               std::optional<int> id) override;
  std::vector<DeviceNotification> Notifications() const override { return _notifications; }

  void CancelScheduled(int id) override { Remove(false, id); }
  void RemoveDisplayed(int id) override { Remove(true, id); }
  void CancelAllScheduled() override { Remove(false, std::nullopt); }
  void RemoveAllDisplayed() override { Remove(true, std::nullopt); }

 private:
  void Store(const DeviceNotification& notification);
  void Remove(bool displayed, std::optional<int> id);
  void DeliverDue();
  int FreeId() const;

  std::shared_ptr<CloudDatabase> _database;
  std::map<std::string, NotificationChannel> _channels;
  std::vector<DeviceNotification> _notifications;
  Engine::Owner _work;
};

}  // namespace Platform

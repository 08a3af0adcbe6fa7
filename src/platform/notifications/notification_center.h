#pragma once

#include "engine/core.h"

namespace Platform {

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = 0;
  bool BypassesDoNotDisturb = false;
  bool ShowsBadge = false;
  bool ShowsLights = false;
  bool Vibrates = false;
  int LockScreenVisibility = 0;
  std::vector<int64_t> VibrationPattern;
};

struct NotificationRecord {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string LargeIcon;
  // Unix seconds on the device's clock.
  double FireTime = 0;
  int Number = 0;
};

struct DeviceNotification {
  int Id = 0;
  std::string ChannelId;
  NotificationRecord Record;
  bool IsDisplayed = false;
};

// The device's notifications for this app: those that wait for their time, and those on display.
class NotificationCenter {
 public:
  virtual ~NotificationCenter() = default;

  // Only a registered channel takes notifications.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Replaces the one of the same id. Without an id the system chooses one; either is returned.
  virtual int Schedule(const NotificationRecord& record, const std::string& channelId,
                       std::optional<int> id) = 0;
  virtual std::vector<DeviceNotification> Notifications() const = 0;

  virtual void CancelScheduled(int id) = 0;
  virtual void RemoveDisplayed(int id) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void RemoveAllDisplayed() = 0;

  // One fell due while the app was running.
  Engine::Event<DeviceNotification> OnDelivered;
};

}  // namespace Platform

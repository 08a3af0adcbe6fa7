#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// A notification as the SDK sees it, whatever the platform.
class IGameNotification {
 public:
  virtual ~IGameNotification() = default;

  std::optional<int> Id;
  std::string Title;
  std::string Body;
  std::string Subtitle;
  // The id of its channel.
  std::string Group;
  std::optional<int> BadgeNumber;
  // Unix seconds on the device's clock.
  std::optional<double> DeliveryTime;
  // Whether the platform has it.
  bool Scheduled = false;
  std::string SmallIcon;
  std::string LargeIcon;

 protected:
  // A platform makes them, with its own defaults.
  IGameNotification() = default;
};

using GameNotification = std::shared_ptr<IGameNotification>;

// A notification in the queue.
struct PendingNotification {
  explicit PendingNotification(GameNotification notification) : Notification(std::move(notification)) {
    if (!Notification) throw std::invalid_argument("A pending notification needs a notification");
  }

  bool Reschedule = false;
  GameNotification Notification;
};

using PendingNotificationList = std::vector<std::shared_ptr<PendingNotification>>;

struct GameNotificationChannel {
  enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
  enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = true;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  PrivacyMode Privacy = PrivacyMode::Public;
  std::vector<int64_t> VibrationPattern = {};
};

// One operating system's notifications.
class IGameNotificationsPlatform : public Owner {
 public:
  Event<GameNotification> NotificationReceived;

  virtual GameNotification CreateNotification() = 0;
  // Gives it an id if it has none.
  virtual void ScheduleNotification(IGameNotification& notification) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void DismissNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void DismissAllDisplayedNotifications() = 0;
  virtual void OnForeground() {}
  virtual void OnBackground() {}
};

}  // namespace KolbrinSdk

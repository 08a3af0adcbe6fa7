#pragma once

#include "sdk/services/notifications/game_notification.h"

namespace KolbrinSdk {

// Keeps queued notifications between launches.
class IPendingNotificationsSerializer {
 public:
  virtual ~IPendingNotificationsSerializer() = default;

  virtual void Serialize(const PendingNotificationList& notifications) = 0;
  virtual std::vector<GameNotification> Deserialize(IGameNotificationsPlatform& platform) = 0;
};

// One little-endian file: a version byte, a count, then for each notification an optional id, its title,
// body, subtitle and channel, an optional badge and the local delivery time. A file that is missing or
// damaged reads as empty, and a failed write is only logged.
class DefaultSerializer final : public IPendingNotificationsSerializer {
 public:
  static constexpr uint8_t VERSION = 0;

  explicit DefaultSerializer(std::filesystem::path filename) : _filename(std::move(filename)) {}

  void Serialize(const PendingNotificationList& notifications) override;
  std::vector<GameNotification> Deserialize(IGameNotificationsPlatform& platform) override;

 private:
  std::filesystem::path _filename;
};

}  // namespace KolbrinSdk

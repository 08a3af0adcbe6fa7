/*
 * Translates between the SDK's notifications and the device's records. The platform registers its
 * channels, hands out notifications set to the default one, and turns each into a record when it
 * is scheduled. Deliveries travel the other way and are raised as new AndroidGameNotification
 * objects, not the ones that were scheduled.
 */
#include "sdk/services/notifications/android_notifications_platform.h"

namespace KolbrinSdk {
namespace {

// Stands for an absent badge in the record, whose number is a plain int; 0 is a real badge value.
constexpr int NO_BADGE = -1;

// The casts pass the enum numbers on unchanged, so renumbering Style or Privacy changes what the
// device receives.
Platform::NotificationChannel DeviceChannelOf(const GameNotificationChannel& channel) {
  return {.Id = channel.Id,
          .Name = channel.Name,
          .Description = channel.Description,
          .Importance = static_cast<int>(channel.Style),
          .BypassesDoNotDisturb = channel.HighPriority,
          .ShowsBadge = channel.ShowsBadge,
          .ShowsLights = channel.ShowLights,
          .Vibrates = channel.Vibrates,
          .LockScreenVisibility = static_cast<int>(channel.Privacy),
          .VibrationPattern = channel.VibrationPattern};
}

}  // namespace

AndroidGameNotification::AndroidGameNotification(const Platform::NotificationRecord& record) {
  Title = record.Title;
  Body = record.Text;
  SmallIcon = record.SmallIcon;
  LargeIcon = record.LargeIcon;
  DeliveryTime = record.FireTime;
  if (record.Number != NO_BADGE) BadgeNumber = record.Number;
}

AndroidGameNotification::AndroidGameNotification(const Platform::DeviceNotification& delivered)
    : AndroidGameNotification(delivered.Record) {
  // The id and channel travel beside the record, not in it, so they are filled in here.
  Id = delivered.Id;
  Group = delivered.ChannelId;
}

Platform::NotificationRecord AndroidGameNotification::ToRecord() const {
  if (!DeliveryTime) throw std::invalid_argument("A notification needs a delivery time");
  // The values are matched by position, so their order has to follow the fields of
  // NotificationRecord.
  return {Title, Body, SmallIcon, LargeIcon, *DeliveryTime, BadgeNumber.value_or(NO_BADGE)};
}

AndroidNotificationsPlatform::AndroidNotificationsPlatform(
    const std::vector<GameNotificationChannel>& channels) {
  if (!channels.empty()) DefaultChannelId = channels.front().Id;
  for (const GameNotificationChannel& channel : channels) _device.RegisterChannel(DeviceChannelOf(channel));
  Listen(_device.OnDelivered, [this](const Platform::DeviceNotification& delivered) {
    NotificationReceived.Raise(std::make_shared<AndroidGameNotification>(delivered));
  });
}

GameNotification AndroidNotificationsPlatform::CreateNotification() {
  auto notification = std::make_shared<AndroidGameNotification>();
  notification->Group = DefaultChannelId;
  return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification& notification) {
  // ToRecord exists only on the Android type, so a notification of another platform is refused.
  const auto* own = dynamic_cast<const AndroidGameNotification*>(&notification);
  if (!own)
    throw std::invalid_argument(
        "Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
  // ToRecord throws before anything is scheduled, leaving Id and Scheduled untouched. The id the
  // device returns is stored because CancelNotification and DismissNotification take an id.
  notification.Id = _device.Schedule(own->ToRecord(), notification.Group, notification.Id);
  notification.Scheduled = true;
}

}  // namespace KolbrinSdk

/*
 * Keeps notifications in a queue while the game has the focus and gives them to the operating
 * system when it loses it. Sending by table id or by request builds a notification and ends in
 * ScheduleNotification, which adds it to PendingNotifications; one with no delivery time also goes
 * to the platform at once. Losing the focus drops what is due too soon, numbers the badges and
 * schedules the rest, while gaining it clears both device and queue. Meanwhile Tick and
 * NotificationReceived remove entries whose time has come and raise the matching event. Initialize
 * must come first, because sending and cancelling do nothing without _platform.
 */
#include "sdk/services/notifications/device_local_notification_service.h"

#include "engine/scene/application.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/services/notifications/android_notifications_platform.h"

namespace KolbrinSdk {
namespace {

// Serves both as the longest delay in seconds and, having its low 31 bits set, as the mask that
// keeps a new id from being negative.
constexpr int INT_LIMIT = std::numeric_limits<int32_t>::max();

// Infinite for a notification with no delivery time.
double SecondsUntil(const std::shared_ptr<PendingNotification>& pending) {
  const auto& time = pending->Notification->DeliveryTime;
  return time ? *time - Time::UnixSecondsExact() : std::numeric_limits<double>::infinity();
}

}  // namespace

// A Serializer set beforehand is kept. One must exist before OnForegrounding, which uses it
// unchecked and also clears whatever an earlier launch left on the device.
void DeviceLocalNotificationService::Initialize(std::vector<LocalNotificationModel> notifications,
                                                const std::vector<GameNotificationChannel>& channels) {
  _platform = std::make_unique<AndroidNotificationsPlatform>(channels);
  LocalNotifications = std::move(notifications);
  Listen(_platform->NotificationReceived, &DeviceLocalNotificationService::NotificationReceived);
  if (!Serializer)
    Serializer =
        std::make_shared<DefaultSerializer>(Application::Current().Options().DataFolder / DEFAULT_FILENAME);
  OnForegrounding();
}

void DeviceLocalNotificationService::FocusChanged(bool hasFocus) {
  if (!_platform) return;
  if (hasFocus) return OnForegrounding();
  // _inForeground is false before the hand-over, so NotificationReceived ignores deliveries from
  // here on.
  OnBackground();
  HandQueueToDevice();
  // Returning clears everything, so nothing is worth keeping.
  Serializer->Serialize({});
}

void DeviceLocalNotificationService::OnForeground() {
  if (_platform) _platform->OnForeground();
  _inForeground = true;
}

void DeviceLocalNotificationService::OnBackground() {
  if (_platform) _platform->OnBackground();
  _inForeground = false;
}

void DeviceLocalNotificationService::OnForegrounding() {
  if (!_platform) return;
  OnForeground();
  Serializer->Deserialize(*_platform);
  CancelAllNotifications();
}

void DeviceLocalNotificationService::HandQueueToDevice() {
  // An overdue entry has a negative time left and is dropped too. One with no delivery time counts
  // as infinitely far off and stays.
  std::erase_if(PendingNotifications, [](const auto& pending) {
    return !pending->Notification->Scheduled && SecondsUntil(pending) < MINIMUM_NOTIFICATION_TIME;
  });
  const std::vector<GameNotification> numbered = NumberBadges();
  // After NumberBadges has sorted the queue, walking it backwards schedules the latest first.
  // Otherwise this is the reverse of the order of queueing.
  for (auto pending = PendingNotifications.rbegin(); pending != PendingNotifications.rend(); ++pending) {
    IGameNotification& notification = *(*pending)->Notification;
    if (!notification.Scheduled) _platform->ScheduleNotification(notification);
  }
  // The numbers are needed just while the platform schedules. Left in place, they would look like
  // badges set by a caller, and NumberBadges would stop numbering if these objects were queued
  // again.
  for (const GameNotification& notification : numbered) notification->BadgeNumber.reset();
}

// Returns the notifications it numbered, so that the caller can take the numbers off again. Three
// that are due in 300, 10 and 60 seconds get badges 3, 1 and 2, so the badge shown matches how
// many have arrived. A single badge set by a caller turns numbering off for the whole queue.
std::vector<GameNotification> DeviceLocalNotificationService::NumberBadges() {
  const auto hasBadge = [](const auto& pending) { return pending->Notification->BadgeNumber.has_value(); };
  if (!AutoBadging || std::ranges::any_of(PendingNotifications, hasBadge)) return {};
  std::ranges::sort(PendingNotifications, {}, SecondsUntil);
  std::vector<GameNotification> numbered;
  for (const auto& pending : PendingNotifications) {
    if (pending->Notification->Scheduled || !pending->Notification->DeliveryTime) continue;
    numbered.push_back(pending->Notification);
    pending->Notification->BadgeNumber = Count(numbered);
  }
  return numbered;
}

void DeviceLocalNotificationService::Tick() {
  // Works on a copy because listeners may change the queue during the loop. An entry that a
  // listener has already removed fails RemoveFirst and raises no event.
  const PendingNotificationList latestFirst(PendingNotifications.rbegin(), PendingNotifications.rend());
  for (const auto& pending : latestFirst) {
    if (SecondsUntil(pending) < 0 && RemoveFirst(PendingNotifications, pending))
      LocalNotificationExpired.Raise(*pending);
  }
}

void DeviceLocalNotificationService::NotificationReceived(const GameNotification& delivered) {
  // The local pointer keeps the entry alive while listeners run, even if one of them cancels it.
  const auto pending = _inForeground && delivered->Id ? FindQueued(*delivered->Id) : nullptr;
  if (!pending) return;
  LocalNotificationDelivered.Raise(*pending);
  RemoveFirst(PendingNotifications, pending);
}

GameNotification DeviceLocalNotificationService::CreateNotification() {
  return _platform ? _platform->CreateNotification() : nullptr;
}

// Every notification queued with a delivery time ends up with an id: its own, in which case it
// replaces the queued one with that id, or a new one.
std::shared_ptr<PendingNotification> DeviceLocalNotificationService::ScheduleNotification(
    const GameNotification& notification) {
  if (!_platform || !notification) return nullptr;
  if (!notification->DeliveryTime) {
    _platform->ScheduleNotification(*notification);
  } else if (notification->Id) {
    RemoveFirst(PendingNotifications, FindQueued(*notification->Id));
  } else {
    notification->Id = NewId();
  }
  return PendingNotifications.emplace_back(std::make_shared<PendingNotification>(notification));
}

void DeviceLocalNotificationService::SendNotification(const GameNotification& notification, bool reschedule) {
  if (const auto pending = ScheduleNotification(notification)) pending->Reschedule = reschedule;
}

void DeviceLocalNotificationService::SendNotification(const std::string& notificationId, double seconds) {
  const auto entry = std::ranges::find(LocalNotifications, notificationId, &LocalNotificationModel::Id);
  // An unknown id is ignored, and so is a delay above INT_LIMIT seconds.
  if (entry == LocalNotifications.end() || entry->Offset + seconds > INT_LIMIT) return;
  if (entry->LastNotifId != LocalNotificationModel::NOT_SENT) {
    LogHelper::LogSdk(fmt::format("Canceling previous Local notif {}", entry->Id));
    // Cancels in both the platform and the queue, so sending an entry again moves its reminder
    // instead of adding a second one.
    CancelNotification(entry->LastNotifId);
  }
  const double delay = entry->Offset + seconds;
  const GameNotification sent = SendNotification({.Title = Localization::Get(entry->TitleKey()),
                                                  .Body = Localization::Get(entry->DescriptionKey()),
                                                  .DeliveryTime = Time::UnixSecondsExact() + delay,
                                                  .SmallIcon = entry->SmallIcon,
                                                  .LargeIcon = entry->LargeIcon});
  LogHelper::LogSdk(fmt::format("Scheduling Local notif {} in {}s", entry->Id, delay));
  // This is the id that the next send of this entry cancels by.
  if (sent && sent->Id) entry->LastNotifId = *sent->Id;
}

GameNotification DeviceLocalNotificationService::SendNotification(const NotificationRequest& request) {
  const GameNotification notification = CreateNotification();
  if (!notification) return nullptr;
  notification->Title = request.Title;
  notification->Body = request.Body;
  // With no channel given, the group that the platform chose in CreateNotification stands. The
  // badge below works the same way.
  if (!request.ChannelId.empty()) notification->Group = request.ChannelId;
  notification->DeliveryTime = request.DeliveryTime;
  notification->SmallIcon = request.SmallIcon;
  notification->LargeIcon = request.LargeIcon;
  if (request.BadgeNumber) notification->BadgeNumber = request.BadgeNumber;
  SendNotification(notification, request.Reschedule);
  return notification;
}

void DeviceLocalNotificationService::SendAllOfType(std::string_view sendType) {
  for (const LocalNotificationModel& entry : LocalNotifications) {
    if (entry.SendType == sendType || entry.SendType == LocalNotificationConstants::SEND_ON_START_AND_SAVE) {
      // With no extra delay the entry's Offset alone counts: an entry sent on save with Offset
      // 3600 is due an hour after the latest save, since each send replaces the one before. The
      // call changes LastNotifId in place but never the vector's size, so the loop stays valid.
      SendNotification(entry.Id, 0);
    }
  }
}

void DeviceLocalNotificationService::CancelNotification(int id) {
  if (!_platform) return;
  _platform->CancelNotification(id);
  RemoveFirst(PendingNotifications, FindQueued(id));
}

void DeviceLocalNotificationService::CancelAllNotifications() {
  if (!_platform) return;
  _platform->CancelAllScheduledNotifications();
  _platform->DismissAllDisplayedNotifications();
  PendingNotifications.clear();
}

// Touches just what the device displays; a queued notification with this id stays queued.
void DeviceLocalNotificationService::DismissNotification(int id) {
  if (_platform) _platform->DismissNotification(id);
}

void DeviceLocalNotificationService::DismissAllNotifications() {
  if (_platform) _platform->DismissAllDisplayedNotifications();
}

std::shared_ptr<PendingNotification> DeviceLocalNotificationService::FindQueued(int id) const {
  return FirstWhere(PendingNotifications,
                    [id](const auto& pending) { return pending->Notification->Id == id; });
}

// The clock stands still within a frame, so its hash alone would repeat. An id that an entry remembers is
// taken too: that entry will cancel by it.
int DeviceLocalNotificationService::NewId() const {
  // The mask yields 0 to INT_LIMIT, so an id can never equal NOT_SENT, which is -1.
  int id = Text::StableHash(fmt::format("{:.6f}", Time::UnixSecondsExact())) & INT_LIMIT;
  while (FindQueued(id) ||
         std::ranges::count(LocalNotifications, id, &LocalNotificationModel::LastNotifId) > 0) {
    // Wraps to 0 by hand, because adding 1 to INT_LIMIT would overflow a signed int.
    id = id == INT_LIMIT ? 0 : id + 1;
  }
  return id;
}

}  // namespace KolbrinSdk

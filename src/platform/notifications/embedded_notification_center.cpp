/*
 * Keeps the device's notifications in a list in memory and mirrors each change to the database,
 * from which a new instance reloads them. A timer looks for due ones, marks them displayed, stores
 * them and then tells the listeners.
 */
#include "platform/notifications/embedded_notification_center.h"

#include "platform/cloud/cloud_database.h"

namespace Platform {
namespace {

using namespace Engine;

// The row comes from SELECT *, so these positions must match the table's columns and the order of
// values in Store. Unreadable numbers become 0.
DeviceNotification FromRow(const Database::Row& row) {
  return {.Id = Text::ToInt(row[0]).value_or(0),
          .ChannelId = row[1],
          .Record = {row[2], row[3], row[4], row[5], Text::ToDouble(row[6]).value_or(0),
                     Text::ToInt(row[7]).value_or(0)},
          .IsDisplayed = row[8] == "1"};
}

}  // namespace

EmbeddedNotificationCenter::EmbeddedNotificationCenter(std::shared_ptr<CloudDatabase> database)
    : _database(std::move(database)) {
  for (const Database::Row& row : _database->TryRun("SELECT * FROM notifications ORDER BY fire_time")) {
    _notifications.push_back(FromRow(row));
  }
  // A notification can appear about a second after its time, as that is how often the list is
  // checked.
  _work.EveryReal(1, [this] { DeliverDue(); });
}

int EmbeddedNotificationCenter::Schedule(const NotificationRecord& record, const std::string& channelId,
                                         std::optional<int> id) {
  const int chosen = id.value_or(FreeId());
  // For an unknown channel nothing is stored, yet the caller still gets an id.
  if (_channels.contains(channelId)) {
    Store({chosen, channelId, record});
  } else {
    Log::Warning(fmt::format("There is no notification channel '{}'", channelId));
  }
  return chosen;
}

int EmbeddedNotificationCenter::FreeId() const {
  // Displayed notifications keep their ids taken: with 1, 2 and 4 in the list, this gives 3.
  int id = 1;
  while (std::ranges::count(_notifications, id, &DeviceNotification::Id) > 0) ++id;
  return id;
}

void EmbeddedNotificationCenter::Store(const DeviceNotification& notification) {
  // Removing the old entry first keeps one notification per id, as rescheduling an id replaces it.
  std::erase_if(_notifications,
                [&](const DeviceNotification& stored) { return stored.Id == notification.Id; });
  _notifications.push_back(notification);
  const NotificationRecord& record = notification.Record;
  _database->TryRun(
      "REPLACE INTO notifications VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {notification.Id, notification.ChannelId, record.Title, record.Text, record.SmallIcon, record.LargeIcon,
       fmt::format("{}", record.FireTime), record.Number, int64_t{notification.IsDisplayed}});
}

void EmbeddedNotificationCenter::Remove(bool displayed, std::optional<int> id) {
  std::erase_if(_notifications, [&](const DeviceNotification& stored) {
    // Without an id, all notifications in the given displayed state go.
    if (stored.IsDisplayed != displayed || (id && stored.Id != *id)) return false;
    _database->TryRun("DELETE FROM notifications WHERE id = ?", {stored.Id});
    return true;
  });
}

void EmbeddedNotificationCenter::DeliverDue() {
  const auto isDue = [](const DeviceNotification& stored) {
    return !stored.IsDisplayed && stored.Record.FireTime <= Time::UnixSecondsExact();
  };
  // Looked up anew each time, because a listener may change the schedule.
  while (std::ranges::any_of(_notifications, isDue)) {
    // A copy, because Store erases the listed entry and listeners may change the list. Marking it
    // before the event is raised keeps the loop from finding it again.
    DeviceNotification due = FirstWhere(_notifications, isDue);
    due.IsDisplayed = true;
    Store(due);
    OnDelivered.Raise(due);
  }
}

}  // namespace Platform

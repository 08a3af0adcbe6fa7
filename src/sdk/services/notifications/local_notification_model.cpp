/*
 * Ties the notification models to their table fields and checks the table's content, so that each
 * entry has its two texts.
 */
#include "sdk/services/notifications/local_notification_model.h"

#include "sdk/backend/title/title_tables.h"

namespace KolbrinSdk {
namespace {

// The keys come from the Id: "daily" needs LocalNotification_Title_daily and
// LocalNotification_Description_daily, so renaming an entry means renaming both texts.
void CheckNotificationsTable(Problems& problems) {
  constexpr const char* KEY = "local_notifications";
  for (const auto& notification : TitleTables::Read<LocalNotificationsModel>(problems, KEY).Notifications) {
    const std::string place = fmt::format("{}: {}", TitleTables::PathOf(KEY), notification.Id);
    problems.RequireName(place, "text", notification.TitleKey());
    problems.RequireName(place, "text", notification.DescriptionKey());
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckNotificationsTable);

// LastNotifId is left out because it is state of the running game; an entry read from the table
// starts as NOT_SENT.
void LocalNotificationModel::Describe(Fields<LocalNotificationModel>& fields) {
  fields.Required("Id", &LocalNotificationModel::Id)
      .Optional("SendType", &LocalNotificationModel::SendType)
      .Optional("Offset", &LocalNotificationModel::Offset)
      .Optional("SmallIcon", &LocalNotificationModel::SmallIcon)
      .RefersTo("sprite")
      .Optional("LargeIcon", &LocalNotificationModel::LargeIcon)
      .RefersTo("sprite");
}

void LocalNotificationsModel::Describe(Fields<LocalNotificationsModel>& fields) {
  fields.Required("Notifications", &LocalNotificationsModel::Notifications)
      .Optional("CancelAllOnStart", &LocalNotificationsModel::CancelAllOnStart);
}

}  // namespace KolbrinSdk

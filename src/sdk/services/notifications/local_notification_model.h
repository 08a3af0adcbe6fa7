#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

struct LocalNotificationConstants {
  static constexpr const char* SEND_ON_START = "start";
  static constexpr const char* SEND_ON_SAVE = "save";
  static constexpr const char* SEND_ON_START_AND_SAVE = "start_and_save";
};

// A notification that the game can send by its id.
struct LocalNotificationModel {
  static constexpr int NOT_SENT = -1;

  static void Describe(Fields<LocalNotificationModel>& fields);

  std::string TitleKey() const { return "LocalNotification_Title_" + Id; }
  std::string DescriptionKey() const { return "LocalNotification_Description_" + Id; }

  std::string Id;
  // With a value that is none of LocalNotificationConstants, it is sent only when code asks.
  std::string SendType;
  // Seconds added to every delay.
  double Offset = 0;
  std::string SmallIcon;
  std::string LargeIcon;
  // The platform id under which it was last queued in this launch.
  int LastNotifId = NOT_SENT;
};

// The table "local_notifications".
struct LocalNotificationsModel {
  static void Describe(Fields<LocalNotificationsModel>& fields);

  std::vector<LocalNotificationModel> Notifications;
  bool CancelAllOnStart = true;
};

}  // namespace KolbrinSdk

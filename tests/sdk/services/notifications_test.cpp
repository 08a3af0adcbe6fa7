/*
 * Follows local notifications from the manager's queue to the simulated device and back, and
 * covers the file format and the start of push messages. While the game has focus, notifications
 * wait in the queue; losing focus hands them to the device, and regaining it takes them back. Some
 * tests go through LocalNotificationsManager, others drive the device service or the serializer
 * directly.
 */
#include "platform/storage/durable_file.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/services/notifications/android_notifications_platform.h"
#include "sdk/services/notifications/device_local_notification_service.h"
#include "sdk/services/notifications/local_notifications_manager.h"
#include "sdk/services/notifications/push_notifications_manager.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class NotificationsTest : public BackendTest {
 protected:
  NotificationsTest() {
    // Loading the manager queues A and B, and a save queues B and C. D has no send type and goes
    // out only when a test asks for it. The table must be set before Boot, which writes the tables
    // out and loads them.
    SetTable("local_notifications", R"({"Notifications": [
      {"Id": "A", "SendType": "start", "Offset": 100}, {"Id": "B", "SendType": "start_and_save", "Offset": 200},
      {"Id": "C", "SendType": "save", "Offset": 300}, {"Id": "D"}]})");
    Boot();
    LoadTexts();
  }

  void LoadTexts() { Localization::LoadCSV("Key,English\nLocalNotification_Title_A,Hello\n"); }

  Platform::NotificationCenter& Device() { return Services::Get<Platform::NotificationCenter>(); }
  std::filesystem::path File() { return DataFolder() / "notifications.bin"; }

  // In how many seconds each notification on the device is due.
  std::vector<int> Due() {
    std::vector<int> seconds;
    // Notifications already displayed are listed too, so an empty result means that the device
    // holds none at all.
    for (const auto& held : Device().Notifications())
      seconds.push_back(RoundToInt(held.Record.FireTime - Time::UnixSecondsExact()));
    return seconds;
  }
};

TEST_F(NotificationsTest, TheQueueGoesToTheDeviceOnlyWhileTheGameIsAway) {
  const auto manager = Load<LocalNotificationsManager>();
  manager->SendNotification("D", 10);
  manager->SendNotification("D", 20);
  manager->SendNotification("Unknown", 30);
  manager->SendNotification("A", 2147483647.0);
  EXPECT_THAT(Due(), IsEmpty());

  App().SetFocused(false);
  // The second request for D replaced the first, the unknown name was ignored, and the huge delay
  // left A at its 100 s.
  EXPECT_THAT(Due(), UnorderedElementsAre(20, 100, 200));
  // One zero byte and a four-byte count of zero: the file lists no notifications.
  EXPECT_EQ(Platform::ReadWholeFile(File()), std::string(5, '\0'));
  App().SetFocused(true);
  EXPECT_THAT(Due(), IsEmpty());

  IdleUserManager::OnIdleUserSaved.Raise();
  manager->SendNotification("D", 1);
  App().SetFocused(false);
  // Regaining focus emptied the queue as well, so A is gone and the save has queued B and C. D,
  // due in one second, is not handed over.
  EXPECT_THAT(Due(), UnorderedElementsAre(200, 300));
}

TEST_F(NotificationsTest, TheDeviceKeepsItsScheduleUntilTheNextStartClearsIt) {
  Load<LocalNotificationsManager>();
  App().SetFocused(false);
  // After 150 s A, due at 100, is overdue and B, due at 200, is still to come. The notifications
  // manager is not loaded yet, so nothing clears them.
  Restart(150);
  RunFor(1.5);
  ASSERT_EQ(Device().Notifications().size(), 2u);
  EXPECT_EQ(std::ranges::count(Device().Notifications(), true, &Platform::DeviceNotification::IsDisplayed),
            1);
  EXPECT_EQ(Device().Notifications().front().ChannelId, "game_channel0");
  EXPECT_EQ(Device().Notifications().back().Record.Title, "Hello");

  LoadTexts();
  Load<LocalNotificationsManager>();
  // Loading the manager has cleared the device. Focus is not lost before this quit, and a quit
  // alone schedules nothing.
  Restart();
  EXPECT_THAT(Due(), IsEmpty());
}

TEST_F(NotificationsTest, WithoutATableOrBeforeLoadingNothingIsSent) {
  // The fixture has already booted, so this works by replacing the live title data.
  SetTable("local_notifications", "null");
  const auto manager = Make<LocalNotificationsManager>();
  manager->SendNotification("A", 10);
  EXPECT_THROW(manager->CancelNotification(1), std::logic_error);
  Load(manager);
  manager->CancelNotification(1);
  EXPECT_EQ(manager->SendNotification({"Title", "Body", Time::UnixSecondsExact() + 60}), nullptr);
  App().SetFocused(false);
  App().SetFocused(true);
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(NotificationsTest, BadgesCountInOrderOfDeliveryAndStaleOnesExpire) {
  DeviceLocalNotificationService service;
  service.Initialize({}, {{"channel", "Name", "Description"}});
  std::vector<std::string> expired;
  service.Listen(service.LocalNotificationExpired,
                 [&](const PendingNotification& pending) { expired.push_back(pending.Notification->Title); });
  // Without numbers of their own, the notifications are numbered by the service. The one due in 20
  // s gets 1 and the one due in 50 s gets 2, although 50 was sent first.
  for (const int delay : {50, -1, 20}) {
    service.SendNotification({std::to_string(delay), "", Time::UnixSecondsExact() + delay})
        ->BadgeNumber.reset();
  }
  service.Tick();
  EXPECT_EQ(expired, std::vector<std::string>{"-1"});

  service.FocusChanged(false);
  ASSERT_EQ(Device().Notifications().size(), 2u);
  for (const auto& held : Device().Notifications())
    EXPECT_EQ(held.Record.Number, held.Record.Title == "20" ? 1 : 2);
}

TEST_F(NotificationsTest, TheFileRoundTripsAndADamagedOneReadsAsEmpty) {
  AndroidNotificationsPlatform platform({{"channel", "Name", "Description"}});
  const GameNotification written = platform.CreateNotification();
  written->Id = 7;
  written->Body = std::string(300, 'x');
  written->BadgeNumber.reset();
  written->DeliveryTime = 1'800'000'000.5;
  DefaultSerializer serializer(File());
  serializer.Serialize({std::make_shared<PendingNotification>(written)});

  const std::string bytes = *Platform::ReadWholeFile(File());
  // A zero byte, the count 1 in four bytes, a byte 1 before the Id, the Id 7 in four bytes, a zero
  // for the empty title, then the body length 300 in two bytes: 0xAC holds 44 and 2 stands for 2 *
  // 128. The explicit 13 is needed because the text contains zero bytes.
  EXPECT_EQ(bytes.substr(0, 13), std::string("\0\1\0\0\0\1\7\0\0\0\0\xAC\2", 13));
  const auto read = serializer.Deserialize(platform);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(
      std::tie(read[0]->Id, read[0]->Body, read[0]->Group, read[0]->BadgeNumber, read[0]->DeliveryTime),
      std::tie(written->Id, written->Body, written->Group, written->BadgeNumber, written->DeliveryTime));

  // The 20-byte piece ends seven characters into the body, and the next lacks just its last byte.
  // Neither may yield a partial list.
  for (const std::string& damaged :
       {std::string(), bytes.substr(0, 20), bytes.substr(0, bytes.size() - 1), std::string(64, '\xFF')}) {
    Platform::WriteFileDurably(File(), damaged);
    EXPECT_THAT(serializer.Deserialize(platform), IsEmpty());
  }
}

TEST_F(NotificationsTest, PushStartsOnlyABoundServiceAndNeverHoldsUpLoading) {
  EXPECT_TRUE(Load<PushNotificationsManager>()->IsLoaded);

  // Init reports nothing back, so a manager that waited for an answer would run into the time
  // limit of Load.
  struct CountingService final : IPushNotificationsService {
    void Init() override { ++Inits; }
    int Inits = 0;
  };
  const auto service = std::make_shared<CountingService>();
  Services::Bind<IPushNotificationsService>(service);
  EXPECT_TRUE(Load<PushNotificationsManager>()->IsLoaded);
  EXPECT_EQ(service->Inits, 1);
}

}  // namespace
}  // namespace KolbrinSdk

/*
 * Runs the whole game through play scripts and checks what its backend saves, restores, downloads
 * and shows. A test reaches the game with the shared arrival script and has to play it again after
 * a quit or a relaunch before it looks at the managers. Whatever must steer the loading, such as a
 * remote version or a content server, is written before the script that loads past it. The Marker
 * counter stands for the player's progress: its value tells which copy of the record a launch has
 * taken.
 */
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "platform/cloud/cloud_database.h"
#include "platform/window/device.h"
#include "sdk/backend/backend_configuration.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/rate_us/rate_us_manager.h"
#include "sdk/backend/sdk_configuration.h"
#include "sdk/backend/title/title_manager.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/web_server.h"

namespace Zund {
namespace {

using namespace Platform;

constexpr const char* MAIN = GameModeConstants::MAIN_GAME;

class ShippedBackendTest : public GameTest {
 protected:
  void ReachTheGame() { Play("include common/arrive.play"); }

  static void ExpectStorePageOpened() {
    // The match is for exactly one link, so a store page opened twice, or by an earlier button of
    // the same test, fails here as well.
    EXPECT_THAT(static_cast<DetachedDevice&>(Device::Current()).OpenedLinks,
                testing::ElementsAre(TitleManager::Instance->GetFromTitleData("android_url")));
  }
};

// Fails when any loading step writes player data before the cloud step, as its stamp would win.
TEST_F(ShippedBackendTest, TheCloudRestoresThePlayerAfterTheLocalFilesAreDeleted) {
  ReachTheGame();
  PlayerManager::Instance->SetCounter("Marker", 7, MAIN);
  // The game has to quit before the files are removed, as quitting writes player.json again. The
  // cloud database stays in the folder and is then the only source for the marker.
  Game.Quit();
  for (const char* file : {"player.json", "lastSaves.json", "preferences.json"})
    std::filesystem::remove(Game.Options.DataFolder / file);
  Game.Away(60);
  ReachTheGame();
  Play("expect state Counters/Marker 7");
}

TEST_F(ShippedBackendTest, ASaveDuringAChangeOfModeDoesNotMixTheRecords) {
  WriteContent("tables/events.json", R"({"Events": [{"Name": "Fair", "Prerequisites":
      [{"$type": "TimePrereq", "Comparison": "gt", "Date": "2999-01-01"}]}]})");
  ReachTheGame();
  GameModeManager::ChangeToLimitedTimeEvent();
  // Saving straight after the change is the moment when data of the main game could still be
  // written under the event's name. A runners entry in the event's record would be the sign of
  // that.
  PlayerManager::Instance->SaveLocalFile();
  const auto record = PlayerManager::Instance->GetPlayerInfoModel(GameModeConstants::LIMITED_TIME_EVENT);
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->Data.contains("runners"));
}

TEST_F(ShippedBackendTest, ACatalogueItemGivesItsOwnIcon) {
  ReachTheGame();
  // The key points to a picture that does not share the item's name, so the match below proves
  // that the icon is found through SpriteKey.
  ItemsManager::Instance->GetItem("scouting_door_key")->SpriteKey = "UI/button_blue";
  std::shared_ptr<Sprite> icon;
  ItemsManager::Instance->GetItemSprite(LaunchOwner(), "scouting_door_key",
                                        [&](auto sprite) { icon = sprite; });
  // The icon may arrive some frames after the request, and the pointer stays null until then.
  Play("wait 1");
  EXPECT_EQ(icon, Assets::Get<Sprite>("UI/button_blue"));
}

TEST_F(ShippedBackendTest, NewerTablesAndTextsAreDownloadedAndApplied) {
  // Loading is halted as soon as the configuration exists, which leaves time to raise the timeout
  // and set up the server before the script below lets it go on.
  RunUntil([] { return Services::Find<SdkConfiguration>() != nullptr; });
  // Simulated time runs far ahead of a real download.
  Services::Get<SdkConfiguration>().BackendConfiguration->CloudBackendConfiguration.StorageTimeout =
      1'000'000'000;
  // The shipped tables are packed whole and only two entries are changed, so the game can finish
  // loading on the downloaded set.
  Value::Object tables = TitleTables::Pack(TitleTables::FOLDER);
  tables["title_data_version"] = 999;
  tables["android_url"] = "https://store.example/new";
  Tools::WebServer server;
  server.Serve("/android_title_data_999.json", Value(tables).ToJson());
  server.Serve("/Localization.csv", "Key,English\nRateUs_Title,Fresh title\n");
  WriteContent("config/content_server.json",
               fmt::format(R"({{"Host": "{}", "UsePlainHttp": true}})", server.Host()));
  const std::string versionKey =
      "android_title_data_" + Text::Replace(Application::Current().Options().Version, ".", "_");
  // The value 999 selects the served file android_title_data_999.json, so the row, the file name
  // and the version inside the table have to agree.
  Services::Get<CloudDatabase>().Run("INSERT INTO remote_config VALUES (?, '999')", {versionKey});

  // The downloaded texts stand in for all the built-in ones.
  Play("excuse Missing text\nuntil scene Idle 100000");
  EXPECT_EQ(TitleManager::Instance->GetFromTitleData("android_url"), "https://store.example/new");
  EXPECT_EQ(Localization::Get("RateUs_Title"), "Fresh title");
}

TEST_F(ShippedBackendTest, AForcedUpdateStopsLoadingAndLeadsToTheStore) {
  // The row goes straight into the database of the data folder before any script runs, so the
  // loading finds it from the start.
  CloudDatabase(Game.Options.DataFolder)
      .Run("INSERT INTO remote_config VALUES ('min_android_version', '999.0')");
  // The text is checked only after the wait and the back key, so the window has to outlast both.
  // The active scene must then still be Startup, even after the tap on the store button.
  Play(R"(until visible ForceUpdate/Window
          wait 20
          back
          expect text ForceUpdate/Window/Ribbon Update needed
          tap ForceUpdate/Window/Body/Store)");
  EXPECT_EQ(Scenes::ActiveName(), "Startup");
  ExpectStorePageOpened();
}

TEST_F(ShippedBackendTest, OnlyAFinalAnswerToTheRatingPromptIsRemembered) {
  ReachTheGame();
  const auto answer = [&](std::string_view button) {
    RateUsManager::Instance->ShowRateUsPanel();
    Play(fmt::format(
        "until visible RateUsDialog/Window\ntap RateUsDialog/Window/Body/{}\n until gone RateUsDialog",
        button));
    // The default of -1 stands for no stored answer. Later has to leave it so, and the player can
    // then be asked again.
    return PlayerManager::Instance->GetCounter("RateUs", MAIN, -1);
  };
  EXPECT_TRUE(RateUsManager::Instance->RateUsModel());
  EXPECT_EQ(answer("Later"), -1);
  EXPECT_TRUE(RateUsManager::Instance->NeedToRate());
  // The panel is called up directly, so it still opens for Rate after Never has been stored, and
  // the newer answer replaces the older one.
  EXPECT_EQ(answer("Never"), RateUsConstants::DONT_ASK_AGAIN);
  EXPECT_EQ(answer("Rate"), RateUsConstants::RATED);
  ExpectStorePageOpened();

  // The relaunch drops what was only in memory, so the last two checks show that the answer was
  // saved.
  Play("relaunch");
  ReachTheGame();
  EXPECT_FALSE(RateUsManager::Instance->NeedToRate());
  EXPECT_FALSE(RateUsManager::Instance->RateUsModel());
}

TEST_F(ShippedBackendTest, TheDriverStartsOneLaunchFromAProgressFile) {
  ReachTheGame();
  const std::string file = Game.Options.DataFolder / "snapshot.json";
  PlayerManager::Instance->SetCounter("Marker", 1, MAIN);
  Play("state " + file);
  // The marker moves on to 2 after the snapshot, so the file and the game's own progress differ.
  // Reading 1 after the relaunch means that the file won.
  PlayerManager::Instance->SetCounter("Marker", 2, MAIN);
  Play("progress " + file + "\n relaunch 60");
  ReachTheGame();
  Play("expect state Counters/Marker 1");
}

}  // namespace
}  // namespace Zund

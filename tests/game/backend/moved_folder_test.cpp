#include "platform/cloud/cloud_database.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/durable_file.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

using namespace Platform;
namespace fs = std::filesystem;

constexpr const char* MAIN = GameModeConstants::MAIN_GAME;

// The game on its own data folder, as the shipped game opens it.
class MovedFolderTest : public GameTest {
 protected:
  MovedFolderTest() : _folder(std::in_place, Game.Options.DataFolder) {}
  ~MovedFolderTest() override { fs::remove_all(Moved()); }

  fs::path Folder() const { return Game.Options.DataFolder; }
  fs::path Moved() const { return Folder().string() + ".moved"; }

  void ReachTheGameWithMarker(int marker) {
    Play("include common/arrive.play");
    PlayerManager::Instance->SetCounter("Marker", marker, MAIN);
  }
  // The player's document in the cloud database of a folder, read with no game running on it.
  static std::string CloudMarker(const fs::path& folder) {
    const auto rows = CloudDatabase(folder).Run("SELECT json FROM documents WHERE collection = 'users'");
    return rows.empty() ? ""
                        : Value::Parse(rows[0][0])["PlayerInfoModels"][MAIN]["Counters"]["Marker"].ToText();
  }
  void QuitAndRelaunch() {
    Game.Quit();
    _folder.reset();
    _folder.emplace(Folder());
    Game.Away(60);
    Play("include common/arrive.play");
  }

  std::optional<DataFolder> _folder;
};

TEST_F(MovedFolderTest, AFolderRemovedWhileTheGamePlaysIsMadeAgainWithAllThatWasSaved) {
  ReachTheGameWithMarker(7);
  PlayerManager::Instance->SavePlayerData();
  fs::remove_all(Folder());

  PlayerManager::Instance->SetCounter("Marker", 8, MAIN);
  PlayerManager::Instance->SavePlayerData();
  EXPECT_TRUE(fs::exists(Folder() / "player.json"));
  EXPECT_THAT(Game.Logged.Warnings, testing::Contains(testing::HasSubstr("it was made again")));
  QuitAndRelaunch();
  Play("expect state Counters/Marker 8");
  // The cloud copy went along with the folder, so it still restores the player.
  for (const char* file : {"player.json", "lastSaves.json"}) fs::remove(Folder() / file);
  QuitAndRelaunch();
  Play("expect state Counters/Marker 8");
}

// A player restores a backup while the game runs: the game must neither save over it nor upload over it.
TEST_F(MovedFolderTest, AFolderPutInPlaceOfTheGamesOwnIsLeftAsItWas) {
  ReachTheGameWithMarker(7);
  PlayerManager::Instance->SavePlayerData();
  fs::rename(Folder(), Moved());
  fs::create_directory(Folder());
  for (const char* file : {"player.json", "lastSaves.json", "preferences.json"})
    fs::copy_file(Moved() / file, Folder() / file);
  const std::string restored = *ReadWholeFile(Folder() / "player.json");

  PlayerManager::Instance->SetCounter("Marker", 8, MAIN);
  PlayerManager::Instance->SavePlayerData();
  // Only the folder's fault is shown, as it is why the progress is not saved either.
  Play(
      fmt::format("expect text SaveFailureNotice/Message Another folder has taken the place of {}, so Zund "
                  "saves nothing more there. This game is kept until you quit.",
                  Folder().string()));
  Game.Quit();
  ExpectError("Cannot save the game in");
  ExpectError("another folder now stands where the game's data folder was");
  EXPECT_EQ(ReadWholeFile(Folder() / "player.json"), restored);
  EXPECT_FALSE(fs::exists(Folder() / "cloud.db"));
  // The game kept to the folder that it opened, and nothing was lost there either.
  EXPECT_EQ(CloudMarker(Moved()), "7");

  _folder.reset();
  QuitAndRelaunch();
  Play("expect state Counters/Marker 7");
}

}  // namespace
}  // namespace Zund

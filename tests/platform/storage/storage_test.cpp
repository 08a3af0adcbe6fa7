/*
 * Checks that what the game stores survives full disks, interrupted writes, damaged files and a
 * data folder that vanishes or is replaced. Save files and preferences are written through the
 * real file system, where links to /dev/full, named pipes and hard links bring about the failures.
 * The later tests hold a DataFolder, whose lock keeps other copies of the game out and whose state
 * decides whether WriteFileDurably may write beneath it. ExpectError names the message that a
 * failure must have logged.
 */
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/base/log_sinks.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_file.h"
#include "platform/storage/write_failures.h"
#include "tests/support/engine_test.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

class StorageTest : public Engine::EngineTest {
 protected:
  // Writes the whole file anew through an object of its own, so nothing carries over in memory
  // from one save to the next.
  static void SaveGold(int gold) {
    SaveFile file("chest");
    file.Save("Gold", gold);
    file.Synchronise();
  }
  static int LoadGold() {
    // The fallback of -1 means that a file was opened but held no gold, which differs from the 0
    // left when the callback is not run.
    int gold = 0;
    SaveFile::Open("chest", [&](const SaveFile& file) { gold = file.Load("Gold", -1); });
    return gold;
  }
};

TEST_F(StorageTest, AFullDiskLeavesThePreviousSave) {
  SaveGold(1);
  // A save first goes to this temporary name. Writes to /dev/full fail as on a full disk, so the
  // save breaks before it touches the real file.
  fs::create_symlink("/dev/full", DataPath("chest.json.tmp"));
  EXPECT_THROW(SaveGold(2), StorageError);
  EXPECT_EQ(LoadGold(), 1);
  // The test does not remove the link itself; this save succeeds only if the storage code clears
  // the temporary name.
  SaveGold(3);
  EXPECT_EQ(LoadGold(), 3);
}

TEST_F(StorageTest, ASaveInterruptedAtAnyByteLeavesThePreviousOne) {
  SaveGold(22222);
  // The bytes of a complete newer save. Each round leaves a longer beginning of them in the
  // temporary file, from nothing up to the whole, as a kill at that moment would.
  const std::string next = *ReadWholeFile(DataPath("chest.json"));
  for (size_t written = 0; written <= next.size(); ++written) {
    SaveGold(1);
    // Having a second name shows that the old file is replaced, never written into.
    fs::create_hard_link(DataPath("chest.json"), DataPath("old"));
    std::ofstream(DataPath("chest.json.tmp")) << next.substr(0, written);
    // Even a complete temporary file is ignored, since it was never renamed into place.
    ASSERT_EQ(LoadGold(), 1);
    SaveGold(3);
    ASSERT_EQ(LoadGold(), 3);
    ASSERT_EQ(Engine::Value::Parse(*ReadWholeFile(DataPath("old")))["Gold"].AsInt(), 1);
    // The next round could not create the link while this name is taken.
    fs::remove(DataPath("old"));
  }
}

TEST_F(StorageTest, EveryUnreadableFileIsKeptAside) {
  // Cut short, empty, no object at the top, and a value of the wrong type. Nothing is removed
  // between the rounds, so the number in the kept name rises and no earlier file is overwritten.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"Gold": 1)", "chest.json.unreadable"},
      {"", "chest.json.unreadable2"},
      {"[1]", "chest.json.unreadable3"},
      {R"({"Gold": "much"})", "chest.json.unreadable4"}};
  for (const auto& [content, keptAs] : cases) {
    WriteFileDurably(DataPath("chest.json"), content);
    EXPECT_EQ(LoadGold(), -1);
    ExpectError(keptAs);
    EXPECT_EQ(ReadWholeFile(DataPath(keptAs)), content);
  }
}

// Opening a named pipe would wait for a writer, and a folder cannot be replaced by a rename.
TEST_F(StorageTest, AnEntryThatIsNoFileIsUnreadableAtOnceAndKeptAside) {
  const fs::path path = DataPath("chest.json");
  // The names are part of the expected message below, so they must match its wording. Reading the
  // device would never end, as /dev/zero has no last byte.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a folder", [&] { fs::create_directories(path / "inside"); }},
      {"a device", [&] { fs::create_symlink("/dev/zero", path); }},
  };
  for (const auto& [kind, make] : cases) {
    make();
    EXPECT_THAT(
        [&] { ReadWholeFile(path); },
        testing::ThrowsMessage<StorageError>(testing::HasSubstr(fmt::format("'{}': it is", path.string()))));
    EXPECT_EQ(LoadGold(), -1) << kind;
    // The text stops before the closing quote because later rounds add a number to the name.
    ExpectError(fmt::format("it is {}); it is kept as '{}.unreadable", kind, path.string()));
    SaveGold(4);
    EXPECT_EQ(LoadGold(), 4) << kind;
    // Removes the new save, so that the next entry finds the name free. After the last round
    // nothing is left there, which the check below the loop accepts.
    fs::remove(path);
  }
  EXPECT_NO_THROW(RequireRegularOrAbsent(path));
}

TEST_F(StorageTest, PreferencesSurviveAKill) {
  Preferences::SetInt("Music", 0);
  Preferences::SetFloat("Camera", 0.1f);
  Preferences::SetText("Language", "English");
  Preferences::SetText("Gone", "soon");
  Preferences::Delete("Gone");
  // Nothing asks for the preferences to be written before this, so each change must already have
  // reached the disk.
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("Music", 1), 0);
  // The comparison is exact: the float must survive being written as text and read again.
  EXPECT_EQ(Preferences::GetFloat("Camera"), 0.1f);
  EXPECT_EQ(Preferences::GetText("Language"), "English");
  // A text asked for as a number gives the fallback.
  EXPECT_EQ(Preferences::GetInt("Language", 7), 7);
  EXPECT_FALSE(Preferences::Has("Gone"));

  Preferences::DeleteAll();
  Relaunch();
  EXPECT_FALSE(Preferences::Has("Music"));
}

TEST_F(StorageTest, APreferenceThatIsNoFiniteNumberIsDroppedAndNeverWritten) {
  // 1e39 is a finite double but lies beyond the largest float, about 3.4e38.
  WriteFileDurably(
      DataPath("preferences.json"),
      R"({"Far": 1e39, "Nan": "NaN", "Endless": "-Infinity", "Music": 0, "Language": "English"})");
  Relaunch();
  for (const char* key : {"Far", "Nan", "Endless"}) {
    EXPECT_EQ(Preferences::GetFloat(key, 2), 2) << key;
    ExpectError(fmt::format("preferences.json' is dropped: {}: expected a finite number", key));
    EXPECT_FALSE(Preferences::Has(key));
  }
  // A preference of another type also gives the fallback but is kept, unlike the three dropped
  // above.
  EXPECT_EQ(Preferences::GetInt("Language", 7), 7);
  EXPECT_TRUE(Preferences::Has("Language"));

  Preferences::SetFloat("Camera", 1.5f);
  // The refused value leaves the 1.5 in place, and Zoom, which had no earlier value, does not
  // appear in the file at all.
  Preferences::SetFloat("Camera", std::nanf(""));
  ExpectError("'Camera' is left as it was");
  Preferences::SetFloat("Zoom", -HUGE_VALF);
  ExpectError("'Zoom' is left as it was");
  EXPECT_EQ(Engine::Value::Parse(*ReadWholeFile(DataPath("preferences.json"))),
            Engine::Value::Parse(R"({"Music": 0, "Language": "English", "Camera": 1.5})"));
}

TEST_F(StorageTest, ANumberThatIsNotFiniteIsLoggedAndSavedAsNull) {
  SaveFile file("chest");
  // JSON has no way to write NaN. The message gives the path to the value, here through the map to
  // its key.
  file.Save("Stores", Engine::TextMap<double>{{"wood", 2}, {"stone", std::nan("")}});
  ExpectError("chest.json': Stores.stone is no finite number, and is written as null");
  file.Synchronise();
  EXPECT_EQ(Engine::Value::Parse(*ReadWholeFile(DataPath("chest.json"))),
            Engine::Value::Parse(R"({"Stores": {"wood": 2.0, "stone": null}})"));
}

TEST_F(StorageTest, ADataFolderServesOneGameAtATime) {
  using namespace std::chrono_literals;
  const fs::path path = DataPath("new/folder");
  {
    const Platform::DataFolder first(path);
    const auto start = std::chrono::steady_clock::now();
    // Both folders belong to one process, so the lock must also clash between two openings in the
    // same process, which POSIX record locks do not.
    EXPECT_THAT([&] { Platform::DataFolder second(path, 300ms); },
                testing::ThrowsMessage<StorageError>(testing::HasSubstr("already running")));
    // The refusal may come only after the full wait, in case the other copy is just ending.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  }
  EXPECT_NO_THROW(Platform::DataFolder again(path));
}

// A copy that was just killed still holds the lock while the system tears it down.
TEST_F(StorageTest, ADataFolderWaitsForALockThatIsLetGoSoon) {
  using namespace std::chrono_literals;
  const fs::path path = DataPath("folder");
  auto first = std::make_unique<Platform::DataFolder>(path);
  std::thread killed([&] {
    std::this_thread::sleep_for(200ms);
    first.reset();
  });
  // No wait is given, so the default one must outlast the 200 ms for which the lock is still held.
  EXPECT_NO_THROW(Platform::DataFolder second(path));
  killed.join();
}

TEST_F(StorageTest, ADataFolderThatCannotBeWrittenIsRefusedAndNamed) {
  const fs::path path = DataPath("full");
  fs::create_directories(path);
  // The folder proves itself by writing a file of this name; the link makes that write fail for
  // want of space.
  fs::create_symlink("/dev/full", path / "write_check");
  EXPECT_THAT([&] { Platform::DataFolder folder(path); },
              testing::ThrowsMessage<StorageError>(testing::AllOf(testing::HasSubstr("cannot save in"),
                                                                  testing::HasSubstr(path.string()),
                                                                  testing::HasSubstr("No space left"))));
  EXPECT_NO_THROW(Platform::DataFolder folder(path));
  // Looks at the link itself and not at what it points to, so a link left behind would be noticed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(path / "write_check")));
}

// A player may remove the data folder, or restore a backup in its place, while the game runs.
TEST_F(StorageTest, AFolderRemovedUnderTheGameIsMadeAgainAndLockedAndTheLogFollows) {
  const fs::path path = DataPath("game");
  Platform::DataFolder folder(path);
  Engine::FileLog log(path / "zund.log");
  // The open log file was deleted with the folder, and lines written to it would be lost until it
  // is opened anew.
  folder.WhenMadeAgain = [&] { log.Reopen(); };
  fs::remove_all(path);

  // The write itself finds the folder missing and makes it again before it goes on.
  WriteFileDurably(path / "player.json", "{}");
  EXPECT_EQ(ReadWholeFile(path / "player.json"), "{}");
  EXPECT_EQ(folder.Remakes(), 1);
  EXPECT_THAT(*ReadWholeFile(path / "zund.log"), testing::HasSubstr("it was made again"));
  // The new folder must be locked again too. The empty wait makes the refusal come at once.
  EXPECT_THAT([&] { Platform::DataFolder second(path, {}); },
              testing::ThrowsMessage<StorageError>(testing::HasSubstr("already running")));
  WriteFileDurably(path / "player.json", "{}");
  // The folder is in place now, so a further write does not count as another remake.
  EXPECT_EQ(folder.Remakes(), 1);
}

TEST_F(StorageTest, NothingIsWrittenIntoAFolderThatReplacedTheGamesOwn) {
  const fs::path path = DataPath("game");
  // Outlives the replacing step, so that the other copy still holds its lock during the checks.
  std::optional<Platform::DataFolder> other;
  const std::vector<std::pair<std::string, std::function<void()>>> replacements = {
      {"restored", [&] { fs::create_directory(path); }},
      {"made by another copy", [&] { other.emplace(path); }},
      {"a file", [&] { std::ofstream(path) << "x"; }},
  };
  for (const auto& [name, replace] : replacements) {
    SCOPED_TRACE(name);
    {
      Platform::DataFolder folder(path);
      WriteFileDurably(path / "player.json", "mine");
      // The game's own folder still exists under another name, so this is no removal, and the path
      // must not be taken over.
      fs::rename(path, DataPath("moved"));
      replace();
      // The second attempt shows that a refusal does not make the new folder count as the game's
      // own.
      for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { WriteFileDurably(path / "player.json", "mine again"); },
                    testing::ThrowsMessage<StorageError>(testing::HasSubstr("another folder now stands")));
      }
      EXPECT_THROW(MoveAside(path / "player.json"), StorageError);
      EXPECT_TRUE(folder.IsReplaced());
      EXPECT_EQ(ReadWholeFile(DataPath("moved/player.json")), "mine");
      // True for the restored folder alone: in the second case the other copy holds the lock, and
      // in the third a file stands there.
      if (fs::is_directory(path) && !other) {
        EXPECT_FALSE(fs::exists(path / "player.json"));
        // The game keeps to its own folder, so a copy may start on this one.
        EXPECT_NO_THROW(Platform::DataFolder second(path, {}));
      }
    }
    other.reset();
    ExpectError("Cannot save the game in");
    // As for the next launch.
    WriteFailures::Clear(WriteFailures::FOLDER_WRITES);
    fs::remove_all(path);
    fs::remove_all(DataPath("moved"));
  }
}

// Sets an environment variable for as long as it lives; null unsets it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : _name(name) {
    // Copies the old value, since the text that getenv points to may change once the variable is
    // set. The name is kept as a pointer and must outlive the object.
    if (const char* old = std::getenv(name)) _old = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A copy would restore the variable a second time, perhaps after someone else had set it.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST(DataFolderPath, WithoutAHomeVariableTheUserDatabaseGivesTheHome) {
  const fs::path accountHome = getpwuid(getuid())->pw_dir;
  // This variable takes precedence over HOME, as the last check shows, and so has to be unset for
  // the cases to count.
  const ScopedVariable noDataHome("XDG_DATA_HOME", nullptr);
  // Unset, empty and relative values all fall back to the account's home; an absolute path is
  // taken as it is.
  const std::vector<std::pair<const char*, fs::path>> cases = {{nullptr, accountHome},
                                                               {"", accountHome},
                                                               {"relative/home", accountHome},
                                                               {"/elsewhere", "/elsewhere"}};
  for (const auto& [home, expected] : cases) {
    const ScopedVariable variable("HOME", home);
    EXPECT_EQ(DataFolder::DefaultPath("zund"), expected / ".local/share/zund") << (home ? home : "unset");
  }
  // Destroyed before noDataHome, so the variable is first unset again and then gets back the value
  // it had before the test.
  const ScopedVariable dataHome("XDG_DATA_HOME", "/data/home");
  EXPECT_EQ(DataFolder::DefaultPath("zund"), "/data/home/zund");
}

}  // namespace
}  // namespace Platform

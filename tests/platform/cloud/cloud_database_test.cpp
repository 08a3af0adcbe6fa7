/*
 * Checks the SQLite file cloud.db in the data folder through what is kept in it: the events and
 * properties of each service, crash reports and documents. A test opens a database and hands the
 * shared pointer to an EventLog or an EmbeddedCrashReporter, which keeps it, so the connection
 * closes only when the last holder lets go. The tests then push against the limits on count, size
 * and disk space, and put broken entries where the file should be.
 */
#include "platform/cloud/cloud_database.h"

#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <fstream>

#include "platform/cloud/embedded_crash_reporter.h"
#include "platform/storage/durable_file.h"
#include "tests/support/engine_test.h"

namespace Platform {
namespace {

class CloudDatabaseTest : public Engine::EngineTest {
 protected:
  std::shared_ptr<CloudDatabase> Open() { return std::make_shared<CloudDatabase>(DataFolder()); }
};

TEST_F(CloudDatabaseTest, EachServiceKeepsOnlyItsLatestEvents) {
  const auto database = Open();
  EventLog quiet(database, "quiet");
  EventLog busy(database, "busy");
  // The name would end a quoted SQL text if it were pasted into the statement; it comes back
  // unchanged below only when it is bound as a value.
  quiet.Add("user", "'); DROP TABLE events; --", "{}");
  // Without a surrounding transaction SQLite would commit after each insert, which is slow for
  // this many.
  database->Run("BEGIN");
  for (int number = 0; number < EventLog::MAX_EVENTS + 2; ++number)
    busy.Add("user", std::to_string(number), "{}");
  database->Run("COMMIT");

  EXPECT_EQ(std::ssize(busy.Events()), EventLog::MAX_EVENTS);
  // Two events too many were added, so "0" and "1" are gone and "2" is the oldest left. The quiet
  // service loses nothing, since the count is kept for each service apart.
  EXPECT_EQ(busy.Events().front().Name, "2");
  EXPECT_EQ(quiet.Events().at(0).Name, "'); DROP TABLE events; --");
}

TEST_F(CloudDatabaseTest, ReportsAreCappedInSize) {
  const auto database = Open();
  EventLog log(database, "service");
  log.Add("user", "huge", fmt::format(R"({{"text": "{}"}})", std::string(100'000, 'x')));
  // An oversized entry is replaced by a note of its size: 100000 letters and the 12 characters of
  // JSON around them.
  EXPECT_EQ(log.Events().at(0).Parameters, R"({"Cut": 100012})");

  const std::string tenKilobytes = fmt::format(R"({{"text": "{}"}})", std::string(10'000, 'y'));
  // Some 3 MB are offered in entries of 10012 bytes, each small enough to be kept whole, so here
  // it is the limit for the service that drops the oldest.
  for (int number = 0; number < 300; ++number) log.Add("user", std::to_string(number), tenKilobytes);
  const std::vector<LoggedEvent> events = log.Events();
  const int64_t bytes = std::transform_reduce(
      events.begin(), events.end(), int64_t{0}, std::plus<>(), [](const LoggedEvent& event) {
        return event.UserId.size() + event.Name.size() + event.Parameters.size();
      });
  EXPECT_LE(bytes, EventLog::MAX_SERVICE_BYTES);
  // The lower bound shows that old events go a few at a time and that the log is not simply
  // emptied once it is full.
  EXPECT_GT(bytes, EventLog::MAX_SERVICE_BYTES / 2);
  EXPECT_EQ(events.back().Name, "299");

  // A crash report keeps its stack and the latest lines of the log that fit.
  EmbeddedCrashReporter reporter(database);
  // The 64 lines come to about 127 KB, more than one entry may hold.
  for (int line = 0; line < 64; ++line) reporter.Log(fmt::format("{} {}", line, std::string(1990, 'z')));
  reporter.ReportNonFatal("broken", "at the frame");
  const LoggedEvent report = reporter.Reports().at(0);
  EXPECT_LE(report.Parameters.size(), EventLog::MAX_ENTRY_BYTES);
  const Engine::Value details = Engine::Value::Parse(report.Parameters);
  EXPECT_EQ(details["StackTrace"].AsText(), "at the frame");
  ASSERT_GT(details["Log"].AsList().size(), 2u);
  // The lines stay in the order they were logged, so the newest, number 63, comes last.
  EXPECT_TRUE(details["Log"].AsList().back().AsText().starts_with("63 "));
}

TEST_F(CloudDatabaseTest, ADamagedFileOrAnEntryThatIsNoFileIsKeptAsideAndBegunAnew) {
  namespace fs = std::filesystem;
  const fs::path file = DataFolder() / "cloud.db";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"damaged", [&] { WriteFileDurably(file, std::string(4096, 'x')); }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
  };
  for (const auto& [name, make] : cases) {
    make();
    // The log is the sole holder of this database, which therefore lives as long as the log does.
    EventLog log(Open(), "service");
    ExpectError("cloud.db.unreadable");
    log.SetProperty("Level", "3");
    EXPECT_EQ(log.Property("Level"), "3") << name;
    EXPECT_TRUE(fs::is_regular_file(file)) << name;
    // The entries are listed in full before the first is removed, as a folder should not change
    // while it is iterated. Emptying it gives the next case a free name.
    const std::vector<fs::path> left(fs::directory_iterator(DataFolder()), {});
    for (const fs::path& entry : left) fs::remove_all(entry);
  }
}

TEST_F(CloudDatabaseTest, ReportsAreDroppedQuietlyWhenItCannotBeOpened) {
  // SQLite creates a missing file but not a missing folder, so this database cannot be opened.
  EmbeddedCrashReporter reporter(std::make_shared<CloudDatabase>(DataFolder() / "missing"));
  ExpectError("Online services are unusable");
  reporter.ReportNonFatal("first", "");
  reporter.ReportNonFatal("second", "");
  // The second report adds no warning of its own.
  EXPECT_EQ(Logged.Warnings.size(), 1u);
}

TEST_F(CloudDatabaseTest, TheLogIsFoldedBackAtStartAndAtAQuit) {
  const auto logSize = [&] {
    std::error_code missing;
    const auto size = std::filesystem::file_size(DataFolder() / "cloud.db-wal", missing);
    // SQLite removes the log file when the last connection closes normally, so a missing file
    // counts as empty.
    return missing ? 0 : size;
  };
  // Creates the file and closes it at once. The write-ahead mode is stored in the file itself, so
  // the plain connection below writes to a log too.
  Open();
  // A killed launch leaves its log behind.
  {
    sqlite3* killed = nullptr;
    sqlite3_open((DataFolder() / "cloud.db").c_str(), &killed);
    // Without this setting, closing the last connection would fold the log back and delete it, as
    // no killed process does.
    sqlite3_db_config(killed, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(killed,
                 "CREATE TABLE kept (text TEXT);"
                 "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 200)"
                 " INSERT INTO kept SELECT printf('%.*c', 1000, 'x') FROM n",
                 nullptr, nullptr, nullptr);
    sqlite3_close(killed);
  }
  ASSERT_GT(logSize(), 100'000u);

  auto database = Open();
  EXPECT_EQ(logSize(), 0u);
  // The 200 rows were in the log alone, so they show that it was folded in and not thrown away.
  EXPECT_EQ(database->Run("SELECT count(*) FROM kept"), std::vector<Database::Row>{{"200"}});
  EventLog log(database, "service");
  for (int number = 0; number < 50; ++number) log.Add("user", "event", "{}");
  EXPECT_GT(logSize(), 0u);
  database.reset();
  // The event log holds the database as well; replacing it drops the last share and closes the
  // connection.
  log = EventLog(nullptr, "");
  EXPECT_EQ(logSize(), 0u);
}

// A data folder on a small file system of its own, where the machine allows mounting one.
class SmallDiskTest : public CloudDatabaseTest {
 protected:
  SmallDiskTest() : _disk(DataFolder() / "disk") {
    std::filesystem::create_directory(_disk);
    // Mounting usually needs privileges; when it fails, the flag stays false and the test is
    // skipped.
    _mounted = mount("zund-test", _disk.c_str(), "tmpfs", 0, "size=6m") == 0;
  }
  ~SmallDiskTest() override {
    // A detaching unmount works even while files on the disk are open, and it comes before the
    // base class is destroyed.
    if (_mounted) umount2(_disk.c_str(), MNT_DETACH);
  }

  // Fills the disk up to `bytesLeft`.
  void FillLeaving(uint64_t bytesLeft) {
    struct statvfs disk{};
    statvfs(_disk.c_str(), &disk);
    // The subtraction below is unsigned, so bytesLeft must not exceed the free room.
    const uint64_t room = static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
    std::ofstream(_disk / "filler") << std::string(room - bytesLeft, 'f');
  }

  std::filesystem::path _disk;
  bool _mounted = false;
};

TEST_F(SmallDiskTest, OnANearlyFullDiskReportsGiveWayToTheProgress) {
  if (!_mounted) GTEST_SKIP() << "no small file system can be mounted here";
  const auto database = std::make_shared<CloudDatabase>(_disk);
  EventLog log(database, "service");
  FillLeaving(CloudDatabase::ROOM_KEPT_FOR_PROGRESS + 512 * 1024);
  const std::string report = fmt::format(R"({{"text": "{}"}})", std::string(2'000, 'r'));
  // About 4 MB of reports are offered, while just 512 KB are free above the reserve.
  for (int number = 0; number < 2000; ++number) log.Add("user", std::to_string(number), report);
  EXPECT_THAT(Logged.Warnings, testing::Contains(testing::HasSubstr("kept for the player's progress")));

  // What was held back must still take the progress twice, as a file and as a row of the database.
  const std::string progress(12'000, 'p');
  EXPECT_NO_THROW(WriteFileDurably(_disk / "player.json", progress));
  EXPECT_NO_THROW(database->Run("INSERT INTO documents VALUES ('users', 'player', ?)", {progress}));
}

}  // namespace
}  // namespace Platform

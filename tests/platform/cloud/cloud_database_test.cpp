#include "platform/cloud/cloud_database.h"

#include <sqlite3.h>
#include <sys/stat.h>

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
  quiet.Add("user", "'); DROP TABLE events; --", "{}");
  database->Run("BEGIN");
  for (int number = 0; number < EventLog::MAX_EVENTS + 2; ++number)
    busy.Add("user", std::to_string(number), "{}");
  database->Run("COMMIT");

  EXPECT_EQ(std::ssize(busy.Events()), EventLog::MAX_EVENTS);
  EXPECT_EQ(busy.Events().front().Name, "2");
  EXPECT_EQ(quiet.Events().at(0).Name, "'); DROP TABLE events; --");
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
    EventLog log(Open(), "service");
    ExpectError("cloud.db.unreadable");
    log.SetProperty("Level", "3");
    EXPECT_EQ(log.Property("Level"), "3") << name;
    EXPECT_TRUE(fs::is_regular_file(file)) << name;
    const std::vector<fs::path> left(fs::directory_iterator(DataFolder()), {});
    for (const fs::path& entry : left) fs::remove_all(entry);
  }
}

TEST_F(CloudDatabaseTest, ReportsAreDroppedQuietlyWhenItCannotBeOpened) {
  EmbeddedCrashReporter reporter(std::make_shared<CloudDatabase>(DataFolder() / "missing"));
  ExpectError("Online services are unusable");
  reporter.ReportNonFatal("first", "");
  reporter.ReportNonFatal("second", "");
  EXPECT_EQ(Logged.Warnings.size(), 1u);
}

TEST_F(CloudDatabaseTest, TheLogIsFoldedBackAtStartAndAtAQuit) {
  const auto logSize = [&] {
    std::error_code missing;
    const auto size = std::filesystem::file_size(DataFolder() / "cloud.db-wal", missing);
    return missing ? 0 : size;
  };
  Open();
  // A killed launch leaves its log behind.
  {
    sqlite3* killed = nullptr;
    sqlite3_open((DataFolder() / "cloud.db").c_str(), &killed);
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
  EXPECT_EQ(database->Run("SELECT count(*) FROM kept"), std::vector<Database::Row>{{"200"}});
  EventLog log(database, "service");
  for (int number = 0; number < 50; ++number) log.Add("user", "event", "{}");
  EXPECT_GT(logSize(), 0u);
  database.reset();
  log = EventLog(nullptr, "");
  EXPECT_EQ(logSize(), 0u);
}

}  // namespace
}  // namespace Platform

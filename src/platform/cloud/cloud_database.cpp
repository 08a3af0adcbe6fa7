/*
 * Opens the database of the embedded services, creates its tables and passes statements to it. Run
 * first checks what became of the data folder, so a statement may cause the file to be copied or
 * given up before it runs. A failed opening is logged by the constructor and shows up later as a
 * DatabaseError from Run, which TryRun turns into no rows.
 */
#include "platform/cloud/cloud_database.h"

#include <sys/statvfs.h>

#include "engine/core.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/durable_file.h"

namespace Platform {
namespace {

constexpr const char* FILE_NAME = "cloud.db";

constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS accounts (provider TEXT, token TEXT, user_id TEXT NOT NULL,"
    " PRIMARY KEY (provider, token))",
    "CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, json TEXT NOT NULL,"
    " PRIMARY KEY (collection, id))",
    "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY, channel TEXT, title TEXT, text TEXT,"
    " small_icon TEXT, large_icon TEXT, fire_time REAL, number INTEGER, displayed INTEGER)",
    "CREATE TABLE IF NOT EXISTS purchases (product_id TEXT PRIMARY KEY, transaction_id TEXT, confirmed "
    "INTEGER)",
    "CREATE TABLE IF NOT EXISTS remote_config (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS files (address TEXT PRIMARY KEY, content BLOB NOT NULL)",
    "CREATE TABLE IF NOT EXISTS events (service TEXT, number INTEGER, time INTEGER, user_id TEXT, name TEXT,"
    " parameters TEXT, PRIMARY KEY (service, number))",
    "CREATE TABLE IF NOT EXISTS properties (service TEXT, name TEXT, value TEXT, PRIMARY KEY (service, "
    "name))",
};

}  // namespace

CloudDatabase::CloudDatabase(const std::filesystem::path& dataFolder) : _folder(dataFolder) {
  // Taken before the file is opened, so that only later remakes of the folder cause a copy.
  if (const DataFolder* folder = DataFolder::Current()) _remakesFollowed = folder->Remakes();
  const auto file = dataFolder / FILE_NAME;
  try {
    try {
      RequireRegularOrAbsent(file);
    } catch (const StorageError& error) {
      Engine::Log::Error(fmt::format("{}; kept as '{}'", error.what(), MoveAside(file).string()));
    }
    try {
      Open(file);
    } catch (const DatabaseError& error) {
      // Only damage starts a new file; a locked one or a full disk is passed to the outer handler,
      // so the player's data stays in place.
      if (!error.IsDamage) throw;
      Engine::Log::Error(fmt::format("{}; kept as '{}'", error.what(), MoveAside(file).string()));
      Open(file);
    }
  } catch (const std::runtime_error& error) {
    Engine::Log::Error(fmt::format("Online services are unusable: {}", error.what()));
  }
}

void CloudDatabase::Open(const std::filesystem::path& file) {
  Database database(file);
  database.Run("BEGIN");
  // The tables are made in one transaction, and the member is assigned only after the commit. A
  // throw therefore leaves the connection held before, or none in the constructor.
  for (const char* statement : SCHEMA) database.Run(statement);
  database.Run("COMMIT");
  _database = std::move(database);
}

std::vector<Database::Row> CloudDatabase::Run(std::string_view statement,
                                              const std::vector<Database::Parameter>& parameters) {
  FollowDataFolder();
  // Asked first, because a lost folder also leaves no open database and would otherwise give the
  // wrong message.
  if (_isFolderLost) {
    throw DatabaseError(
        "another folder now stands where the game's data folder was, so the cloud database "
        "writes nothing there",
        false);
  }
  if (!_database) throw DatabaseError("the cloud database could not be opened", false);
  return _database->Run(statement, parameters);
}

void CloudDatabase::FollowDataFolder() {
  DataFolder* folder = DataFolder::Current();
  // Only a database in the game's own data folder follows it. The paths are compared as text, so a
  // link to the same folder counts as another.
  if (!folder || !_database || _folder.lexically_normal() != folder->Path().lexically_normal()) return;
  if (folder->Confirm() == DataFolder::Standing::Replaced) {
    // Must precede the reset, which closes the connection and would otherwise touch files by a
    // name in the other folder.
    _database->Abandon();
    _database.reset();
    _isFolderLost = true;
    return;
  }
  // The new count is stored at once: with 0 followed and 1 remake the copy is made, and the next
  // statement finds 1 and 1 and returns.
  if (folder->Remakes() == std::exchange(_remakesFollowed, folder->Remakes())) return;
  const auto file = _folder / FILE_NAME;
  try {
    // The copy is read through the connection still open. Abandon comes before Open, whose
    // assignment closes that connection under a name now held by the copy.
    _database->CopyTo(file);
    _database->Abandon();
    Open(file);
  } catch (const DatabaseError& error) {
    Engine::Log::Error(
        fmt::format("The cloud database was not kept in the data folder made again: {}", error.what()));
  }
}

std::vector<Database::Row> CloudDatabase::TryRun(std::string_view statement,
                                                 const std::vector<Database::Parameter>& parameters) {
  try {
    return Run(statement, parameters);
  } catch (const DatabaseError& error) {
    WarnOnce(error.what());
    return {};
  }
}

bool CloudDatabase::HasRoomForReports() {
  struct statvfs disk{};
  // When the free room cannot be learned, reports are let through.
  if (statvfs(_folder.c_str(), &disk) != 0) return true;
  // With blocks of 4096 bytes, 512 free blocks make exactly 2 MB and pass; 500 make 2000 KB and
  // the report is dropped.
  const uint64_t room = static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
  if (room >= ROOM_KEPT_FOR_PROGRESS) return true;
  WarnOnce(fmt::format("the disk of '{}' has only {} KB free, which is kept for the player's progress",
                       _folder.string(), room / 1024));
  return false;
}

void CloudDatabase::WarnOnce(const std::string& why) {
  // One flag serves failed statements and a full disk, so only the first reason is logged.
  if (!std::exchange(_hasWarned, true))
    Engine::Log::Warning(fmt::format("Reports are being dropped: {}", why));
}

}  // namespace Platform

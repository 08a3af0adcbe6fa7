#include "platform/cloud/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Platform {
namespace {

// An operator's shell may hold the write lock for a moment.
constexpr int BUSY_WAIT_MILLISECONDS = 250;
// What the write-ahead log keeps of its file once its pages are back in the database.
constexpr int LOG_KEPT_BYTES = 256 * 1024;

// Folds the write-ahead log back into the database and empties it. A reader elsewhere may stop that, and
// then the next chance does it.
void FoldLog(sqlite3* connection) {
  sqlite3_exec(connection, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
}

int FoldAndClose(sqlite3* connection) {
  int keepsLog = 0;
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, -1, &keepsLog);
  if (!keepsLog && !sqlite3_db_readonly(connection, "main")) FoldLog(connection);
  return sqlite3_close(connection);
}

int Bind(sqlite3_stmt* statement, int position, const Database::Parameter& parameter) {
  if (const auto* number = std::get_if<int64_t>(&parameter)) {
    return sqlite3_bind_int64(statement, position, *number);
  }
  const auto& text = std::get<std::string>(parameter);
  return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file)
    : _file(file.string()), _connection(nullptr, FoldAndClose) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(_file.c_str(), &connection);
  _connection.reset(connection);
  if (status != SQLITE_OK) Fail();
  sqlite3_busy_timeout(connection, BUSY_WAIT_MILLISECONDS);
  // With a write-ahead log a commit does not wait for the disk, so an event costs the frame almost nothing.
  Run("PRAGMA synchronous = NORMAL");
  Run("PRAGMA journal_mode = WAL");
  Run(fmt::format("PRAGMA journal_size_limit = {}", LOG_KEPT_BYTES));
  // A launch that was killed leaves its log behind, and each such launch would add to it.
  FoldLog(connection);
}

std::vector<Database::Row> Database::Run(std::string_view statement,
                                         const std::vector<Parameter>& parameters) {
  sqlite3_stmt* prepared = nullptr;
  const int length = static_cast<int>(statement.size());
  if (sqlite3_prepare_v2(_connection.get(), statement.data(), length, &prepared, nullptr) != SQLITE_OK)
    Fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

  int position = 0;
  for (const Parameter& parameter : parameters) {
    if (Bind(prepared, ++position, parameter) != SQLITE_OK) Fail();
  }

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
  if (status != SQLITE_DONE) Fail();
  return rows;
}

void Database::CopyTo(const std::filesystem::path& file) const {
  sqlite3* target = nullptr;
  const int opened = sqlite3_open(file.c_str(), &target);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(target, sqlite3_close);
  sqlite3_backup* copy =
      opened == SQLITE_OK ? sqlite3_backup_init(target, "main", _connection.get(), "main") : nullptr;
  if (copy) sqlite3_backup_step(copy, -1);
  if (!copy || sqlite3_backup_finish(copy) != SQLITE_OK) {
    throw DatabaseError(fmt::format("cannot copy the database '{}' to '{}': {}", _file, file.string(),
                                    sqlite3_errmsg(target)),
                        false);
  }
}

// Without the checkpoint at close, the log is neither folded back nor removed by its name.
void Database::Abandon() {
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::Fail() const {
  const int code = sqlite3_errcode(_connection.get());
  throw DatabaseError(fmt::format("database '{}': {}", _file, sqlite3_errmsg(_connection.get())),
                      code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

}  // namespace Platform

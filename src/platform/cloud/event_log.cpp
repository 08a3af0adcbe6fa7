/*
 * Stores events and properties as rows of the cloud database, kept apart by service name. Add cuts
 * the entry to size, inserts it under the next number, then trims by count and, when the running
 * byte total passes the limit, by size. That total lives in memory and is taken from the table on
 * the first Add.
 */
#include "platform/cloud/event_log.h"

#include "engine/core.h"
#include "platform/cloud/cloud_database.h"

namespace Platform {

namespace {

// What an event takes in the table, counted as the statements below count it.
constexpr const char* ENTRY_BYTES =
    "coalesce(length(CAST(user_id AS BLOB)), 0) + coalesce(length(CAST(name AS BLOB)), 0) + "
    "coalesce(length(CAST(parameters AS BLOB)), 0)";

// The cut falls between two UTF-8 characters.
std::string CutText(const std::string& text, size_t bytes) {
  // Past this test text[bytes] exists. A byte of the form 10xxxxxx continues a character: for "aé"
  // (3 bytes) and a limit of 2, text[2] is one, so the cut moves back to 1 and leaves "a".
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (text[bytes] & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

}  // namespace

EventLog::EventLog(std::shared_ptr<CloudDatabase> database, std::string service)
    : _database(std::move(database)), _service(std::move(service)) {}

void EventLog::Add(const std::string& userId, const std::string& name, const std::string& parametersJson) {
  if (!_database->HasRoomForReports()) return;
  // User and name get at most 4096 bytes each, which leaves the parameters at least 8192 of the
  // 16384.
  const std::string user = CutText(userId, MAX_ENTRY_BYTES / 4);
  const std::string title = CutText(name, MAX_ENTRY_BYTES / 4);
  const bool fits = user.size() + title.size() + parametersJson.size() <= MAX_ENTRY_BYTES;
  const std::string parameters =
      fits ? parametersJson : fmt::format(R"({{"Cut": {}}})", parametersJson.size());
  // An aggregate without GROUP BY yields one row even when nothing matches, so a service's first
  // event is inserted too, with number 1.
  _database->TryRun(
      "INSERT INTO events SELECT ?1, coalesce(max(number), 0) + 1, ?2, ?3, ?4, ?5 FROM events WHERE service "
      "= ?1",
      {_service, Engine::Time::UnixSeconds(), user, title, parameters});
  // With a highest number of 5003, numbers up to 3 go.
  _database->TryRun(
      "DELETE FROM events WHERE service = ?1 AND number <= (SELECT max(number) FROM events WHERE service = "
      "?1) - ?2",
      {_service, MAX_EVENTS});
  // The first count already includes the row just inserted, which is then added again, and rows
  // dropped by number are not subtracted. The total may run high, so KeepWithinBytes recounts
  // before it deletes.
  _bytesAtMost = (_bytesAtMost ? *_bytesAtMost : StoredBytes()) +
                 static_cast<int64_t>(user.size() + title.size() + parameters.size());
  if (*_bytesAtMost > MAX_SERVICE_BYTES) KeepWithinBytes();
}

int64_t EventLog::StoredBytes() const {
  const auto rows = _database->TryRun(
      fmt::format("SELECT coalesce(sum({}), 0) FROM events WHERE service = ?", ENTRY_BYTES), {_service});
  return rows.empty() ? 0 : std::stoll(rows[0][0]);
}

// Drops the oldest events down to three quarters of the limit, so that this is seldom needed.
void EventLog::KeepWithinBytes() {
  _bytesAtMost = StoredBytes();
  if (*_bytesAtMost <= MAX_SERVICE_BYTES) return;
  // The column newer is the running total from the newest event down to this one, itself included.
  // It is compared with 1048576 / 4 * 3 = 786432 bytes.
  _database->TryRun(fmt::format("DELETE FROM events WHERE service = ?1 AND number <= (SELECT number FROM "
                                "(SELECT number, sum({}) OVER (ORDER BY number DESC) AS newer FROM events "
                                "WHERE service = ?1) WHERE newer > ?2 LIMIT 1)",
                                ENTRY_BYTES),
                    {_service, MAX_SERVICE_BYTES / 4 * 3});
  _bytesAtMost = StoredBytes();
}

std::vector<LoggedEvent> EventLog::Events() const {
  std::vector<LoggedEvent> events;
  // Oldest first; a missing time becomes 0, so that stoll gets digits.
  for (const auto& row : _database->TryRun("SELECT CAST(coalesce(time, 0) AS INTEGER), user_id, name, "
                                           "parameters FROM events WHERE service = ? ORDER BY number",
                                           {_service})) {
    events.push_back({std::stoll(row[0]), row[1], row[2], row[3]});
  }
  return events;
}

void EventLog::SetProperty(const std::string& name, const std::string& value) {
  if (!_database->HasRoomForReports()) return;
  const std::string key = CutText(name, MAX_ENTRY_BYTES / 4);
  const bool fits = key.size() + value.size() <= MAX_ENTRY_BYTES;
  _database->TryRun("INSERT OR REPLACE INTO properties VALUES (?, ?, ?)",
                    {_service, key, fits ? value : fmt::format(R"({{"Cut": {}}})", value.size())});
}

std::string EventLog::Property(const std::string& name) const {
  const auto rows =
      _database->TryRun("SELECT value FROM properties WHERE service = ? AND name = ?", {_service, name});
  return rows.empty() ? std::string() : rows[0][0];
}

}  // namespace Platform

#include "platform/cloud/event_log.h"

#include "engine/core.h"
#include "platform/cloud/cloud_database.h"

namespace Platform {

EventLog::EventLog(std::shared_ptr<CloudDatabase> database, std::string service)
    : _database(std::move(database)), _service(std::move(service)) {}

void EventLog::Add(const std::string& userId, const std::string& name, const std::string& parametersJson) {
  _database->TryRun(
      "INSERT INTO events SELECT ?1, coalesce(max(number), 0) + 1, ?2, ?3, ?4, ?5 FROM events WHERE service "
      "= ?1",
      {_service, Engine::Time::UnixSeconds(), userId, name, parametersJson});
  _database->TryRun(
      "DELETE FROM events WHERE service = ?1 AND number <= (SELECT max(number) FROM events WHERE service = "
      "?1) - ?2",
      {_service, MAX_EVENTS});
}

std::vector<LoggedEvent> EventLog::Events() const {
  std::vector<LoggedEvent> events;
  for (const auto& row : _database->TryRun("SELECT CAST(coalesce(time, 0) AS INTEGER), user_id, name, "
                                           "parameters FROM events WHERE service = ? ORDER BY number",
                                           {_service})) {
    events.push_back({std::stoll(row[0]), row[1], row[2], row[3]});
  }
  return events;
}

void EventLog::SetProperty(const std::string& name, const std::string& value) {
  _database->TryRun("INSERT OR REPLACE INTO properties VALUES (?, ?, ?)", {_service, name, value});
}

std::string EventLog::Property(const std::string& name) const {
  const auto rows =
      _database->TryRun("SELECT value FROM properties WHERE service = ? AND name = ?", {_service, name});
  return rows.empty() ? std::string() : rows[0][0];
}

}  // namespace Platform

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class CloudDatabase;

struct LoggedEvent {
  int64_t Time = 0;  // Unix seconds.
  std::string UserId;
  std::string Name;
  std::string Parameters;  // A JSON object.
};

// Where an embedded reporting service (analytics, attribution, crash reports) keeps what it was told: its
// latest events and its user properties, in the cloud database. No operation throws. Reports give way to
// the player's progress: on a disk that is nearly full they are dropped (see
// CloudDatabase::HasRoomForReports).
class EventLog {
 public:
  static constexpr int64_t MAX_EVENTS = 5000;
  // An event or property larger than this keeps its name and the size of what it was given, as {"Cut": N}.
  static constexpr size_t MAX_ENTRY_BYTES = 16 * 1024;
  // All of a service's events together; beyond it the oldest go.
  static constexpr int64_t MAX_SERVICE_BYTES = 1024 * 1024;

  EventLog(std::shared_ptr<CloudDatabase> database, std::string service);

  // Adds an event, dropping the service's oldest beyond MAX_EVENTS and MAX_SERVICE_BYTES.
  void Add(const std::string& userId, const std::string& name, const std::string& parametersJson);
  std::vector<LoggedEvent> Events() const;

  // A property that was never set reads as empty.
  void SetProperty(const std::string& name, const std::string& value);
  std::string Property(const std::string& name) const;

 private:
  int64_t StoredBytes() const;
  void KeepWithinBytes();

  std::shared_ptr<CloudDatabase> _database;
  std::string _service;
  // At least what the service's events take; counted once, then added to, so that most events cost no count.
  std::optional<int64_t> _bytesAtMost;
};

}  // namespace Platform

#pragma once

#include <cstdint>
#include <memory>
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
// latest events and its user properties, in the cloud database. No operation throws.
class EventLog {
 public:
  static constexpr int64_t MAX_EVENTS = 5000;

  EventLog(std::shared_ptr<CloudDatabase> database, std::string service);

  // Adds an event, dropping the service's oldest beyond MAX_EVENTS.
  void Add(const std::string& userId, const std::string& name, const std::string& parametersJson);
  std::vector<LoggedEvent> Events() const;

  // A property that was never set reads as empty.
  void SetProperty(const std::string& name, const std::string& value);
  std::string Property(const std::string& name) const;

 private:
  std::shared_ptr<CloudDatabase> _database;
  std::string _service;
};

}  // namespace Platform

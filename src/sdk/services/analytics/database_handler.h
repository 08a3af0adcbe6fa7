#pragma once

#include "platform/cloud/database.h"
#include "sdk/services/analytics/event_store_models.h"

namespace KolbrinSdk {

// Keeps events on the device until a service has sent them: the table "Events" of "kolbrin.db" in the data
// folder. No operation throws: a failure is logged, gives false or no events, and leaves the table as it was.
class DatabaseHandler {
 public:
  using Events = std::vector<DatabaseEventModel>;

  // Creates the file and the table when they are missing.
  DatabaseHandler();

  bool AddEvent(const DatabaseEventModel& event);
  // Removes the rows with the ids of these.
  bool DeleteSentEvents(const Events& sent);

  // Reading, oldest first
  Events GetAllEvents();
  // Any name that is not one of the table's columns is refused.
  Events GetEventsWhere(std::string_view column, const std::string& value);

  // The table itself
  bool CreateTable();
  bool DropTable();

 private:
  using Parameters = std::vector<Platform::Database::Parameter>;

  std::optional<std::vector<Platform::Database::Row>> Run(std::string_view statement,
                                                          const Parameters& parameters = {});
  Events Select(std::string_view condition, const Parameters& parameters);

  std::optional<Platform::Database> _database;
};

}  // namespace KolbrinSdk

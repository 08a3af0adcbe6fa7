/*
 * Stores events as text rows in a local SQL table, and reads and deletes them there. COLUMNS ties
 * each column to a model field, and the statements and FromRow are built from it, so their order
 * agrees. Public operations end in Run, which opens the database on first use and turns a
 * DatabaseError into a log line and an empty result.
 */
#include "sdk/services/analytics/database_handler.h"

#include <array>

#include "platform/storage/save_file.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {
namespace {

using Platform::Database;

constexpr const char* FILE_NAME = "kolbrin.db";

struct Column {
  std::string_view Name;
  std::string DatabaseEventModel::* Field;
};

// One order serves table creation, inserting and reading, so a new field needs just an entry here.
// An existing table is not altered by CreateTable, though, and would lack the new column. The last
// column is called "VariantName" while its field is VariantId.
constexpr std::array COLUMNS = {
    Column{"EventId", &DatabaseEventModel::EventId},
    Column{"SessionId", &DatabaseEventModel::SessionId},
    Column{"UserId", &DatabaseEventModel::UserId},
    Column{"EventDateTime", &DatabaseEventModel::EventDateTime},
    Column{"EventName", &DatabaseEventModel::EventName},
    Column{"EventData", &DatabaseEventModel::EventData},
    Column{"EventLocalDateTime", &DatabaseEventModel::EventLocalDateTime},
    Column{"GameVersion", &DatabaseEventModel::GameVersion},
    Column{"CountryCode", &DatabaseEventModel::CountryCode},
    Column{"OperatingSystem", &DatabaseEventModel::OperatingSystem},
    Column{"VariantName", &DatabaseEventModel::VariantId},
};

// The pattern once for each column, with commas between; "{}" stands for the column's name.
std::string ForEachColumn(fmt::format_string<const std::string_view&> pattern) {
  std::string list;
  // The pattern "{} TEXT" gives "EventId TEXT, SessionId TEXT, ..."; the pattern "?" has no place
  // for the name and gives one bare marker per column.
  for (const Column& column : COLUMNS) list += (list.empty() ? "" : ", ") + fmt::format(pattern, column.Name);
  return list;
}

DatabaseEventModel FromRow(const Database::Row& row) {
  DatabaseEventModel event;
  // Relies on the row having its values in the order of COLUMNS, which Select ensures by naming
  // the columns instead of using "*".
  for (size_t index = 0; index < COLUMNS.size(); ++index) event.*COLUMNS[index].Field = row[index];
  return event;
}

}  // namespace

DatabaseHandler::DatabaseHandler() { CreateTable(); }

bool DatabaseHandler::CreateTable() {
  return Run(fmt::format("CREATE TABLE IF NOT EXISTS Events ({})", ForEachColumn("{} TEXT"))).has_value();
}

bool DatabaseHandler::DropTable() { return Run("DROP TABLE IF EXISTS Events").has_value(); }

bool DatabaseHandler::AddEvent(const DatabaseEventModel& event) {
  Parameters values;
  // The values must follow COLUMNS, because the markers are bound by position.
  for (const Column& column : COLUMNS) values.emplace_back(event.*column.Field);
  return Run(fmt::format("INSERT INTO Events ({}) VALUES ({})", ForEachColumn("{}"), ForEachColumn("?")),
             values)
      .has_value();
}

bool DatabaseHandler::DeleteSentEvents(const Events& sent) {
  // The ids are bound as one JSON array, so the statement stays the same for any number of events.
  // An empty batch deletes nothing and still gives true.
  Value::List ids;
  for (const DatabaseEventModel& event : sent) ids.emplace_back(event.EventId);
  // One statement, so that either all go or none.
  return Run("DELETE FROM Events WHERE EventId IN (SELECT value FROM json_each(?))", {Value(ids).ToJson()})
      .has_value();
}

DatabaseHandler::Events DatabaseHandler::GetAllEvents() { return Select("TRUE", {}); }

// The value is bound, but the column becomes part of the statement, so it has to equal a name in
// COLUMNS exactly. The variant is found under "VariantName".
DatabaseHandler::Events DatabaseHandler::GetEventsWhere(std::string_view column, const std::string& value) {
  // A column's name cannot be a bound parameter.
  if (std::ranges::count(COLUMNS, column, &Column::Name) > 0)
    return Select(fmt::format("{} = ?", column), {value});
  LogHelper::LogError(fmt::format("The event store has no column '{}'", column));
  return {};
}

// The condition goes into the statement as it is: pass fixed text or a checked column name, and
// put values into the parameters. A failed read gives the same empty list as a read without
// matches.
DatabaseHandler::Events DatabaseHandler::Select(std::string_view condition, const Parameters& parameters) {
  Events events;
  const auto rows =
      Run(fmt::format("SELECT {} FROM Events WHERE {} ORDER BY rowid", ForEachColumn("{}"), condition),
          parameters);
  if (rows) std::ranges::transform(*rows, std::back_inserter(events), FromRow);
  return events;
}

std::optional<std::vector<Database::Row>> DatabaseHandler::Run(std::string_view statement,
                                                               const Parameters& parameters) {
  try {
    // If opening throws, the optional stays empty, so the next operation tries to open the file
    // again.
    if (!_database) _database.emplace(Platform::DataPath(FILE_NAME));
    return _database->Run(statement, parameters);
  } catch (const Platform::DatabaseError& error) {
    LogHelper::LogError(fmt::format("The event store failed: {}", error.what()));
    return std::nullopt;
  }
}

}  // namespace KolbrinSdk

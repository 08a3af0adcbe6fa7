#pragma once

#include <filesystem>
#include <optional>

#include "platform/cloud/database.h"

namespace Platform {

// The one database behind all embedded online services: "cloud.db" in the data folder, with its tables.
// A damaged file is moved aside and begun anew; one that cannot be opened leaves the services unusable.
class CloudDatabase {
 public:
  explicit CloudDatabase(const std::filesystem::path& dataFolder);

  // As Database::Run; throws DatabaseError.
  std::vector<Database::Row> Run(std::string_view statement,
                                 const std::vector<Database::Parameter>& parameters = {});

  // For reports, whose loss must not disturb the game: a failure gives no rows, and the first a warning.
  std::vector<Database::Row> TryRun(std::string_view statement,
                                    const std::vector<Database::Parameter>& parameters = {});

 private:
  void Open(const std::filesystem::path& file);

  std::optional<Database> _database;
  bool _hasWarned = false;
};

}  // namespace Platform

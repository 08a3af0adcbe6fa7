#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Platform {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& message, bool isDamage) : runtime_error(message), IsDamage(isDamage) {}

  bool IsDamage;  // The file is not a sound database, as against locked or out of space.
};

// An SQLite file. Values reach a statement only as parameters bound to its "?" marks.
// Every operation throws DatabaseError.
class Database {
 public:
  using Parameter = std::variant<int64_t, std::string>;
  using Row = std::vector<std::string>;  // Each column as text; NULL is the empty text.

  explicit Database(const std::filesystem::path& file);

  // Runs one statement and returns the rows that it gave, if any.
  std::vector<Row> Run(std::string_view statement, const std::vector<Parameter>& parameters = {});

  // Writes the whole database, as it stands, to a new file.
  void CopyTo(const std::filesystem::path& file) const;
  // Closing then touches no file by its name: for a database whose name may now be another's.
  void Abandon();

 private:
  [[noreturn]] void Fail() const;

  std::string _file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace Platform

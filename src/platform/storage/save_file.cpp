/*
 * Keeps a JSON object in memory and exchanges it as a whole with one file in the data folder. Open
 * parses the file and hands the store to `load`; values saved later pass through Keep, and reach
 * the disk only when Synchronise writes the entire object.
 */
#include "platform/storage/save_file.h"

#include "engine/core.h"
#include "engine/scene/application.h"
#include "platform/storage/durable_file.h"

namespace Platform {

using namespace Engine;

std::filesystem::path DataPath(const std::filesystem::path& relative) {
  return Application::Current().Options().DataFolder / relative;
}

SaveFile::SaveFile(const std::string& name) : _path(DataPath(name + ".json")) {}

SaveFile SaveFile::Open(const std::string& name, const std::function<void(const SaveFile&)>& load) {
  SaveFile file(name);
  try {
    // A missing file is no error and leaves the store empty.
    if (const auto text = ReadWholeFile(file._path)) file._values = Value::Parse(*text).AsObject();
    Call(load, file);
  } catch (const std::runtime_error& error) {
    file.MoveUnreadableAside(error.what());
    // When `load` was what failed, the parsed values are still here and must go before the second
    // run.
    file.DeleteAll();
    // This may be the second call, so `load` has to overwrite whatever the first left half done.
    // An exception from this run leaves Open.
    Call(load, file);
  }
  return file;
}

void SaveFile::MoveUnreadableAside(const std::string& reason) {
  _wasUnreadable = true;
  std::string fate;
  try {
    fate = fmt::format("it is kept as '{}'", MoveAside(_path).string());
  } catch (const StorageError& error) {
    // The file then stays where it was, and the log line gives the reason in place of a new name.
    fate = error.what();
  }
  Log::Error(fmt::format("The save file '{}' is unreadable ({}); {}", _path.string(), reason, fate));
}

void SaveFile::Keep(const std::string& key, Value value) {
  if (const std::optional<std::string> place = value.NonFinitePlace()) {
    // For the key "stats", an empty place gives "stats", "[2]" gives "stats[2]", and "speed" gives
    // "stats.speed".
    const std::string field = place->empty()            ? key
                              : place->starts_with('[') ? key + *place
                                                        : key + "." + *place;
    Log::Error(fmt::format("'{}': {} is no finite number, and is written as null", _path.string(), field));
  }
  _values[key] = std::move(value);
}

void SaveFile::KeepCopyAside(const std::string& reason) const {
  std::string fate;
  try {
    // The qualifier is needed because the member of the same name hides the free function.
    fate = fmt::format("a copy is kept as '{}'",
                       Platform::KeepCopyAside(_path, ReadWholeFile(_path).value_or("")).string());
  } catch (const StorageError& error) {
    fate = error.what();
  }
  Log::Error(fmt::format("The save file '{}' is damaged ({}); {}", _path.string(), reason, fate));
}

void SaveFile::Synchronise() const {
  const std::string content = Value(_values).ToJson(true) + '\n';
  if (_keepsPrevious) return WriteFileKeepingPrevious(_path, content);
  WriteFileDurably(_path, content);
}

}  // namespace Platform

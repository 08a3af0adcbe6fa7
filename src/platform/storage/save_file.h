#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/data/codecs.h"

namespace Platform {

// A path inside this launch's data folder.
std::filesystem::path DataPath(const std::filesystem::path& relative);

// Values by key, held in memory and written on request to "<name>.json" in the data folder.
class SaveFile {
 public:
  // An empty store for that name; the file is not read.
  explicit SaveFile(const std::string& name);

  // Reads the file, if there is one, and lets `load` take its values. When either fails, an error is logged,
  // the file is moved aside, and `load` runs on an empty store.
  static SaveFile Open(const std::string& name, const std::function<void(const SaveFile&)>& load = {});

  // Null when the key is absent.
  const Engine::Value* Find(const std::string& key) const { return _values.Find(key); }
  // Throws DataError for a value that is no T.
  template <class T>
  T Load(const std::string& key, T fallback = {}) const {
    const Engine::Value* stored = Find(key);
    return stored ? Engine::FromValue<T>(*stored, Engine::Reader::Mode::Stored, key) : fallback;
  }

  // These change memory only. A number that is not finite is logged, and written as null.
  template <class T>
  void Save(const std::string& key, const T& value) {
    Keep(key, Engine::ToValue(value, Engine::Writer::Mode::Full));
  }
  void Delete(const std::string& key) { _values.erase(key); }
  void DeleteAll() { _values.clear(); }

  // Writes the file as it stands on disk to "<name>.json.unreadable" (numbered as needed), for a load that
  // could read only part of it, and logs why.
  void KeepCopyAside(const std::string& reason) const;

  // Whether Open found the file unreadable and moved it aside.
  bool WasUnreadable() const { return _wasUnreadable; }

  // From now on each write leaves the content it replaces as "<name>.json.previous".
  void KeepPreviousOnEachWrite() { _keepsPrevious = true; }

  // Replaces the file by what is in memory. Throws StorageError, and then the file is as it was.
  void Synchronise() const;

  const std::filesystem::path& Path() const { return _path; }

 private:
  void Keep(const std::string& key, Engine::Value value);
  void MoveUnreadableAside(const std::string& reason);

  std::filesystem::path _path;
  Engine::Value::Object _values;
  bool _wasUnreadable = false;
  bool _keepsPrevious = false;
};

}  // namespace Platform

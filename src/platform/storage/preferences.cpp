#include "platform/storage/preferences.h"

#include "engine/core.h"
#include "engine/scene/application.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/save_file.h"
#include "platform/storage/write_failures.h"

namespace Platform::Preferences {
namespace {

using namespace Engine;

struct OpenPreferences {
  SaveFile File = SaveFile::Open("preferences");
  int Holds = 0;
  bool HasHeldChanges = false;
};

OpenPreferences& Open() { return LaunchState<OpenPreferences>(); }
SaveFile& File() { return Open().File; }

void Write() {
  if (Open().Holds > 0) {
    Open().HasHeldChanges = true;
    return;
  }
  Open().HasHeldChanges = false;
  try {
    File().Synchronise();
    WriteFailures::Clear(WriteFailures::PREFERENCE_WRITES);
  } catch (const StorageError& error) {
    WriteFailures::Report(WriteFailures::PREFERENCE_WRITES, File().Path().parent_path(), error.what());
    // Tried again at the end of the next hold, which every save of the progress makes.
    Open().HasHeldChanges = true;
  }
}

bool IsNumber(const Value& value) {
  return value.IsNumber() || (value.IsText() && Text::ToDouble(value.AsText()));
}

template <class T>
T Get(const std::string& key, const T& fallback) {
  try {
    return File().Load(key, fallback);
  } catch (const DataError& error) {
    // A value of another type is left to whoever asks for it as that type, but a number that the game cannot
    // have written, such as one that is not finite, is dropped so that it is not written back either.
    if (std::is_arithmetic_v<T> && IsNumber(*File().Find(key))) {
      Log::Error(fmt::format("A preference in '{}' is dropped: {}", File().Path().string(), error.what()));
      File().Delete(key);
    }
    return fallback;
  }
}

void Set(const std::string& key, const Value& value) {
  if (value.NonFinitePlace()) {
    Log::Error(fmt::format("The preference '{}' is left as it was, as {} is no finite number", key,
                           value.AsDouble()));
    return;
  }
  if (const Value* stored = File().Find(key); stored && *stored == value) return;
  File().Save(key, value);
  Write();
}

}  // namespace

bool Has(const std::string& key) { return File().Find(key) != nullptr; }

int GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string GetText(const std::string& key, const std::string& fallback) { return Get(key, fallback); }

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetText(const std::string& key, const std::string& value) { Set(key, value); }

void Delete(const std::string& key) {
  if (!Has(key)) return;
  File().Delete(key);
  Write();
}

void DeleteAll() {
  File().DeleteAll();
  Write();
}

HeldWrites::HeldWrites() { ++Open().Holds; }

HeldWrites::~HeldWrites() {
  if (!Application::Exists()) return;
  if (--Open().Holds == 0 && Open().HasHeldChanges) Write();
}

}  // namespace Platform::Preferences

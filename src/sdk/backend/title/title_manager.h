#pragma once

#include "sdk/core/loading/singleton.h"

namespace KolbrinSdk {

struct TitleModel {
  TextMap<std::string> Data;
};

enum class TitleDataLoadMode { OnlyLocal, AlwaysServer, Smart };

struct TitleEvents {
  static inline Event<> OnTitleInitialized;
  static void TitleInitialized() { OnTitleInitialized.Raise(); }
};

// Holds the title data, the game's whole configuration: texts by key, most of them JSON tables. It starts
// from the built-in tables or the last download, whichever is newer; the bound ITitleService refreshes it.
class TitleManager : public Singleton<TitleManager> {
 public:
  static constexpr const char* LocalTitleDataVersionKey = "title_data_version";
  static constexpr const char* SERVER_TIME_KEY = "server_time";

  static void Describe(Fields<TitleManager>& fields);

  // The empty text for an absent key.
  std::string GetFromTitleData(std::string_view key) const { return TitleData.Data.GetOr(key); }

  // Opens the link under "android_url".
  void OpenStorePage() const;

  // The two steps of loading. The second ends with true, or never when the app must be updated.
  virtual void LoadLocalTitleData();
  void LoadServerTitleData(std::function<void(bool)> callback);

  // For the title service
  // Replaces the whole table and saves it.
  void UpdateTitleData(const Value::Object& table);
  // Overrides a key that exists, in memory only; an empty value changes nothing.
  void UpdateTitleDataKeyValuePair(const std::string& key, const std::string& value);
  void SaveLatestTitleData();
  void StoreServerTime(int64_t unixSeconds);
  // Calls back with the app's version, unless that is below the minimum: then it shows "ForceUpdate".
  void CheckAppVersion(const std::string& minVersionString,
                       const std::function<void(const std::string&)>& callback);

  // A value as it is stored: its text without tabs and line breaks, and without quotes around it.
  static std::string Normalize(const Value& value);

  TitleModel TitleData;
  TitleDataLoadMode LoadMode = TitleDataLoadMode::Smart;
  // The content folder of the built-in tables.
  std::string TablesFolder = "tables";

 private:
  Value::Object GetSavedTitleData() const;
  void PutAll(const Value::Object& table);
};

}  // namespace KolbrinSdk

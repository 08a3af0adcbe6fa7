#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class ICost;
struct TextAsset;

// Every text that the player reads, by key. The table has a column for each language; it is the text asset
// "Localization", or a download that replaces it. A plain list of "key = text" lines serves as a table of
// one language.
class Localization {
 public:
  using Loaded = std::function<void(bool success)>;
  using ColumnTable = std::unordered_map<std::string, std::vector<std::string>>;
  using KeyValueTable = std::unordered_map<std::string, std::string>;

  // Raised when a table has been read and when a language is selected.
  static inline Event<> onLocalize;

  // Looking up
  // The text in the current language, else in the first, else, with a warning, the key itself. Empty for an
  // empty key and before a table has loaded.
  static std::string Get(const std::string& key);
  static std::string Localize(const std::string& key) { return Get(key); }
  // The text with "{0}", "{1}"... filled in.
  template <class... Args>
  static std::string Format(const std::string& key, const Args&... args) {
    return Engine::Format(Get(key), args...);
  }
  // Also true when only the key's " Mobile" variant is there.
  static bool Exists(const std::string& key);
  static std::string GetLocalizedCostAmount(ICost& cost);
  static std::string GetLocalizeCostType(ICost& cost);

  // Loading. A table that lacks the language selects "English".
  // Does nothing but report success when a table is already set.
  static void LoadDictionary(const std::string& language, Loaded loadedCallback);
  static void LoadRemoteDictionary(const std::string& language, Loaded loadedCallback);
  // False for a text whose first row has fewer than two cells.
  static bool LoadCSV(std::string_view bytes, bool merge = false);
  static bool LoadCSV(const TextAsset& asset, bool merge = false);
  // Key-value lines, as the language that the asset is named after.
  static void Load(const TextAsset& asset);
  static bool isActive() { return true; }

  // Languages
  // The device preference "Language", or else the system's language.
  static std::string PreferredLanguage();
  static const std::string& language();
  static void SetLanguage(const std::string& language);
  static const std::vector<std::string>& knownLanguages();
  // Stores it as the preference too. False when the column table lacks it.
  static bool SelectLanguage(const std::string& language);
  static bool LoadAndSelect(const std::string& language);

  // Changing texts
  static ColumnTable& dictionary();
  // An override that wins over the tables; an empty text removes it.
  static void ReplaceKey(const std::string& key, const std::string& text);
  static void ClearReplacements();
  // In the key-value table.
  static void Set(const std::string& key, const std::string& text);
  // In the column table, which gains the language if need be.
  static void Set(const std::string& language, const std::string& key, const std::string& text);
};

}  // namespace KolbrinSdk

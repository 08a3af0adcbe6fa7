/*
 * Keeps the text tables in one shared state and answers lookups from the replacements, then the
 * columns, then the key-value list. The first lookup starts loading the built-in asset, which is
 * read as comma-separated columns or, failing that, as "key = text" lines in one language. A
 * download goes through the same column reader and replaces what was there. Reading a table and
 * selecting a language both raise onLocalize, whose listeners may call back in, so the state has
 * to be complete before that.
 */
#include "sdk/core/localization/localization.h"

#include "platform/storage/preferences.h"
#include "platform/window/device.h"
#include "sdk/backend/localization/localization_service.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/text_asset.h"
#include "sdk/core/localization/byte_reader.h"
#include "sdk/core/localization/localization_loaders.h"

namespace KolbrinSdk {
namespace {

constexpr const char* LANGUAGE_PREFERENCE = "Language";
constexpr const char* FALLBACK_LANGUAGE = "English";
constexpr const char* MOBILE_SUFFIX = " Mobile";

// PreferredLanguage hands these names on to be compared with the table's header cells, so the
// spelling must match exactly.
constexpr std::pair<std::string_view, const char*> LANGUAGE_NAMES[] = {
    {"de", "German"},   {"en", "English"}, {"es", "Spanish"}, {"fr", "French"},  {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},   {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ru", "Russian"},  {"sv", "Swedish"}, {"tr", "Turkish"}, {"zh", "Chinese"},
};

struct Tables {
  // True once a table has been read. From then on the built-in asset is neither requested nor
  // applied.
  bool HasBeenSet = false;
  std::vector<std::string> Languages;
  std::string Language;
  // Every row has a cell for each of the languages.
  Localization::ColumnTable Columns;
  Localization::KeyValueTable KeyValues;
  Localization::KeyValueTable Replacements;
  // Set while the end of a reading is announced.
  bool Merging = false;
  std::set<std::string> ReportedMissing;
};

// Both the lookups and the loaders work on this one object, so a reference to it sees changes made
// by nested calls.
Tables& State() { return LaunchState<Tables>(); }

// The new column starts as a copy of the first.
int ColumnOf(const std::string& language) {
  Tables& tables = State();
  if (!Contains(tables.Languages, language)) {
    // Existing rows are widened together with the list of languages, which keeps one cell per
    // language. With English alone, adding French turns {"Hi"} into {"Hi", "Hi"}, so an
    // untranslated key still has a text.
    tables.Languages.push_back(language);
    for (auto& [key, row] : tables.Columns) row.push_back(row.empty() ? "" : row.front());
  }
  return IndexOf(tables.Languages, language);
}

void SetCell(const std::string& key, int column, std::string text) {
  std::vector<std::string>& row = State().Columns[key];
  // A new key gets empty cells for the other languages. The column must already be in Languages,
  // or the index would lie outside the row.
  row.resize(State().Languages.size());
  row[column] = std::move(text);
}

int CurrentColumn() {
  Tables& tables = State();
  const int column = IndexOf(tables.Languages, tables.Language);
  if (column >= 0) return column;
  // Needs at least one language, which Get checks beforehand. The exchange logs the missing name
  // and makes the first language current, so the next lookup doesn't warn again.
  Log::Warning("Language not found: " + std::exchange(tables.Language, tables.Languages.front()));
  return 0;
}

bool IsTextRow(const std::vector<std::string>& row) { return row.size() >= 2 && !row.front().empty(); }

void SetKeyValueTable(const std::string& language, std::string_view bytes) {
  Tables& tables = State();
  tables.HasBeenSet = true;
  tables.Language = language;
  tables.Languages = {language};
  tables.KeyValues = ByteReader(bytes).ReadDictionary();
  Platform::Preferences::SetText(LANGUAGE_PREFERENCE, language);
  Localization::onLocalize.Raise();
}

void SelectOrFallBack(const std::string& language) {
  Localization::SelectLanguage(Contains(State().Languages, language) ? language : FALLBACK_LANGUAGE);
}

bool ApplyBuiltIn(const TextAsset* asset, std::string language) {
  // Another table, such as a download, may have been set while the asset was loading; it is kept.
  if (State().HasBeenSet) return true;
  if (!asset) {
    LogHelper::LogError("Localization failed to load");
    return false;
  }
  // A first row of one cell, such as "hello = Hi", makes this fail, and the asset is then read as
  // key-value lines.
  if (Localization::LoadCSV(*asset)) {
    SelectOrFallBack(language);
    return true;
  }
  if (language.empty()) language = State().Language;
  if (language.empty()) return false;
  SetKeyValueTable(language, asset->Bytes);
  return true;
}

// A server's error page may well have a comma in its first line.
bool IsTableFor(std::string_view bytes, const std::string& language) {
  ByteReader reader(bytes);
  const auto header = reader.ReadCSV();
  // The first header cell is the key column's. A header without cells has to be turned away before
  // subspan(1), which needs at least one.
  if (!header || header->empty()) return false;
  const auto languages = std::span(*header).subspan(1);
  if (!Contains(languages, language) && !Contains(languages, FALLBACK_LANGUAGE)) return false;
  // One row with a key and a text cell is enough, so reading stops there.
  while (const auto row = reader.ReadCSV()) {
    if (IsTextRow(*row)) return true;
  }
  return false;
}

}  // namespace

std::string Localization::Get(const std::string& key) {
  if (key.empty()) return {};
  Tables& tables = State();
  // If the asset hasn't arrived when this returns, there are no languages yet and the lookup gives
  // an empty text.
  if (!tables.HasBeenSet) LoadDictionary(PreferredLanguage(), {});
  if (tables.Languages.empty()) {
    Log::Error("No localization data present");
    return {};
  }

  const int column = CurrentColumn();
  if (const auto found = tables.Replacements.find(key); found != tables.Replacements.end())
    return found->second;
  if (const auto found = tables.Columns.find(key); found != tables.Columns.end() && !found->second.empty()) {
    const std::vector<std::string>& row = found->second;
    // An empty cell falls back to the first language: {"Yes", ""} read in the second column gives
    // "Yes". The bounds check covers rows made shorter through dictionary().
    return column < Count(row) && !row[column].empty() ? row[column] : row.front();
  }
  if (const auto found = tables.KeyValues.find(key); found != tables.KeyValues.end()) return found->second;

  // The insertion succeeds once per key, so a text looked up again and again is reported a single
  // time.
  if (tables.ReportedMissing.insert(key).second) LogHelper::LogWarning(fmt::format("Missing text '{}'", key));
  return key;
}

bool Localization::Exists(const std::string& key) {
  const auto has = [](const std::string& name) {
    return State().Columns.contains(name) || State().KeyValues.contains(name);
  };
  return has(key) || has(key + MOBILE_SUFFIX);
}

void Localization::LoadDictionary(const std::string& language, Loaded loadedCallback) {
  if (State().HasBeenSet) return Call(loadedCallback, true);
  // The language and the callback are captured by value, since loading may end after the caller's
  // own variables are gone.
  Assets::Load<TextAsset>(LaunchOwner(), TextAsset::LOCALIZATION,
                          [language, loadedCallback](std::shared_ptr<TextAsset> asset) {
                            Call(loadedCallback, ApplyBuiltIn(asset.get(), language));
                          });
}

void Localization::LoadRemoteDictionary(const std::string& language, Loaded loadedCallback) {
  const Ref<RemoteLocalizationLoader> loader = RemoteLocalizationLoader::Instance;
  // Without a loader or a service there is nothing to fetch, which counts as success.
  if (!loader || !loader->Service) return Call(loadedCallback, true);
  const auto install = [language](const std::string& bytes) {
    // The check comes before LoadCSV because a replacing read clears the old columns first; a
    // rejected download leaves the current texts in place.
    if (!IsTableFor(bytes, language)) return LogHelper::LogWarning("The download is no localization table");
    LoadCSV(bytes);
    SelectOrFallBack(language);
  };
  loader->Service->GetLocalization(install,
                                   [loadedCallback](bool success) { Call(loadedCallback, success); });
}

bool Localization::LoadCSV(std::string_view bytes, bool merge) {
  ByteReader reader(bytes);
  const auto header = reader.ReadCSV();
  if (!header || header->size() < 2) return false;

  Tables& tables = State();
  // Merging needs a table with a current language, and either the caller's request or a call made
  // while onLocalize is being raised below. Otherwise the old columns and languages are dropped.
  const bool replaces = !tables.HasBeenSet || tables.Language.empty() || !(merge || tables.Merging);
  if (replaces) {
    tables.Columns.clear();
    tables.Languages.clear();
  }
  std::vector<int> columns;
  for (const std::string& language : std::span(*header).subspan(1)) {
    // A merged language starts as a copy of the first; the keys so copied are listed.
    if (!replaces && !Contains(tables.Languages, language)) {
      for (const auto& [key, row] : tables.Columns) Log::Info(key);
    }
    // Maps the text's columns to the table's. With English and French present, merging the header
    // "Key,French,German" gives 1 and 2.
    columns.push_back(ColumnOf(language));
  }

  while (auto row = reader.ReadCSV()) {
    if (!IsTextRow(*row)) continue;
    const std::string& key = row->front();
    // A replacing read began with no rows, so a key found here came from an earlier row of the
    // same text. The later row replaces it whole, while a merge overwrites cell by cell.
    if (replaces && tables.Columns.erase(key) > 0) {
      Log::Warning(fmt::format("Localization key '{}' is already present", key));
    }
    // Rows may be shorter or longer than the header. Missing cells stay empty, or keep their old
    // text in a merge, and surplus cells are ignored.
    for (int i = 0; i < Count(columns) && i + 1 < Count(*row); ++i) SetCell(key, columns[i], (*row)[i + 1]);
  }

  // Must precede the event, or a listener's lookup would start loading the built-in table.
  tables.HasBeenSet = true;
  // Listeners look texts up at once, which must not be taken for a language that is missing.
  if (tables.Language.empty()) tables.Language = tables.Languages.front();
  // A listener that loads a further table gets here with Merging already set; its texts are added
  // without raising the event again, which would otherwise recurse.
  if (!std::exchange(tables.Merging, true)) {
    onLocalize.Raise();
    tables.Merging = false;
  }
  return true;
}

bool Localization::LoadCSV(const TextAsset& asset, bool merge) { return LoadCSV(asset.Bytes, merge); }

void Localization::Load(const TextAsset& asset) { SetKeyValueTable(asset.Name, asset.Bytes); }

std::string Localization::PreferredLanguage() {
  const std::string code = Platform::Device::Current().Language();
  // A code that isn't listed exactly as it stands gives English.
  const auto* named =
      std::ranges::find_if(LANGUAGE_NAMES, [&](const auto& name) { return name.first == code; });
  const char* systemLanguage = named == std::end(LANGUAGE_NAMES) ? FALLBACK_LANGUAGE : named->second;
  return Platform::Preferences::GetText(LANGUAGE_PREFERENCE, systemLanguage);
}

const std::string& Localization::language() { return State().Language; }

void Localization::SetLanguage(const std::string& language) {
  if (State().Language == language) return;
  State().Language = language;
  LoadAndSelect(language);
}

const std::vector<std::string>& Localization::knownLanguages() { return State().Languages; }

bool Localization::SelectLanguage(const std::string& language) {
  Tables& tables = State();
  if (tables.Columns.empty() || !Contains(tables.Languages, language)) return false;
  // Also drops texts added with Set(key, text), so those have to be set again after a change of
  // language.
  tables.KeyValues.clear();
  tables.Language = language;
  Platform::Preferences::SetText(LANGUAGE_PREFERENCE, language);
  onLocalize.Raise();
  return true;
}

bool Localization::LoadAndSelect(const std::string& language) {
  Tables& tables = State();
  if (!language.empty() && tables.Columns.empty()) return false;
  // True can also mean that a key-value table is in use, whatever language was asked for.
  if (SelectLanguage(language) || !tables.KeyValues.empty()) return true;
  tables.Columns.clear();
  // With the preference gone, PreferredLanguage follows the system's language again.
  if (language.empty()) Platform::Preferences::Delete(LANGUAGE_PREFERENCE);
  return false;
}

// Callers can change the rows directly and should keep one cell per language.
Localization::ColumnTable& Localization::dictionary() { return State().Columns; }

void Localization::ReplaceKey(const std::string& key, const std::string& text) {
  State().Replacements.erase(key);
  if (!text.empty()) State().Replacements[key] = text;
}

// Replacements apply in whichever language is current and outlast both a change of language and a
// new table, until they are removed here or one by one.
void Localization::ClearReplacements() { State().Replacements.clear(); }

// The columns are searched first, so this text shows just for keys that have no cells there.
void Localization::Set(const std::string& key, const std::string& text) { State().KeyValues[key] = text; }

void Localization::Set(const std::string& language, const std::string& key, const std::string& text) {
  // ColumnOf runs before SetCell, so a new language is already counted when the row is resized.
  SetCell(key, ColumnOf(language), text);
}

}  // namespace KolbrinSdk

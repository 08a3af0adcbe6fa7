// An island and the sea that it lies in are named apart: no word of an island's name is in the name of a sea
// or of another island, so that "when you reach Clover Cove" cannot be read as the Clover Isles, where the
// player already is.

#include <cctype>
#include <map>
#include <set>

#include "engine/assets/content_check.h"
#include "game/expeditions/rules/expedition_model.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/core/helpers/text_asset.h"
#include "sdk/core/localization/byte_reader.h"

namespace Zund {
namespace {

std::map<std::string, std::string> ShippedTexts() {
  std::map<std::string, std::string> texts;
  for (const std::string& file : TextAsset::FilesOf(TextAsset::LOCALIZATION)) {
    const std::string bytes = Content::Read(file);
    ByteReader reader(bytes);
    reader.ReadCSV();
    while (const auto row = reader.ReadCSV()) {
      if (row->size() > 1) texts.try_emplace(row->front(), (*row)[1]);
    }
  }
  return texts;
}

// The words that tell a name from others, in lower case and without a possessive or a plural's "s".
std::set<std::string> TellingWords(const std::string& name) {
  static const std::set<std::string> common = {"the", "of", "isle", "island"};
  std::set<std::string> words;
  std::string word;
  const auto end = [&] {
    if (word.ends_with("'s")) word.resize(word.size() - 2);
    if (word.size() > 3 && word.ends_with('s')) word.pop_back();
    if (!word.empty() && !common.contains(word)) words.insert(word);
    word.clear();
  };
  for (const char letter : name) {
    if (std::isalpha(static_cast<unsigned char>(letter)) || letter == '\'') {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    } else {
      end();
    }
  }
  end();
  return words;
}

void CheckPlaceNames(Problems& problems) {
  const std::map<std::string, std::string> texts = ShippedTexts();
  const auto textOf = [&](const std::string& key) {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
  };
  // Each name, by the key of its text: the seas first, then the islands.
  std::vector<std::pair<std::string, std::string>> names;
  std::set<std::string> seas;
  const auto expeditions = TitleTables::Read<std::vector<ExpeditionModel>>(problems, ExpeditionModel::TABLE);
  for (const ExpeditionModel& expedition : expeditions) {
    const std::string key = fmt::format("map_{}_name", Text::Lower(expedition.Theme()));
    if (seas.insert(key).second && !textOf(key).empty()) names.emplace_back(key, textOf(key));
  }
  for (const ExpeditionModel& expedition : expeditions) {
    const std::string key = fmt::format("Expedition_{}", expedition.Id);
    if (!textOf(key).empty()) names.emplace_back(key, textOf(key));
  }

  const std::string path = TitleTables::PathOf(ExpeditionModel::TABLE);
  for (size_t i = 0; i < names.size(); ++i) {
    if (seas.contains(names[i].first)) continue;
    const std::set<std::string> words = TellingWords(names[i].second);
    for (size_t j = 0; j < names.size(); ++j) {
      if (j == i || (j > i && !seas.contains(names[j].first))) continue;
      for (const std::string& word : TellingWords(names[j].second)) {
        if (!words.contains(word)) continue;
        problems.Add(fmt::format("{}: {}", path, names[i].first),
                     fmt::format("the island's name \"{}\" shares \"{}\" with \"{}\" ({}): name it apart",
                                 names[i].second, word, names[j].second, names[j].first));
      }
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckPlaceNames);

}  // namespace Zund

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/assets/content_check.h"
#include "game/game.h"
#include "sdk/core/helpers/text_asset.h"
#include "sdk/core/localization/byte_reader.h"

// The goods are named with a capital wherever a text speaks of them, as their counters and prices name
// them ("Scrolls", "Gems"), so that a text does not read as if it meant some other scroll or gem.
namespace Zund {
namespace {

struct Text {
  std::string File;
  std::string Key;
  std::string Words;
};

bool IsLetter(char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; }

// Whether `word` stands in `text` as a whole word, outside tags.
bool HasWord(std::string_view text, std::string_view word) {
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    if (at > 0 && (IsLetter(text[at - 1]) || text[at - 1] == '_')) continue;
    if (end < text.size() && (IsLetter(text[end]) || text[end] == '_')) continue;
    const size_t open = text.rfind('<', at);
    if (open != std::string_view::npos && text.find('>', open) > at) continue;
    return true;
  }
  return false;
}

void CheckGoodsNames(Problems& problems) {
  std::vector<Text> texts;
  for (const std::string& file : TextAsset::FilesOf(TextAsset::LOCALIZATION)) {
    const std::string bytes = Content::Read(file);
    ByteReader reader(bytes);
    reader.ReadCSV();
    while (const auto row = reader.ReadCSV()) {
      if (row->size() > 1) texts.push_back({file, row->front(), (*row)[1]});
    }
  }
  // The names that prices and counters show, one per kind of goods.
  std::map<std::string, std::string> lowered;
  for (const Text& text : texts) {
    const bool goods = (text.Key.starts_with("currency_") || text.Key.starts_with("resource_")) &&
                       text.Key.ends_with("_cost");
    if (!goods || text.Words.empty()) continue;
    std::string lower = text.Words;
    std::ranges::transform(lower, lower.begin(), [](char letter) {
      return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    });
    if (lower != text.Words) lowered.emplace(lower, text.Words);
  }
  for (const Text& text : texts) {
    for (const auto& [lower, name] : lowered) {
      if (!HasWord(text.Words, lower)) continue;
      problems.Add(fmt::format("{}: {}", text.File, text.Key),
                   fmt::format("writes \"{}\", which the screens name \"{}\"", lower, name));
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckGoodsNames);

}  // namespace Zund

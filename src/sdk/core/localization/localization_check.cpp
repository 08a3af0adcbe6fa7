/*
 * Checks the text tables as content and tells whether a key has a text. Both sides read rows with
 * ByteReader: the key set is built from the one table that is required as an asset, while the
 * check goes through each file that FilesOf lists and reports what it finds under the file or
 * under file and key. The macros at the end register the two, the lookup under the same "text"
 * that UILocalize refers to.
 */
#include "engine/assets/content_check.h"
#include "sdk/core/helpers/text_asset.h"
#include "sdk/core/localization/byte_reader.h"

namespace KolbrinSdk {
namespace {

struct ShippedKeys {
  ShippedKeys() {
    const auto table = Assets::Require<TextAsset>(TextAsset::LOCALIZATION);
    ByteReader reader(table->Bytes);
    while (const auto row = reader.ReadCSV()) {
      // A row of one cell has no text, so its first cell does not count as a key.
      if (row->size() > 1) Keys.insert(row->front());
    }
  }
  std::set<std::string> Keys;
};

bool TextExists(const std::string& key) { return LaunchState<ShippedKeys>().Keys.contains(key); }

void CheckTextTables(Problems& problems) {
  std::map<std::string, std::string> fileOfKey;
  std::optional<std::vector<std::string>> firstHeader;
  for (const std::string& file : TextAsset::FilesOf(TextAsset::LOCALIZATION)) {
    const std::string bytes = Content::Read(file);
    if (Text::Contains(bytes, "\r")) problems.Add(file, "lines must end with a line feed alone");
    // A quote written twice adds two, so it leaves the count even.
    if (std::ranges::count(bytes, '"') % 2 != 0) problems.Add(file, "a quote is never closed");

    ByteReader reader(bytes);
    const auto header = reader.ReadCSV();
    // The first header read becomes the measure for the files after it.
    if (!firstHeader) firstHeader = header;
    if (!header || header != firstHeader || !Contains(*header, "English")) {
      problems.Add(file, "the first row must be the same in every table: Key,English");
      continue;
    }
    while (const auto row = reader.ReadCSV()) {
      // The reader skips a row of one cell, which so serves as a comment.
      if (row->empty() || (row->size() == 1 && row->front().starts_with('#'))) continue;
      const std::string place = fmt::format("{}: {}", file, row->front());
      if (row->size() < 2) problems.Add(place, "has no text");
      if (row->size() > header->size()) problems.Add(place, "has too many cells; quote a text with commas");
      // The entry of the first file stays, so a third copy of a key is still reported against the
      // first.
      const auto [first, isNew] = fileOfKey.try_emplace(row->front(), file);
      if (!isNew) problems.Add(place, "is already in " + first->second);
    }
  }
}

}  // namespace

REGISTER_NAME_KIND("text", TextExists);
REGISTER_CONTENT_CHECK(CheckTextTables);

}  // namespace KolbrinSdk

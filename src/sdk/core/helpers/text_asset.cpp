/*
 * Turns a key into a list of content files and joins their texts, in that order, into one asset. A
 * key without files throws a DataError.
 */
#include "sdk/core/helpers/text_asset.h"

#include "engine/assets/content.h"

namespace KolbrinSdk {

std::vector<std::string> TextAsset::FilesOf(const std::string& key) {
  if (key == LOCALIZATION) return Content::List("text", ".csv");
  const std::string path = "lists/" + key;
  // A single file wins over a folder of the same name.
  return Content::Exists(path + ".txt") ? std::vector{path + ".txt"} : Content::List(path, ".txt");
}

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& key) {
  const std::vector<std::string> files = FilesOf(key);
  if (files.empty()) throw DataError(fmt::format("There is no text asset '{}'", key));

  auto asset = std::make_shared<TextAsset>();
  asset->Name = key;
  for (const std::string& file : files) {
    std::string text = Content::Read(file);
    // Without this, the last row of one file would run into the first row of the next.
    if (!text.ends_with('\n')) text += '\n';
    const bool repeatsHeader = key == LOCALIZATION && file != files.front();
    // A later table starts after its first newline, which the line above guarantees: "id,en\n" is
    // skipped by starting at 6.
    asset->Bytes.append(text, repeatsHeader ? text.find('\n') + 1 : 0);
  }
  return asset;
}

}  // namespace KolbrinSdk

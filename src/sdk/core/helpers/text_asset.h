#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// A shipped text. "Localization" is the tables of content/text/ under one header row. Any other key is the
// file content/lists/<key>.txt, or the .txt files of the folder of that name, one after another.
struct TextAsset {
  static constexpr const char* LOCALIZATION = "Localization";

  static std::shared_ptr<TextAsset> Load(const std::string& key);
  // The content files that make up the asset, in order.
  static std::vector<std::string> FilesOf(const std::string& key);

  std::string Name;
  std::string Bytes;
};

}  // namespace KolbrinSdk

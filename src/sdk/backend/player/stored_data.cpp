#include "sdk/backend/player/stored_data.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk::StoredData {
namespace {

void KeepAside(TextMap<std::string>& data, const std::string& key, const std::string& text) {
  std::string aside = key + ".unreadable";
  for (int number = 2; data.contains(aside); ++number) {
    if (data.GetOr(aside) == text) return;
    aside = fmt::format("{}.unreadable{}", key, number);
  }
  data[aside] = text;
  LogHelper::LogWarning(fmt::format(R"(The player's "{}" is unreadable; it is kept as "{}")", key, aside));
}

}  // namespace

void Parse(const std::string& key, std::string_view mode,
           const std::function<bool(const std::string&)>& parse) {
  const auto record = PlayerManager::Instance->GetPlayerInfoModel(mode);
  const std::string text = record ? record->Data.GetOr(key) : std::string();
  if (!text.empty() && !parse(text)) KeepAside(record->Data, key, text);
}

}  // namespace KolbrinSdk::StoredData

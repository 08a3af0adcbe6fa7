#include "sdk/backend/title/title_manager.h"

#include "engine/scene/application.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/save_file.h"
#include "platform/window/device.h"
#include "sdk/backend/cloud/backend_manager.h"
#include "sdk/backend/title/title_service.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/panels/panels_events.h"

namespace KolbrinSdk {
namespace {

constexpr const char* SAVED_COPY_FILE = "titleData";
constexpr const char* SAVED_COPY_KEY = "Data";
constexpr int FORCE_UPDATE_PANELS = 10;

int VersionOf(const Value::Object& table) {
  return Text::ToInt(TitleManager::Normalize(table.GetOr(TitleManager::LocalTitleDataVersionKey)))
      .value_or(0);
}

// Two to four numbers between points. Lists of them compare as versions do: "1.2" is below "1.2.0".
std::optional<std::vector<int>> ParseAppVersion(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& piece : Text::Split(text, '.')) {
    const std::optional<int> number = Text::ToInt(piece);
    if (!number || *number < 0) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers.size() >= 2 && numbers.size() <= 4 ? std::optional(numbers) : std::nullopt;
}

bool IsBelowMinimum(const std::string& version, const std::string& minimum) {
  if (minimum.empty()) return false;
  const auto own = ParseAppVersion(version);
  const auto needed = ParseAppVersion(minimum);
  if (own && needed) return *own < *needed;
  LogHelper::LogWarning(
      fmt::format("Unable to compare version '{}' with the minimum '{}'", version, minimum));
  return false;
}

}  // namespace

REGISTER_TYPE(TitleManager);

void TitleManager::Describe(Fields<TitleManager>& fields) {
  fields.Optional("LoadMode", &TitleManager::LoadMode).Optional("TablesFolder", &TitleManager::TablesFolder);
}

std::string TitleManager::Normalize(const Value& value) {
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  std::string text = value.ToText();
  std::erase_if(text, [](char letter) { return letter == '\t' || letter == '\n' || letter == '\r'; });
  text.erase(text.find_last_not_of('"') + 1);
  text.erase(0, text.find_first_not_of('"'));
  return text;
}

void TitleManager::OpenStorePage() const {
  Platform::Device::Current().OpenLink(GetFromTitleData("android_url"));
}

void TitleManager::PutAll(const Value::Object& table) {
  for (const auto& [key, value] : table) TitleData.Data[key] = Normalize(value);
}

void TitleManager::LoadLocalTitleData() {
  const Value::Object builtIn = TitleTables::Pack(TablesFolder);
  const Value::Object saved = GetSavedTitleData();
  if (VersionOf(saved) > VersionOf(builtIn) && LoadMode != TitleDataLoadMode::OnlyLocal) {
    LogHelper::LogSdk(fmt::format("Loading last-saved title data. Version: {}", VersionOf(saved)));
    PutAll(saved);
  } else {
    LogHelper::LogSdk("Loading built-in title data");
    PutAll(builtIn);
  }
  StoreServerTime(Time::UnixSeconds());
  BackendManager::Instance->IsOffline = true;
}

void TitleManager::StoreServerTime(int64_t unixSeconds) {
  TitleData.Data[SERVER_TIME_KEY] = std::to_string(unixSeconds);
  TimeHelper::ServerTimeStored();
}

Value::Object TitleManager::GetSavedTitleData() const {
  Value::Object table;
  Platform::SaveFile::Open(
      SAVED_COPY_FILE, [&](const auto& file) { table = file.template Load<Value::Object>(SAVED_COPY_KEY); });
  return table;
}

void TitleManager::SaveLatestTitleData() {
  try {
    Platform::SaveFile file(SAVED_COPY_FILE);
    file.Save(SAVED_COPY_KEY, TitleData.Data);
    file.Synchronise();
  } catch (const Platform::StorageError& error) {
    LogHelper::LogError(fmt::format("Failed to save the title data: {}", error.what()));
  }
}

void TitleManager::LoadServerTitleData(std::function<void(bool)> callback) {
  LogHelper::LogSdk("Loading server title data...");
  LoadMode = TitleDataLoadMode::Smart;
  Services::Get<ITitleService>().InitializeTitle([callback = std::move(callback)](bool success) {
    LogHelper::LogSdk(fmt::format("Server Title Finished Loading: {}", success ? "True" : "False"));
    Call(callback, success);
  });
}

void TitleManager::UpdateTitleData(const Value::Object& table) {
  LogHelper::LogSdk("Applying config from storage");
  const std::string serverTime = GetFromTitleData(SERVER_TIME_KEY);
  TitleData.Data.clear();
  PutAll(table);
  SaveLatestTitleData();
  if (!serverTime.empty()) TitleData.Data[SERVER_TIME_KEY] = serverTime;
}

void TitleManager::UpdateTitleDataKeyValuePair(const std::string& key, const std::string& value) {
  std::string* stored = TitleData.Data.Find(key);
  if (!stored || value.empty()) return;
  const std::string old = std::exchange(*stored, Normalize(value));
  LogHelper::LogSdk(
      fmt::format("Updating Title Data. Key: {}, OldValue: {}, NewValue; {}", key, old, *stored));
}

void TitleManager::CheckAppVersion(const std::string& minVersionString,
                                   const std::function<void(const std::string&)>& callback) {
  const std::string& version = Application::Current().Options().Version;
  if (!IsBelowMinimum(version, minVersionString)) return callback(version);
  LogHelper::Log("Server Title Finished Loading: Force update is needed!");
  PanelsEvents::ShowPanel("ForceUpdate", PanelBehavior::KeepActive, {}, {}, FORCE_UPDATE_PANELS);
}

}  // namespace KolbrinSdk

/*
 * Stores JSON text under the data folder and reads it back, with storage failures logged: a failed
 * load also runs the error callback, while a failed save shows in the log alone.
 */
#include "sdk/backend/tools/progress_file_helper.h"

#include "platform/storage/durable_file.h"
#include "platform/storage/save_file.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk::ProgressFileHelper {
namespace {

using namespace Platform;

std::filesystem::path PathOf(const std::string& fileName) {
  return DataPath("Savefiles/" + fileName + ".json");
}

std::optional<std::string> Read(const std::string& fileName) {
  try {
    // The name is checked before a file is opened, so a refused name and an absent file end alike:
    // logged as not found, with an empty optional.
    const auto json = IsPlainFileName(fileName) ? ReadWholeFile(PathOf(fileName)) : std::nullopt;
    if (!json) LogHelper::LogError(fmt::format("Cannot find file! '{}'", PathOf(fileName).string()));
    return json;
  } catch (const StorageError& error) {
    LogHelper::LogError(fmt::format("Failed to load the progress file: {}", error.what()));
    return std::nullopt;
  }
}

}  // namespace

void SaveJsonAsFile(const std::string& fileName, const std::string& jsonContent) {
  const auto path = PathOf(fileName);
  try {
    // Thrown inside the try so that a refused name is logged like a failed write, before any
    // folder is created.
    if (!IsPlainFileName(fileName))
      throw StorageError(fmt::format("'{}' is not a plain file name", fileName));
    std::filesystem::create_directories(path.parent_path());
    WriteFileDurably(path, jsonContent);
    LogHelper::LogSdk(fmt::format("<color=red>'{}' saved!</color>", path.string()));
  } catch (const std::runtime_error& error) {
    LogHelper::LogError(fmt::format("Failed to save the progress file: {}", error.what()));
  }
}

void LoadFileAsJson(const std::string& fileName,
                    const std::function<void(const std::string&)>& successCallback,
                    const Action& errorCallback) {
  const auto json = Read(fileName);
  // The optional is tested, not its text, so an empty string would still go to successCallback.
  json ? Call(successCallback, *json) : Call(errorCallback);
}

}  // namespace KolbrinSdk::ProgressFileHelper

#pragma once

#include "sdk/backend/player/player_model.h"

namespace KolbrinSdk {

// A progress file holds the model just as it is described.
using SerializablePlayerModel = PlayerModel;
using SerializablePlayerInfoModel = PlayerInfoModel;
using SerializablePlayerItemModel = PlayerItemModel;

// Developers' snapshots of the player: "Savefiles/<name>.json" in the data folder. A name that would lead
// out of that folder is refused; every failure is logged as an error.
namespace ProgressFileHelper {

// The device preference that names the file which the next launch begins from.
inline constexpr const char* FILE_TO_LOAD_PREFERENCE = "PROGRESS_FILE_TO_LOAD";

void SaveJsonAsFile(const std::string& fileName, const std::string& jsonContent);
// Calls one of the two before it returns.
void LoadFileAsJson(const std::string& fileName,
                    const std::function<void(const std::string&)>& successCallback,
                    const Action& errorCallback = {});

}  // namespace ProgressFileHelper
}  // namespace KolbrinSdk

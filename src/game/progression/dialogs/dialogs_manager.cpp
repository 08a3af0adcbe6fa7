/*
 * Loads the dialog tables and the player's list of started segments, and looks up segments and
 * steps by id. StartLoading has to fill the three lists before a lookup can find anything.
 * GetDialogSegment also writes the player's data, while GetDialogsForSegment just reads.
 */
#include "game/progression/dialogs/dialogs_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {

REGISTER_TYPE(DialogsManager);

void DialogsManager::StartLoading() {
  Dialogs = ConfigHelper::LoadRows<DialogModel>(DialogModel::TABLE);
  DialogSegments = ConfigHelper::LoadRows<DialogSegmentModel>(DialogSegmentModel::TABLE);

  const auto saved = StoredData::Read<std::vector<int>>(PLAYER_DATA_KEY);
  // A player without saved data starts with an empty list.
  AlreadyTriggered = saved ? *saved : std::vector<int>();
  FinishedLoading(true);
}

std::shared_ptr<DialogSegmentModel> DialogsManager::FindSegment(int segmentId) const {
  return FirstWhere(DialogSegments, [&](const auto& segment) { return segment->SegmentId == segmentId; });
}

std::shared_ptr<DialogSegmentModel> DialogsManager::GetDialogSegment(int segmentId) {
  if (!WasAlreadyTriggered(segmentId)) AlreadyTriggered.push_back(segmentId);
  // Saves on each call, even for a listed or an unknown id: with {3}, asking for 5 twice saves {3,
  // 5} twice.
  PlayerManager::Instance->SetPlayerData(PLAYER_DATA_KEY,
                                         JsonHelper::SerializeObject(AlreadyTriggered, false),
                                         GameModeManager::CurrentGameMode());
  return FindSegment(segmentId);
}

std::vector<std::shared_ptr<DialogModel>> DialogsManager::GetDialogsForSegment(int segmentId) const {
  std::vector<std::shared_ptr<DialogModel>> steps;
  const auto segment = FindSegment(segmentId);
  if (!segment) return steps;
  for (const int id : segment->Dialogs) {
    if (auto step = FirstWhere(Dialogs, [&](const auto& dialog) { return dialog->DialogId == id; })) {
      // The row is shared with Dialogs, not copied, so a change to it shows in both.
      steps.push_back(std::move(step));
    } else {
      LogHelper::LogWarning(fmt::format("Dialog {} is missing", id));
    }
  }
  return steps;
}

}  // namespace Zund

#pragma once

#include "game/progression/dialogs/dialog_models.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// Holds the tables of the story dialogs, and remembers which segments the player has started.
class DialogsManager final : public LoadableSingleton<DialogsManager> {
 public:
  static constexpr const char* PLAYER_DATA_KEY = "dialogs";

  void StartLoading() override;

  // Records the segment as started. Null for an unknown one.
  std::shared_ptr<DialogSegmentModel> GetDialogSegment(int segmentId);
  // In play order, without the steps that the table lacks.
  std::vector<std::shared_ptr<DialogModel>> GetDialogsForSegment(int segmentId) const;
  bool WasAlreadyTriggered(int dialogSegmentId) const { return Contains(AlreadyTriggered, dialogSegmentId); }

  std::vector<std::shared_ptr<DialogModel>> Dialogs;
  std::vector<std::shared_ptr<DialogSegmentModel>> DialogSegments;
  std::vector<int> AlreadyTriggered;

 private:
  std::shared_ptr<DialogSegmentModel> FindSegment(int segmentId) const;
};

}  // namespace Zund

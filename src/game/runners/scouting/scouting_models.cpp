/*
 * Maps the names used in the scouting data to struct members and builds the localization keys of a
 * quest.
 */
#include "game/runners/scouting/scouting_models.h"

#include "sdk/backend/economy/transaction.h"

namespace Zund {

void ScoutingModel::Describe(Fields<ScoutingModel>& fields) {
  fields.Required("RefreshListDuration", &ScoutingModel::RefreshListDuration);
}

void ScoutingDoorsModel::Describe(Fields<ScoutingDoorsModel>& fields) {
  // The strings must match the names in the data exactly, including the capital L in "FLoor".
  fields.Required("FLoor", &ScoutingDoorsModel::FLoor)
      .Optional("Common", &ScoutingDoorsModel::Common)
      .Optional("Rare", &ScoutingDoorsModel::Rare)
      .Optional("Epic", &ScoutingDoorsModel::Epic)
      .Optional("Legendary", &ScoutingDoorsModel::Legendary);
}

// Serves both the table rows and the board that ScoutingBoard saves. StartTime, AssignedRunners
// and Reward are filled in by dealing or starting a quest, so they are optional here.
void ScoutingQuestModel::Describe(Fields<ScoutingQuestModel>& fields) {
  fields.Required("Id", &ScoutingQuestModel::Id)
      .Required("Expedition", &ScoutingQuestModel::Expedition)
      .Optional("Difficulty", &ScoutingQuestModel::Difficulty)
      .Required("Duration", &ScoutingQuestModel::Duration)
      .Required("RequiredStars", &ScoutingQuestModel::RequiredStars)
      .Optional("RequiredTypes", &ScoutingQuestModel::RequiredTypes)
      .Optional("StartTime", &ScoutingQuestModel::StartTime)
      .Optional("AssignedRunners", &ScoutingQuestModel::AssignedRunners)
      .Optional("Reward", &ScoutingQuestModel::Reward);
}

std::string ScoutingQuestModel::TextKey(std::string_view suffix) const {
  const std::vector<std::string> pieces = Text::Split(Id, '_');
  // "x_forest_2" with the suffix "name" gives "scouting_quest_forest_name". Later pieces are
  // ignored, so ids that share their second piece share their texts. An id without an underscore
  // is used whole.
  return fmt::format("scouting_quest_{}_{}", pieces.size() > 1 ? pieces[1] : Id, suffix);
}

void ScoutingQuestRewardModel::Describe(Fields<ScoutingQuestRewardModel>& fields) {
  fields.Required("Expedition", &ScoutingQuestRewardModel::Expedition)
      .Required("Weight", &ScoutingQuestRewardModel::Weight)
      .Required("Reward", &ScoutingQuestRewardModel::Reward);
}

}  // namespace Zund

/*
 * Looks up tutorials by id, passes starts, completions and skips on to their handlers, and keeps
 * the progress list that is stored with the player's data. StartLoading has to run first: it fills
 * TutorialProgresses and gives each known tutorial its entry. After that, changes go through
 * UpdateTutorialProgress, and saving writes the whole list back. The names of the running tutorial
 * and stage are set in StartStage and cleared in TutorialCompleted, which also announces the end
 * through TutorialsEvents.
 */
#include "sdk/progression/tutorials/tutorials_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/json_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/progression/tutorials/tutorials_events.h"

namespace KolbrinSdk {

REGISTER_TYPE(TutorialsManager);

void TutorialsManager::Describe(Fields<TutorialsManager>& fields) {
  fields.Base<ILoadable>().Optional("Tutorials", &TutorialsManager::Tutorials);
}

void TutorialsManager::StartLoading() {
  TutorialProgresses = ReadProgress();
  for (TutorialProgressModel& progress : TutorialProgresses) {
    // Logged before the reset, so that the message still shows the bad value. Only negative stages
    // are corrected; one past the last stage is passed on, since a skip saves such a number.
    if (progress.CurrentStage < 0) {
      LogHelper::LogError(fmt::format("The saved stage of the tutorial {} is {}; it starts afresh",
                                      progress.TutorialId, progress.CurrentStage));
      progress.CurrentStage = 0;
    }
    if (const auto tutorial = GetTutorial(progress.TutorialId)) tutorial->LoadTutorialProgress(progress);
  }
  FinishedLoading(true);
}

std::vector<TutorialProgressModel> TutorialsManager::ReadProgress() const {
  const auto saved =
      StoredData::Read<std::vector<TutorialProgressModel>>(PROGRESS_KEY, GameModeConstants::MAIN_GAME);
  if (saved) return std::move(*saved);
  std::vector<TutorialProgressModel> fresh;
  // With nothing saved, every tutorial gets an entry at stage 0.
  for (const auto& tutorial : Tutorials) fresh.push_back({tutorial->TutorialId, 0});
  return fresh;
}

std::shared_ptr<TutorialHandler> TutorialsManager::GetTutorial(const std::string& tutorialId) const {
  return FirstWhere(Tutorials, [&](const auto& tutorial) { return tutorial->TutorialId == tutorialId; });
}

bool TutorialsManager::IsCompleted(const std::string& tutId) const {
  const auto tutorial = GetTutorial(tutId);
  return tutorial && tutorial->IsCompleted();
}

bool TutorialsManager::IsCompleted() const {
  // True when there are no tutorials at all, as all_of is for an empty range.
  return std::ranges::all_of(Tutorials, &TutorialHandler::IsCompleted);
}

bool TutorialsManager::IsStageCompleted(const std::string& tutId, int stageNumber) const {
  const auto tutorial = GetTutorial(tutId);
  return tutorial && tutorial->IsStageCompleted(stageNumber);
}

// Adds up the stages of the tutorials listed before this one. With 3, 2 and 4 stages, the third
// tutorial starts at 3 + 2 = 5. An unknown id runs through the whole list and gives the total, 9.
int TutorialsManager::GetStartingTutorialIndex(const std::string& tutorialId) const {
  int index = 0;
  for (const auto& tutorial : Tutorials) {
    if (tutorial->TutorialId == tutorialId) break;
    index += Count(tutorial->Stages);
  }
  return index;
}

bool TutorialsManager::IsLastTutorial(const std::string& tutorialId) const {
  return !Tutorials.empty() && Tutorials.back()->TutorialId == tutorialId;
}

void TutorialsManager::StartStage(const std::string& tutorialId, const std::string& stageName,
                                  Ref<TutorialTrigger> triggeredBy) {
  const auto tutorial = GetTutorial(tutorialId);
  if (!tutorial || !tutorial->CanStartStage(stageName)) return;
  // Recorded first, since a stage may ask for the record, or end its tutorial, while it is being set up.
  _tutorialRunning = tutorialId;
  _stageRunning = stageName;
  tutorial->StartStage(stageName, std::move(triggeredBy));
}

void TutorialsManager::StageCompleted(const std::string& tutorialId, const std::string& stageName) {
  if (const auto tutorial = GetTutorial(tutorialId)) tutorial->StageCompleted(stageName);
}

void TutorialsManager::SkipTutorial(const std::string& tutorialId) {
  const auto tutorial = GetTutorial(tutorialId);
  if (!tutorial || tutorial->HasEnded()) return;
  // One more than the number of stages, so a tutorial of 4 stages is saved as 5. The check above
  // keeps a late skip from overwriting the progress of a tutorial that has ended.
  SaveTutorialProgress(tutorialId, Count(tutorial->Stages) + 1);
  tutorial->SkipTutorial();
}

void TutorialsManager::TutorialStarted(const std::string& tutorialId) {
  TutorialsEvents::TutorialStarted(tutorialId);
}

void TutorialsManager::TutorialCompleted(const std::string& tutorialId) {
  // Cleared before the event is raised, so that a listener who asks finds this tutorial no longer
  // running. The end of a tutorial other than the recorded one leaves the record alone.
  if (_tutorialRunning == tutorialId) {
    _tutorialRunning.clear();
    _stageRunning.clear();
  }
  TutorialsEvents::TutorialCompleted(tutorialId);
}

void TutorialsManager::UpdateTutorialProgress(const std::string& tutorialId, int stage) {
  const auto found = std::ranges::find(TutorialProgresses, tutorialId, &TutorialProgressModel::TutorialId);
  if (found == TutorialProgresses.end()) return TutorialProgresses.push_back({tutorialId, stage});
  found->CurrentStage = stage;
}

void TutorialsManager::SaveTutorialProgress() {
  PlayerManager& player = *PlayerManager::Instance;
  player.SetOldPlayerFlag();
  // Must use the key and game mode that ReadProgress uses, or the progress would not be found at
  // the next start.
  player.SetPlayerData(PROGRESS_KEY, JsonHelper::SerializeObject(TutorialProgresses, true),
                       GameModeConstants::MAIN_GAME);
}

void TutorialsManager::SaveTutorialProgress(const std::string& tutorialId, int stage) {
  UpdateTutorialProgress(tutorialId, stage);
  SaveTutorialProgress();
}

}  // namespace KolbrinSdk

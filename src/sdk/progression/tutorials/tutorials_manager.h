#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/progression/tutorials/tutorial_handler.h"

namespace KolbrinSdk {

// Holds the tutorials and their saved progress, and knows which one is running. An id that names no tutorial
// does nothing and is never completed.
class TutorialsManager final : public LoadableSingleton<TutorialsManager> {
 public:
  static constexpr const char* PROGRESS_KEY = "tutorial_progress";

  static void Describe(Fields<TutorialsManager>& fields);

  void StartLoading() override;

  // Questions
  std::shared_ptr<TutorialHandler> GetTutorial(const std::string& tutorialId) const;
  bool IsCompleted(const std::string& tutId) const;
  // All of them.
  bool IsCompleted() const;
  bool IsStageCompleted(const std::string& tutId, int stageNumber) const;
  // The stages of all tutorials are numbered through, for analytics.
  int GetStartingTutorialIndex(const std::string& tutorialId) const;
  bool IsLastTutorial(const std::string& tutorialId) const;

  // The stage that started last, until its tutorial ends; also between two stages. Empty when none runs.
  bool IsAnyTutorialRunning() const { return !_tutorialRunning.empty(); }
  const std::string& TutorialRunning() const { return _tutorialRunning; }
  const std::string& StageRunning() const { return _stageRunning; }

  // For triggers and stages
  void StartStage(const std::string& tutorialId, const std::string& stageName,
                  Ref<TutorialTrigger> triggeredBy);
  void StageCompleted(const std::string& tutorialId, const std::string& stageName);
  // Does nothing for one that has ended.
  void SkipTutorial(const std::string& tutorialId);

  // For the tutorials themselves
  void TutorialStarted(const std::string& tutorialId);
  void TutorialCompleted(const std::string& tutorialId);
  // In memory only.
  void UpdateTutorialProgress(const std::string& tutorialId, int stage);
  void SaveTutorialProgress();
  void SaveTutorialProgress(const std::string& tutorialId, int stage);

  std::vector<std::shared_ptr<TutorialHandler>> Tutorials;
  // Entries of tutorials that this version lacks are kept.
  std::vector<TutorialProgressModel> TutorialProgresses;

 private:
  std::vector<TutorialProgressModel> ReadProgress() const;

  std::string _tutorialRunning;
  std::string _stageRunning;
};

}  // namespace KolbrinSdk

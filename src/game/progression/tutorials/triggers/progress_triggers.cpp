#include "game/progression/tutorials/triggers/progress_triggers.h"

#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/liveops/welcomeback/welcome_back_manager.h"
#include "game/progression/dialogs/dialog_segment.h"
#include "game/progression/dialogs/dialogs_manager.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/resources/resource_cost.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/progression/tasks/tasks_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace Zund {

REGISTER_TYPE(OnTaskCompletedTrigger);
REGISTER_TYPE(OnTaskCollectedTrigger);
REGISTER_TYPE(OnSiteLevelTrigger);
REGISTER_TYPE(OnDialogEndedTrigger);
REGISTER_TYPE(OnCoinsToUnlockSiteTrigger);

void SettledStateTrigger::OnEnable() {
  TutorialTrigger::OnEnable();
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, [this] {
    _sceneReady = true;
    Check();
  });
  ListenWhileEnabled(WelcomeBackManager::OnOfflineGenerationProcessed, [this] {
    _offlineProcessed = true;
    Check();
  });
}

void SettledStateTrigger::Check() {
  if (_sceneReady && _offlineProcessed) FireIfReached();
}

void OnTaskCompletedTrigger::Describe(Fields<OnTaskCompletedTrigger>& fields) {
  fields.Base<TutorialTrigger>().Required("TaskId", &OnTaskCompletedTrigger::TaskId);
}

void OnTaskCompletedTrigger::OnEnable() {
  SettledStateTrigger::OnEnable();
  ListenWhileEnabled(TasksManager::OnTaskCompleted, [this](const TasksManager::Task& task) {
    if (task->TaskId == TaskId) TaskCompleted();
  });
}

bool OnTaskCompletedTrigger::IsTaskComplete() const {
  const TasksManager::Task task = FirstWhere(TasksManager::Instance->ActiveTasks, [&](const auto& active) {
    return active && active->TaskId == TaskId;
  });
  return task && task->IsComplete();
}

void OnTaskCompletedTrigger::FireIfReached() {
  if (IsTaskComplete()) TaskCompleted();
}

void OnTaskCompletedTrigger::TaskCompleted() {
  TutorialsManager& tutorials = *TutorialsManager::Instance;
  for (const TutorialTriggerModel& model : TriggerModels) {
    const auto tutorial = tutorials.GetTutorial(model.TutorialId);
    if (model.TriggerType != TutorialTriggerType::Other || !tutorial) continue;
    if (tutorial->Dependencies.empty() || tutorials.IsCompleted(tutorial->Dependencies.front())) {
      TryTriggerAction(model);
    } else {
      // Its end brings the retrigger that starts this one.
      tutorials.SkipTutorial(tutorial->Dependencies.front());
    }
  }
}

void OnTaskCompletedTrigger::Retrigger(const std::string& tutorialId, const std::string& stageName) {
  if (IsTaskComplete()) TutorialTrigger::Retrigger(tutorialId, stageName);
}

void OnTaskCompletedTrigger::Retrigger(const std::string& tutorialId) {
  if (IsTaskComplete()) TutorialTrigger::Retrigger(tutorialId);
}

void OnTaskCollectedTrigger::Describe(Fields<OnTaskCollectedTrigger>& fields) {
  fields.Base<TutorialTrigger>().Required("TaskId", &OnTaskCollectedTrigger::TaskId);
}

void OnTaskCollectedTrigger::OnEnable() {
  TutorialTrigger::OnEnable();
  ListenWhileEnabled(TasksManager::OnTaskCollected, [this](const TasksManager::Task& task) {
    if (task->TaskId == TaskId) Fire();
  });
}

void OnSiteLevelTrigger::Describe(Fields<OnSiteLevelTrigger>& fields) {
  fields.Base<TutorialTrigger>()
      .Required("Site", &OnSiteLevelTrigger::Site)
      .Required("Level", &OnSiteLevelTrigger::Level);
}

void OnSiteLevelTrigger::OnEnable() {
  SettledStateTrigger::OnEnable();
  ListenWhileEnabled(GeneratorManager::OnPurchasedGenerator, [this](const std::string& siteName) {
    if (siteName == Site) Check();
  });
}

void OnSiteLevelTrigger::FireIfReached() {
  const auto state = IdleUserManager::Instance->GetGeneratorFromUser(Site);
  if (state && state->Amount >= Level) Fire();
}

void OnDialogEndedTrigger::Describe(Fields<OnDialogEndedTrigger>& fields) {
  fields.Base<TutorialTrigger>()
      .Required("DialogSegmentId", &OnDialogEndedTrigger::DialogSegmentId)
      .RefersTo("dialog segment");
}

void OnDialogEndedTrigger::OnEnable() {
  SettledStateTrigger::OnEnable();
  ListenWhileEnabled(DialogSegment::OnDialogEnded, &OnDialogEndedTrigger::DialogEnded);
}

void OnDialogEndedTrigger::DialogEnded(int segmentId) {
  if (segmentId == DialogSegmentId && DialogsManager::Instance->WasAlreadyTriggered(segmentId)) Fire();
}

void OnCoinsToUnlockSiteTrigger::Describe(Fields<OnCoinsToUnlockSiteTrigger>& fields) {
  fields.Base<TutorialTrigger>().Required("Site", &OnCoinsToUnlockSiteTrigger::Site);
}

void OnCoinsToUnlockSiteTrigger::OnEnable() {
  TutorialTrigger::OnEnable();
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, &OnCoinsToUnlockSiteTrigger::LookUpPrice);
  ListenWhileEnabled(ExpeditionsManager::OnExpeditionCompleted, &OnCoinsToUnlockSiteTrigger::LookUpPrice);
  ListenWhileEnabled(ResourceManager::OnResourceBalanceChanged, &OnCoinsToUnlockSiteTrigger::BalanceChanged);
}

void OnCoinsToUnlockSiteTrigger::LookUpPrice() {
  _coinsNeeded.reset();
  const auto site = GeneratorManager::Instance->GetGeneratorByName(Site);
  const auto price = site ? std::dynamic_pointer_cast<ResourceCost>(site->UnlockCost) : nullptr;
  if (price) _coinsNeeded = price->Amount;
  Check();
}

void OnCoinsToUnlockSiteTrigger::BalanceChanged() {
  _coins = ResourceManager::Instance->GetResourceAmount(ResourceManager::POINTS);
  Check();
}

void OnCoinsToUnlockSiteTrigger::Check() {
  if (_coinsNeeded && _coins >= *_coinsNeeded && ExpeditionSitesManager::Instance->IsSiteUnlockable(Site))
    Fire();
}

}  // namespace Zund

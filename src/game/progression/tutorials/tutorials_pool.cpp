#include "game/progression/tutorials/tutorials_pool.h"

#include "engine/scene/scenes.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/sites/expedition_site_grid_item.h"
#include "game/shell/device_preferences.h"
#include "platform/storage/preferences.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/progression/tutorials/tutorial_handler.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace Zund {
namespace {

// The first tutorial's hand stage marks the device as one whose player has seen the comic. A player who
// finished that tutorial elsewhere, as one whose progress came from the cloud, never reaches the stage here,
// nor does one whose save is from further on and so leaves it behind, which is why this follows the skip.
void MarkTheDeviceOfAPlayerPastTheComic() {
  const auto& tutorials = TutorialsManager::Instance->Tutorials;
  if (tutorials.empty() || !tutorials.front()->IsCompleted()) return;
  if (Platform::Preferences::GetInt(FIRST_OPEN_LOCAL) == 0)
    Platform::Preferences::SetInt(FIRST_OPEN_LOCAL, 1);
}

// Where a launch would take it up, had its last milestone not been reached: after the one before.
int StageBeforeItsLastMilestone(const TutorialHandler& tutorial) {
  int resume = 0;
  for (int stage = 0; stage + 1 < Count(tutorial.Stages); ++stage) {
    if (tutorial.Stages[stage].IsMilestone) resume = stage + 1;
  }
  return resume;
}

// A tutorial that depends on it has begun, so the player has gone on from it.
bool IsFollowedOn(const std::string& tutorialId) {
  return std::ranges::any_of(TutorialsManager::Instance->Tutorials, [&](const auto& other) {
    return Contains(other->Dependencies, tutorialId) && other->IsStageCompleted(1);
  });
}

}  // namespace

REGISTER_TYPE(TutorialsPool);

void AssetReferenceTutorial::Describe(Fields<AssetReferenceTutorial>& fields) {
  fields.Required("TutorialId", &AssetReferenceTutorial::TutorialId)
      .Optional("Expedition", &AssetReferenceTutorial::Expedition)
      .Required("Asset", &AssetReferenceTutorial::Asset)
      .Optional("RaceSite", &AssetReferenceTutorial::RaceSite);
}

void TutorialsPool::Describe(Fields<TutorialsPool>& fields) {
  fields.Base<ObjectPool>()
      .Optional("TriggersObject", &TutorialsPool::TriggersObject)
      .Optional("TutorialAssets", &TutorialsPool::TutorialAssets);
}

void TutorialsPool::StartLoading() {
  if (std::exchange(_started, true)) return ObjectPool::StartLoading();
  SkipTutorialsLeftBehind();
  MarkTheDeviceOfAPlayerPastTheComic();
  LoadTutorialAssets(ObjectPoolAssets);
  if (TutorialsManager::Instance->IsCompleted()) return FinishedLoading(true);
  if (!TriggersObject) return ObjectPool::StartLoading();

  Assets::Load<Template>(*this, TriggersObject.Key(), [this](std::shared_ptr<Template> triggers) {
    if (triggers) Log::Catching([&] { triggers->Instantiate(GetNode()); });
    ObjectPool::StartLoading();
  });
}

// Their stages will never be loaded again, so what they lock would stay locked for good.
void TutorialsPool::SkipTutorialsLeftBehind() const {
  if (!ExpeditionsManager::Instance) return;
  TutorialsManager& tutorials = *TutorialsManager::Instance;
  for (const AssetReferenceTutorial& entry : TutorialAssets) {
    const bool isBehind =
        entry.Expedition != 0 && entry.Expedition < ExpeditionsManager::Instance->CurrentExpedition;
    if (isBehind && !tutorials.IsCompleted(entry.TutorialId)) tutorials.SkipTutorial(entry.TutorialId);
  }
}

// The tutorial ends as the race starts, before it is won, so a game closed during the race, or a race lost or
// left, would bring the player back to the site still to win with nothing pointing at it, unless the
// tutorials after it have begun. The saved progress stays as it is.
std::vector<std::string> TutorialsPool::RewindRacesStillToWin(PoolAssets& needed) const {
  std::vector<std::string> rewound;
  if (!ExpeditionsManager::Instance || !IdleUserManager::Instance) return rewound;
  for (const AssetReferenceTutorial& entry : TutorialAssets) {
    if (entry.RaceSite.empty() || entry.Expedition != ExpeditionsManager::Instance->CurrentExpedition)
      continue;
    const auto tutorial = TutorialsManager::Instance->GetTutorial(entry.TutorialId);
    if (!tutorial || !tutorial->HasEnded() || tutorial->WasSkipped() || IsFollowedOn(entry.TutorialId))
      continue;
    const auto site = IdleUserManager::Instance->GetGeneratorFromUser(entry.RaceSite);
    if (!site || site->Amount > 0) continue;
    tutorial->LoadTutorialProgress({entry.TutorialId, StageBeforeItsLastMilestone(*tutorial)});
    needed.insert(needed.end(), entry.Asset.begin(), entry.Asset.end());
    rewound.push_back(entry.TutorialId);
  }
  return rewound;
}

void TutorialsPool::TakeUpRacesStillToWin(Action loaded) {
  PoolAssets needed;
  RewindRacesStillToWin(needed);
  if (needed.empty()) return loaded();
  AddAndLoad(needed, std::move(loaded));
}

// The island has been filled in already, with no marker for the camera of a tutorial that had ended.
void TutorialsPool::TakeUpRacesLeft() {
  PoolAssets needed;
  const std::vector<std::string> rewound = RewindRacesStillToWin(needed);
  if (rewound.empty()) return;
  AddAndLoad(needed, Guard([rewound] {
               for (const Ref<ExpeditionSiteGridItem>& site : Scenes::FindAll<ExpeditionSiteGridItem>())
                 site->FollowTutorials();
               for (const std::string& id : rewound) {
                 const auto tutorial = TutorialsManager::Instance->GetTutorial(id);
                 if (tutorial && !tutorial->HasEnded())
                   TutorialsEvents::StageIsReadyToStart(id, tutorial->CurrentStage);
               }
             }));
}

void TutorialsPool::LoadTutorialAssets(PoolAssets& list) const {
  const Ref<ExpeditionsManager> expeditions = ExpeditionsManager::Instance;
  for (const AssetReferenceTutorial& entry : TutorialAssets) {
    if (!expeditions || TutorialsManager::Instance->IsCompleted(entry.TutorialId)) continue;
    if (entry.Expedition != 0 && entry.Expedition != expeditions->CurrentExpedition) continue;
    list.insert(list.end(), entry.Asset.begin(), entry.Asset.end());
  }
}

void TutorialsPool::LoadTutorialAssetsAsync(Action callback) {
  PoolAssets needed;
  LoadTutorialAssets(needed);
  AddAndLoad(needed, std::move(callback));
}

void TutorialsPool::UnloadTutorialAssets() {
  for (const AssetReferenceTutorial& entry : TutorialAssets) Unload(entry.Asset);
}

}  // namespace Zund

#include "game/progression/tutorials/tutorials_pool.h"

#include "game/expeditions/rules/expeditions_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace Zund {

REGISTER_TYPE(TutorialsPool);

void AssetReferenceTutorial::Describe(Fields<AssetReferenceTutorial>& fields) {
  fields.Required("TutorialId", &AssetReferenceTutorial::TutorialId)
      .Optional("Expedition", &AssetReferenceTutorial::Expedition)
      .Required("Asset", &AssetReferenceTutorial::Asset);
}

void TutorialsPool::Describe(Fields<TutorialsPool>& fields) {
  fields.Base<ObjectPool>()
      .Optional("TriggersObject", &TutorialsPool::TriggersObject)
      .Optional("TutorialAssets", &TutorialsPool::TutorialAssets);
}

void TutorialsPool::StartLoading() {
  if (std::exchange(_started, true)) return ObjectPool::StartLoading();
  SkipTutorialsLeftBehind();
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

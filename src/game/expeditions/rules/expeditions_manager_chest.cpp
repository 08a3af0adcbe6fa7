// What the floating chest holds.

#include "game/backend/zund_transactions.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/liveops/chest/ad_hoc_dialog.h"
#include "game/progression/rewards/rewards_helper.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/idle/generators/resource_generation_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/resources/resource_transaction.h"

namespace Zund {

namespace {

double ProductionPerSecond() { return ResourceGenerationManager::Instance->GetGenerationPerSecond(); }

}  // namespace

// The four weights are laid end to end and the roll covers their sum, so they needn't add up to 1.
// With weights 5, 3, 1 and 1 the bounds are 5, 8 and 9: a roll of 4 is minor production, 6 major
// production, 8.5 soft and 9.5 hard.
void ExpeditionsManager::SetChestAdHocReward() {
  const float minorBound = _adHocModel.MinorProb;
  const float productionBound = minorBound + _adHocModel.MajorResourceProb;
  const float softBound = productionBound + _adHocModel.MajorSoftProb;
  const float roll = Random::Float(0, softBound + _adHocModel.MajorHardProb);
  // Without production such a chest would be empty, so these rolls fall through to the soft reward
  // below, which counts as major.
  if (roll <= productionBound && ProductionPerSecond() > 0) return PrepareProductionReward(roll > minorBound);

  _majorReward = true;
  _adHocTransaction = roll <= softBound
                          ? std::make_shared<ZundCurrencyTransaction>("soft", _adHocModel.MajorSoftAmount)
                          : std::make_shared<ZundCurrencyTransaction>("hard", _adHocModel.MajorHardAmount);
}

void ExpeditionsManager::SetMinorChestAdHocReward() { PrepareProductionReward(false); }

void ExpeditionsManager::SetMajorChestAdHocReward() { PrepareProductionReward(true); }

// At 10 points per second, a setting of 60 seconds prepares 600 points.
void ExpeditionsManager::PrepareProductionReward(bool major) {
  const float seconds = major ? _adHocModel.MajorResourceSeconds : _adHocModel.MinorResourceSeconds;
  _adHocTransaction =
      std::make_shared<ResourceTransaction>(ResourceManager::POINTS, ProductionPerSecond() * seconds);
  _majorReward = major;
}

// A production reward is rebuilt at the present rate with the same size; a currency reward keeps
// the amount it was prepared with.
void ExpeditionsManager::OpenChestAdHoc() {
  if (!_adHocTransaction) return;
  // Production may have grown while the chest was in the air.
  if (dynamic_cast<const ResourceTransaction*>(_adHocTransaction.get()))
    PrepareProductionReward(_majorReward);
  if (_majorReward) return MajorRewardAction();
  MinorRewardAction();
}

void ExpeditionsManager::MinorRewardAction() {
  RewardsHelper::ShowChestReward(_adHocTransaction->ApplyTransaction("AdHoc", true),
                                 Guard(&ExpeditionsManager::ChestOpened), true);
}

// The popup gets its own pointer to the reward, so preparing another one meanwhile doesn't change
// the offer.
void ExpeditionsManager::MajorRewardAction() {
  PanelsEvents::Show<AdHocDialog>(*this, AdHocDialog::PANEL, PanelBehavior::KeepActive,
                                  [this, reward = _adHocTransaction](AdHocDialog& popup) {
                                    popup.Popuplate(reward, Guard(&ExpeditionsManager::ChestOpened));
                                  });
}

// The scene may be gone by the time the reward has been presented.
void ExpeditionsManager::ChestOpened() {
  if (ExpeditionScene::Instance) ExpeditionScene::Instance->ScheduleChest();
}

}  // namespace Zund

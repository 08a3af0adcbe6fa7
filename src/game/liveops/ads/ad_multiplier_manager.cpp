/*
 * Turns watched videos into a stacked production bonus and into progress towards a randomly drawn
 * reward. StartLoading must read the table before the player's place and the stack, as both depend
 * on it. WatchAd raises a flag, and AdWatched counts a closed video only while that flag is up.
 * UpdateMultiplier does nothing until OfflineFinished has opened it; from then on each refresh of
 * the artifacts' modifiers rebuilds the bonus.
 */
#include "game/liveops/ads/ad_multiplier_manager.h"

#include "game/idle/modifiers/zund_modifiers_model.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "platform/window/device.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/liveops/ads/ads_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

constexpr const char* USER_KEY = "ad_multiplier";
constexpr double CLAIM_CALLBACK_SECONDS = 0.2;

}  // namespace

REGISTER_TYPE(AdMultiplierManager);

void AdMultiplierManager::OnEnable() {
  StackedAdBonus::OnEnable();
  ListenWhileEnabled(AdsManager::OnRewardedVideoClosed, &AdMultiplierManager::AdWatched);
  ListenWhileEnabled(ArtifactsManager::OnModifiersRefreshed, &AdMultiplierManager::UpdateMultiplier);
}

void AdMultiplierManager::StartLoading() {
  const std::string key = LimitedTimeEventsManager::GetConfigurationMapping("ad_production_multiplier", true);
  // If the table cannot be loaded, _model keeps the values it had, at first zeros and no rewards.
  if (const auto table = ConfigHelper::LoadConfig<AdMultiplierModel>(key)) _model = *table;
  LoadUserModel();
  LoadStack(_model.MaxAdsStacked, _model.AdBonusDuration);
  FinishedLoading(true);
}

void AdMultiplierManager::LoadUserModel() {
  const auto stored = StoredData::Read<AdMultiplierUserModel>(USER_KEY);
  if (!stored) return SetNextReward();
  _userModel = *stored;
  // With no rewards to draw from, the stored place waits for a table that has some.
  if (!GetMultiplierReward(_userModel.Id) && !_model.Rewards.empty()) SetNextReward();
}

void AdMultiplierManager::SaveUserModel() const {
  PlayerManager::Instance->SetPlayerData(USER_KEY, ToJson(_userModel, Writer::Mode::Full),
                                         GameModeManager::CurrentGameMode());
}

void AdMultiplierManager::WatchAd() {
  // A second tap while a video is still awaited does nothing.
  if (std::exchange(_watchingAd, true)) return;
  Platform::Device::Current().SetKeepAwake(true);
  AudioManager::Instance->SilenceBuses();
  AdsManager::Instance->ShowRewardedVideo(PLACEMENT);
}

void AdMultiplierManager::AdWatched(bool result) {
  Platform::Device::Current().SetKeepAwake(false);
  // The event comes for videos of other screens too; the flag tells whether this one was started
  // here.
  if (!std::exchange(_watchingAd, false)) return;
  // The track moves on only when the video was completed and the stack took it. The sound is
  // restored in either case.
  if (result && StackAd()) {
    ++_userModel.AdsWatched;
    SaveUserModel();
    OnAdStacked.Raise();
  }
  AudioManager::Instance->RestoreBuses();
}

float AdMultiplierManager::GetAdBonusMultiplier() const {
  return static_cast<float>(_model.AdBonusMultiplier +
                            ZundModifiersModel::Instance->ExtraAdMultiplerByGroup.Result());
}

int64_t AdMultiplierManager::GetNextAdAvailableTime() const {
  if (GetAdsStarted() <= 0 || CanWatchMoreAds()) return 0;
  // An ad started at 1000 with a duration of 3600 leaves 3100 seconds at time 1500.
  return GetAdsStarted() + GetAdBonusDuration() - TimeHelper::GetTimeInServer();
}

void AdMultiplierManager::UpdateMultiplier() {
  if (!_bonusActive) return;
  // Removed before it is added again, so the bonus never counts twice; once it has expired it just
  // stays removed.
  RemoveAdBonusModifier();
  if (IsAdBonusActive()) AddAdBonusModifier();
}

void AdMultiplierManager::OfflineFinished() {
  // Must be set first, or UpdateMultiplier returns without doing anything.
  _bonusActive = true;
  UpdateMultiplier();
  CheckIfShouldUnstack();
}

const AdMultiplierReward* AdMultiplierManager::GetMultiplierReward(int id) const {
  const auto found = std::ranges::find(_model.Rewards, id, &AdMultiplierReward::Id);
  return found == _model.Rewards.end() ? nullptr : &*found;
}

void AdMultiplierManager::SetNextReward() {
  // AdsWatched is not named here and so starts again at 0.
  _userModel = {.Id = _model.RewardIdAt(Random::Float())};
  SaveUserModel();
}

void AdMultiplierManager::ClaimReward(Action callback) {
  const AdMultiplierReward* earned = GetMultiplierReward(_userModel.Id);
  if (!earned || _userModel.AdsWatched < earned->AdsNeeded) return;
  // The next reward is drawn and saved before this one is paid, so the count that earned it is
  // already used up. `earned` points into the table, not into _userModel, and stays valid.
  SetNextReward();
  if (callback) After(CLAIM_CALLBACK_SECONDS, std::move(callback));
  if (!earned->Reward) return;
  RewardsHelper::ShowChestReward(earned->Reward->ApplyTransaction(PLACEMENT, true), {}, true);
}

}  // namespace Zund

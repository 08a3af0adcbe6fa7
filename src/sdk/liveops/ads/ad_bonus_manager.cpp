/*
 * Loads the ad bonus settings, restores the stacked ads from them, and applies the bonus modifier
 * once the offline catch-up has finished.
 */
#include "sdk/liveops/ads/ad_bonus_manager.h"

#include "sdk/backend/title/title_tables.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/liveops/events/limited_time_events_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(AdBonusManager);
REGISTER_TABLE(ads, AdsModel);

void AdsModel::Describe(Fields<AdsModel>& fields) {
  fields.Required("MaxAdsStacked", &AdsModel::MaxAdsStacked)
      .Required("AdBonusDuration", &AdsModel::AdBonusDuration)
      .Required("AdBonusMultiplier", &AdsModel::AdBonusMultiplier)
      .Optional("CustomData", &AdsModel::CustomData);
}

void AdBonusManager::StartLoading() {
  const std::string key = LimitedTimeEventsManager::GetConfigurationMapping("ads", true);
  // Without a table _adsModel keeps its current values. The stack is loaded afterwards because it
  // needs the limit and duration read here.
  if (const auto table = ConfigHelper::LoadConfig<AdsModel>(key)) _adsModel = *table;
  LoadStack(_adsModel.MaxAdsStacked, _adsModel.AdBonusDuration);
  FinishedLoading(true);
}

void AdBonusManager::AdWatched() {
  // Listeners hear only of an ad that StackAd accepted.
  if (StackAd()) OnAdStacked.Raise();
}

void AdBonusManager::OfflineFinished() {
  if (IsAdBonusActive()) AddAdBonusModifier();
  CheckIfShouldUnstack();
}

}  // namespace KolbrinSdk

/*
 * Bridges two events that can come in either order: the arrival of an attribution record and the
 * loading of analytics. Each leads to the same check, which sends the record once both have
 * happened. A deferred deep link is only logged.
 */
#include "game/services/analytics/attribution_manager.h"

#include "sdk/core/loading/dependency_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace Zund {

REGISTER_TYPE(AttributionManager);

void AttributionManager::Describe(Fields<AttributionManager>& fields) {
  fields.Optional("Reference", &AttributionManager::Reference);
}

void AttributionManager::OnEnable() {
  // Covers a record that arrives before analytics is ready, by checking again whenever something
  // finishes loading.
  ListenWhileEnabled(DependencyManager::OnSomethingFinished, &AttributionManager::CheckToTrackAttribution);
}

void AttributionManager::OnStart() {
  auto& service = Services::Get<Platform::Attribution>();
  Listen(service.OnDeferredDeepLink, &AttributionManager::DeferredDeeplinkCallback);
  Listen(service.OnChanged, &AttributionManager::AttributionChangedDelegate);
  // Started after both listeners are attached, so that a report made during the start is not
  // missed.
  service.Start(Reference);
}

void AttributionManager::DeferredDeeplinkCallback(const std::string& deeplinkURL) {
  Log::Info("Deeplink URL: " + deeplinkURL);
}

void AttributionManager::AttributionChangedDelegate(const Platform::AttributionRecord& attribution) {
  _attribution = attribution;
  // A later change sets this again, so the new record is sent too.
  _waitingManager = true;
  CheckToTrackAttribution();
}

void AttributionManager::CheckToTrackAttribution() {
  if (_waitingManager && AnalyticsManager::Instance && AnalyticsManager::Instance->IsLoaded)
    TrackAttribution();
}

void AttributionManager::TrackAttribution() {
  // Cleared so that further loading events do not send the same record again.
  _waitingManager = false;
  AnalyticsManager::TrackCustomProperty("attribution_network", _attribution.Network);
  AnalyticsManager::TrackCustomProperty("attribution_campaign", _attribution.Campaign);
  AnalyticsManager::TrackCustomProperty("attribution_adgroup", _attribution.AdGroup);
  AnalyticsManager::TrackCustomProperty("attribution_creative", _attribution.Creative);
  AnalyticsManager::TrackCustomProperty("attribution_adid", _attribution.AdvertisingId);
  AnalyticsManager::TrackCustomProperty("attribution_costType", _attribution.CostType);
  // The amount is optional. If absent, its property is not sent at all, rather than sent as zero.
  if (_attribution.CostAmount) {
    AnalyticsManager::TrackCustomProperty("attribution_costAmount",
                                          fmt::format("{}", *_attribution.CostAmount));
  }
  AnalyticsManager::TrackCustomProperty("attribution_costCurrency", _attribution.CostCurrency);
}

}  // namespace Zund

/*
 * Fits the base cloud service to the game: it adds the player id at start-up, passes ignored
 * events to the shared rules, and overrides how currency events are named and which earned items
 * are reported.
 */
#include "game/services/analytics/zund_cloud_analytics_service.h"

#include "game/services/analytics/zund_analytics_rules.h"
#include "platform/analytics/analytics.h"
#include "sdk/backend/player/player_manager.h"

namespace Zund {

void ZundCloudAnalyticsService::InitializeAnalytics(Action initializationFinished) {
  // Comes before the base class receives the callback, so whatever runs on completion finds the id
  // already attached.
  ZundAnalyticsRules::AttachPlayerId(*this);
  CloudAnalyticsService::InitializeAnalytics(std::move(initializationFinished));
}

void ZundCloudAnalyticsService::EventIgnored(const std::string& eventName, const AnalyticsData& data) {
  ZundAnalyticsRules::SendReshaped(*this, eventName, data);
}

std::string ZundCloudAnalyticsService::CurrencyEventName(Flow flow, const std::string& currencyKey) const {
  if (currencyKey != PlayerManager::HARD_CURRENCY)
    return CloudAnalyticsService::CurrencyEventName(flow, currencyKey);
  // Any flow other than Earn counts as spending.
  return flow == Flow::Earn ? Platform::CloudAnalytics::EARN_CURRENCY_EVENT
                            : Platform::CloudAnalytics::SPEND_CURRENCY_EVENT;
}

bool ZundCloudAnalyticsService::ReportsEarned(const std::string& itemClass) const {
  return itemClass == "Token" || itemClass == "Artifact";
}

}  // namespace Zund

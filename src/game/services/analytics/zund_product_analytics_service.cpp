/*
 * Wraps the base start-up so that the player id is sent before the caller hears that it has
 * finished, and hands ignored events to the shared rules.
 */
#include "game/services/analytics/zund_product_analytics_service.h"

#include "game/services/analytics/zund_analytics_rules.h"

namespace Zund {

void ZundProductAnalyticsService::InitializeAnalytics(Action initializationFinished) {
  // The base gets an empty callback, because the real one must wait until the id is attached
  // below.
  ProductAnalyticsService::InitializeAnalytics({});
  ZundAnalyticsRules::AttachPlayerId(*this);
  Call(initializationFinished);
}

void ZundProductAnalyticsService::EventIgnored(const std::string& eventName, const AnalyticsData& data) {
  ZundAnalyticsRules::SendReshaped(*this, eventName, data);
}

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/services/analytics/cloud_analytics_service.h"

namespace Zund {

// Attaches the player id, reports "hard" through the cloud's own currency events, of items only tokens and
// artifacts, and sends reshaped forms of the ignored events.
class ZundCloudAnalyticsService final : public CloudAnalyticsService {
 public:
  void InitializeAnalytics(Action initializationFinished) override;
  void EventIgnored(const std::string& eventName, const AnalyticsData& data) override;

 protected:
  std::string CurrencyEventName(Flow flow, const std::string& currencyKey) const override;
  bool ReportsEarned(const std::string& itemClass) const override;
};

}  // namespace Zund

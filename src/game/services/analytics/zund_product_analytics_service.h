#pragma once

#include "game/game.h"
#include "sdk/services/analytics/product_analytics_service.h"

namespace Zund {

// Sends the player id as a user property, and reshaped forms of the ignored events.
class ZundProductAnalyticsService final : public ProductAnalyticsService {
 public:
  static constexpr const char* PLAYER_ID_PROPERTY = "CloudPlayerId";

  void InitializeAnalytics(Action initializationFinished) override;
  void SetUserId(const std::string& userId) override { TrackCustomProperty(PLAYER_ID_PROPERTY, userId); }
  void EventIgnored(const std::string& eventName, const AnalyticsData& data) override;
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/services/analytics/analytics_service.h"

namespace Zund {

// What the game's two analytics services do alike.
namespace ZundAnalyticsRules {

// When sign-in has already given one.
void AttachPlayerId(IAnalyticsService& service);

// Sends the game's own form of an ignored tutorial or ad event; any other is dropped.
void SendReshaped(IAnalyticsService& service, const std::string& eventName, const AnalyticsData& data);

}  // namespace ZundAnalyticsRules

}  // namespace Zund

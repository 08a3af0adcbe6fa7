/*
 * Turns tutorial and ad events into the form that the game reports, and sends them through the
 * service that the caller passes in. SendReshaped picks the branch by event name, and the local
 * helpers build the event's name or fields. Nothing is stored between calls.
 */
#include "game/services/analytics/zund_analytics_rules.h"

#include "game/liveops/ads/ad_multiplier_manager.h"
#include "platform/analytics/analytics.h"
#include "sdk/backend/player/player_manager.h"

namespace Zund {
namespace {

// Every key asked for ends up in the result, even one that `data` lacks: it then holds whatever
// GetOr falls back to.
AnalyticsData Pick(const AnalyticsData& data, std::initializer_list<const char*> keys) {
  AnalyticsData picked;
  for (const char* key : keys) picked[key] = data.GetOr(key);
  return picked;
}

// The match is exact, capitals included, and an unknown result keeps the general name.
const char* TutorialEventName(const std::string& result) {
  if (result == "STARTED") return "TutorialStepBegin";
  if (result == "COMPLETED") return "TutorialStepEnd";
  if (result == "SKIPPED") return "TutorialSkipped";
  return "TutorialAction";
}

AnalyticsData ReshapeAdAction(const AnalyticsData& data) {
  AnalyticsData reshaped = Pick(data, {"adType", "adPlacement", "actionType"});
  // Without the manager, or for another placement, "adData" is left out altogether rather than
  // sent empty.
  if (reshaped["adPlacement"].Content.ToText() == AdMultiplierManager::PLACEMENT &&
      AdMultiplierManager::Instance) {
    reshaped["adData"] = AdMultiplierManager::Instance->GetBonusTimeRemaining();
  }
  return reshaped;
}

}  // namespace

void ZundAnalyticsRules::AttachPlayerId(IAnalyticsService& service) {
  const auto& player = PlayerManager::Instance;
  if (player && !player->GetPlayerId().empty()) service.SetUserId(player->GetPlayerId());
}

void ZundAnalyticsRules::SendReshaped(IAnalyticsService& service, const std::string& eventName,
                                      const AnalyticsData& data) {
  if (eventName == "TutorialAction") {
    // The result goes into the event's name and not into its fields: "SKIPPED" sends
    // "TutorialSkipped" with the id, stage and index.
    service.TrackCustomEvent(TutorialEventName(data.GetOr("Result").Content.ToText()),
                             Pick(data, {"TutorialId", "StageName", "Index"}));
  } else if (eventName == "TutorialStarted") {
    service.TrackCustomEvent(Platform::CloudAnalytics::TUTORIAL_BEGIN_EVENT, data);
  } else if (eventName == "TutorialEnded") {
    service.TrackCustomEvent(Platform::CloudAnalytics::TUTORIAL_COMPLETE_EVENT, data);
  } else if (eventName == "AdAction") {
    service.TrackCustomEvent(eventName, ReshapeAdAction(data));
  }
}

}  // namespace Zund

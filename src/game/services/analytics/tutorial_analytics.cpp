/*
 * Turns completed tutorials into analytics events by comparing their ids with the configured ones.
 * It also registers the check by which a text counts as a tutorial id, using the definition files.
 */
#include "game/services/analytics/tutorial_analytics.h"

#include "engine/assets/content.h"
#include "engine/assets/content_check.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace Zund {

namespace {

// The tutorials that TutorialsManager is given, whose ids a completion carries.
bool IsTutorial(const std::string& id) {
  // The files are read on each call, and the search stops at the first one that holds the id.
  for (const std::string& path : Content::List("lists/tutorials/definitions", ".json")) {
    const Value definitions = Content::ReadJson(path);
    if (std::ranges::any_of(definitions.AsList(),
                            [&](const Value& tutorial) { return tutorial["TutorialId"].ToText() == id; }))
      return true;
  }
  return false;
}
// This is the kind that the RefersTo("tutorial") fields below name.
REGISTER_NAME_KIND("tutorial", IsTutorial);

}  // namespace

REGISTER_TYPE(TutorialAnalytics);

void TutorialAnalytics::Describe(Fields<TutorialAnalytics>& fields) {
  fields.Optional("LastTutorial", &TutorialAnalytics::LastTutorial)
      .RefersTo("tutorial")
      .Optional("TutorialCheckPoints", &TutorialAnalytics::TutorialCheckPoints)
      .RefersTo("tutorial")
      .Optional("EndTutorialCheckpoint", &TutorialAnalytics::EndTutorialCheckpoint)
      .RefersTo("tutorial");
}

void TutorialAnalytics::OnEnable() {
  ListenWhileEnabled(TutorialsEvents::OnTutorialCompleted, &TutorialAnalytics::TutorialCompleted);
}

void TutorialAnalytics::TutorialCompleted(const std::string& id) {
  // The three checks are independent, so one id can send up to three events.
  if (id == LastTutorial) {
    // The session count is the one kept for the current game mode.
    const int sessions = PlayerManager::Instance->GetCounter(CountersConstants::SESSIONS_AMOUNT,
                                                             GameModeManager::CurrentGameMode());
    AnalyticsManager::TrackCustomEvent("TutorialSessions", {{"Sessions", sessions}});
  }
  // A negative index means that the id is no checkpoint. Event names count from 1, so index 0
  // sends tutorial_checkpoint_1, and reordering the list changes which tutorial each name stands
  // for.
  if (const int index = IndexOf(TutorialCheckPoints, id); index >= 0) {
    AnalyticsManager::TrackCustomEvent(fmt::format("tutorial_checkpoint_{}", index + 1));
  }
  if (id == EndTutorialCheckpoint) AnalyticsManager::TrackCustomEvent("tutorial_checkpoint_end");
}

}  // namespace Zund

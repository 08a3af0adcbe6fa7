/*
 * Gives scenes developer actions, bound by name in Describe, that work on the shared player
 * manager, preferences and crash reporter.
 */
#include "sdk/backend/tools/developer_buttons.h"

#include "engine/scene/application.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/storage/preferences.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/loading/dependency_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(TimeTravelButton);
REGISTER_TYPE(ResetProgressButton);
REGISTER_TYPE(CrashReportButton);

void TimeTravelButton::Describe(Fields<TimeTravelButton>& fields) {
  fields.Required("Duration", &TimeTravelButton::Duration)
      .Action("ApplyTimeTravel", &TimeTravelButton::ApplyTimeTravel);
}

void TimeTravelButton::ApplyTimeTravel() { PlayerManager::Instance->AddTimeTravel(Duration); }

void ResetProgressButton::Describe(Fields<ResetProgressButton>& fields) {
  fields.Action("ResetUser", &ResetProgressButton::ResetUser);
}

void ResetProgressButton::ResetUser() {
  // This also drops the device preference that names a progress file, so the next launch does not
  // begin from one.
  Platform::Preferences::DeleteAll();
  // Quitting waits for the callback, as leaving at once could cut the deletion short.
  PlayerManager::Instance->DeletePlayerData([] { Application::Current().RequestQuit(); });
}

void CrashReportButton::Describe(Fields<CrashReportButton>& fields) {
  fields.Optional("Dep", &CrashReportButton::Dep).Action("Crash", &CrashReportButton::Crash);
}

void CrashReportButton::Crash() {
  auto& reporter = Services::Get<Platform::CrashReporter>();
  const DependencyManager& loader = Dep ? *Dep : *DependencyManager::Instance;
  // Breadcrumbs reach only the reports filed after them, so the whole loading state is logged,
  // unfinished things first, before ReportNonFatal.
  for (const auto& thing : loader.ThingsToLoad)
    reporter.Log(thing->Id + (thing->IsLoading ? " is loading" : " is waiting"));
  for (const auto& thing : loader.ThingsDoneLoading) reporter.Log(thing->Id + " has been loaded");
  reporter.ReportNonFatal("log");
}

}  // namespace KolbrinSdk

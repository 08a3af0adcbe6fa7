/*
 * Brings up the back end for rule tests in two stages: CreateBackend binds the services and makes
 * the managers, then LoadBackend writes the test's tables and runs the loaders one after another.
 * Each loader must finish before the next starts. Settings, network and recorded analytics belong
 * to the fixture and are bound again on every boot, so recorded events add up across restarts.
 */
#include "tests/support/backend_test.h"

#include "platform/cloud/embedded_online_services.h"
#include "sdk/backend/cloud/authentication_manager.h"
#include "sdk/backend/cloud/backend_manager.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/backend/player/player_loaders.h"
#include "sdk/backend/title/cloud_title_service.h"
#include "sdk/backend/title/title_loaders.h"
#include "sdk/backend/title/title_manager.h"
#include "sdk/core/errors/error_report_manager.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {
namespace {

constexpr const char* TABLES_FOLDER = "test_tables";

}  // namespace

std::vector<Value> RecordedAnalytics::Named(std::string_view eventName) const {
  std::vector<Value> found;
  for (const auto& [name, parameters] : Events) {
    if (name == eventName) found.push_back(parameters);
  }
  return found;
}

void RecordedAnalytics::TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) {
  Events.emplace_back(eventName, PlainValuesOf(data));
}

void BackendTest::SetTable(const std::string& key, std::string_view json) {
  // The stored text serves the next LoadBackend. If a title manager exists, its live data changes
  // too, in the normalized form; before CreateBackend there is none to change.
  _tables[key] = json;
  if (TitleManager::Instance) TitleManager::Instance->TitleData.Data[key] = TitleManager::Normalize(json);
}

void BackendTest::CreateBackend() {
  Platform::BindEmbeddedOnlineServices(Network);
  Services::Bind<SdkConfiguration>(Settings);
  Services::Bind<ITitleService>(std::make_shared<CloudTitleService>());
  // The catalogue must follow a change of game mode before the player's modifier items do.
  Make<ItemsManager>();
  Make<PlayerManager>();
  // Set before any loader runs, so that the tables are read from the test's own folder.
  Make<TitleManager>()->TablesFolder = TABLES_FOLDER;
  Make<BackendManager>();
  Make<GameplayModifiersManager>();
  Make<AnalyticsManager>()->AnalyticsServices = {Analytics};
  Load<ErrorReportManager>();
}

void BackendTest::LoadBackend() {
  for (const auto& [key, json] : _tables) WriteContent(fmt::format("{}/{}.json", TABLES_FOLDER, key), json);
  Load<LocalPlayerLoader>();
  Load<LocalTitleDataLoader>();
  // Managers made in CreateBackend are loaded through their Instance; Load with a type would make
  // a second one.
  Load(BackendManager::Instance);
  Load<AuthenticationManager>();
  Load<ServerTitleDataLoader>();
  Load(AnalyticsManager::Instance);
  Load<ServerPlayerLoader>();
  Load<LimitedTimeEventsManager>();
  Load(ItemsManager::Instance);
}

void BackendTest::Boot() {
  CreateBackend();
  LoadBackend();
}

void BackendTest::Restart(double secondsLater) {
  // Quit has to come first, because Relaunch drops the application without saving.
  App().Quit();
  Relaunch(secondsLater);
  Boot();
}

void BackendTest::Load(Ref<ILoadable> loadable) {
  loadable->StartLoading();
  // A loadable that is ready at once costs no frame. On a time-out the failure is recorded, but
  // the caller still carries on.
  RunUntil([&] { return loadable->IsLoaded; });
}

void BackendTest::LoadTexts() {
  bool loaded = false;
  // The callback's argument is ignored, so the wait ends whatever result is reported.
  Localization::LoadDictionary("English", [&](bool) { loaded = true; });
  RunUntil([&] { return loaded; });
}

void BackendTest::GiveItem(const std::string& itemName, int amount) {
  EXPECT_EQ(ItemTransaction(itemName, amount).ApplyTransaction("Test", false).Error, "") << itemName;
}

}  // namespace KolbrinSdk

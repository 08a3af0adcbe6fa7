/*
 * Starts the analytics services and passes each report on to them. StartLoading takes the
 * configuration and the service list, then waits until every service has called
 * ServiceInitialized; only then does loading finish and do the periodic dispatches and health
 * reports begin. The static reports meet in FanOut, which drops them unless a loaded manager with
 * a configuration exists. Custom events first pass the ignore and rename rules, while health
 * reports go to the services directly.
 */
#include "sdk/services/analytics/analytics_manager.h"

#include "engine/scene/scenes.h"
#include "platform/analytics/analytics.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/services/analytics/analytics_configuration.h"
#include "sdk/services/analytics/health_counter.h"

namespace KolbrinSdk {
namespace {

// These names are matched against the ignore list and sent as they stand, without renaming or
// suffix.
constexpr const char* FRAME_RATE_EVENT = "HealthAVGFPS";
constexpr const char* MEMORY_EVENT = "HealthMemStatus";

}  // namespace

REGISTER_TYPE(AnalyticsManager);

void AnalyticsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  ListenWhileEnabled(PlayerManager::OnPlayerIdSet, &SetUserId);
}

void AnalyticsManager::OnDestroy() {
  // Without a configuration loading still finishes, but no service was initialized, so none is
  // told of the session's end.
  if (!IsLoaded || !_analyticsConfiguration) return;
  for (const auto& service : AnalyticsServices) service->TrackSessionEndEvent();
}

// Adds up the time spent in the background, which ReportHealth subtracts. A pause at 100 seconds
// and a return at 130 add 30.
void AnalyticsManager::OnApplicationPause(bool paused) {
  if (paused) {
    _goToBackgroundTime = Time::Real();
  } else {
    _totalBackgroundTime += Time::Real() - _goToBackgroundTime;
  }
}

void AnalyticsManager::StartLoading() {
  LogHelper::LogSdk("Starting Analytics...");
  _analyticsConfiguration = AnalyticsConfiguration::Current();
  if (!_analyticsConfiguration) {
    LogHelper::LogWarning("Need to assign a AnalyticsConfiguration to the SDKConfiguration.");
    // Loading counts as a success so that the game can go on without analytics. IsReporting stays
    // false, because there is no configuration, and all reports are dropped.
    return FinishedLoading(true);
  }
  // Reset before any service is initialized, since a service may call back at once, while the loop
  // below is still running.
  _servicesInitialized = 0;
  _sessionId = Random::NewUuid();
  const auto bound = Services::Find<AnalyticsServiceList>();
  // Services that were filled in beforehand take precedence over the bound list.
  if (bound && AnalyticsServices.empty()) AnalyticsServices = *bound;
  if (AnalyticsServices.empty()) {
    LogHelper::LogSdk("No analytics service set up");
    return FinishedLoading(true);
  }
  for (const auto& service : AnalyticsServices)
    service->InitializeAnalytics(Guard(&AnalyticsManager::ServiceInitialized));
}

void AnalyticsManager::ServiceInitialized() {
  // With 3 services, the first two calls return here and the third goes on. A service that never
  // calls back keeps loading from finishing, and calls beyond the count do nothing.
  if (++_servicesInitialized != Count(AnalyticsServices)) return;
  LogHelper::LogSdk("Analytics Finished Loading");
  // Has to come before the first dispatch, because FanOut drops everything until the manager is
  // loaded.
  FinishedLoading(true);
  const auto dispatch = [] { FanOut(&IAnalyticsService::DispatchEvents); };
  dispatch();
  Every(_analyticsConfiguration->DispatchEventsPeriod, dispatch);
  StartHealthReports();
}

void AnalyticsManager::StartHealthReports() {
  if (_analyticsConfiguration->Ignores(FRAME_RATE_EVENT) && _analyticsConfiguration->Ignores(MEMORY_EVENT)) {
    // With both names ignored no readings are taken, and the services are told just once, not
    // every period.
    return FanOut([](IAnalyticsService& service) {
      service.EventIgnored(FRAME_RATE_EVENT, {});
      service.EventIgnored(MEMORY_EVENT, {});
    });
  }
  const Ref<HealthCounter> counter = Get<HealthCounter>();
  // Without a HealthCounter beside this component there are no health reports.
  if (!counter) return;
  ReportHealth(*counter);
  Every(_analyticsConfiguration->HealthDispatchEventsPeriod, [this, counter] { ReportHealth(*counter); });
}

void AnalyticsManager::ReportHealth(HealthCounter& counter) {
  const HealthCounter::Reading reading = counter.TakeReading();
  const auto sessionTime = static_cast<float>(Time::Real());
  // Session time less background time: 600 seconds with 120 in the background give 480.
  const auto foregroundTime = static_cast<float>(Time::Real() - _totalBackgroundTime);
  // The first report makes both maps in their order; later ones only change their values.
  _frameReport["AverageFPS"] = reading.AverageFps;
  _frameReport["MinFPS"] = reading.MinFps;
  _frameReport["MaxFPS"] = reading.MaxFps;
  _frameReport["SessionTime"] = sessionTime;
  _frameReport["ForegroundTime"] = foregroundTime;
  _frameReport["SceneName"] = Scenes::ActiveName();
  _memoryReport["MemAlloc"] = reading.AllocatedBytes;
  _memoryReport["MemTotal"] = reading.ReservedBytes;
  _memoryReport["SessionTime"] = sessionTime;
  _memoryReport["ForegroundTime"] = foregroundTime;
  FanOut([&](IAnalyticsService& service) {
    service.TrackCustomEvent(FRAME_RATE_EVENT, _frameReport);
    service.TrackCustomEvent(MEMORY_EVENT, _memoryReport);
  });
}

void AnalyticsManager::FanOut(const std::function<void(IAnalyticsService&)>& report) {
  // Checked here so that callers need not do it themselves. It also guards the use of Instance
  // below.
  if (!IsReporting()) return;
  // Grants report before they pay: an exception let through would cost the player the reward.
  Log::Catching([&] {
    for (const auto& service : Instance->AnalyticsServices) report(*service);
  });
}

void AnalyticsManager::TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) {
  // Needed in addition to the check in FanOut, since the next line already reads the manager's
  // configuration.
  if (!IsReporting()) return;
  const AnalyticsConfiguration& rules = *Instance->_analyticsConfiguration;
  // Compares the name given by the caller, before any renaming. If "Win" is renamed to "Victory",
  // ignoring "Win" stops it and ignoring "Victory" does not. The services still hear of an ignored
  // event, with its data, through EventIgnored.
  if (rules.Ignores(eventName)) {
    return FanOut([&](IAnalyticsService& service) { service.EventIgnored(eventName, data); });
  }
  const std::string sentName = rules.SentName(eventName);
  FanOut([&](IAnalyticsService& service) { service.TrackCustomEvent(sentName, data); });
}

// Like transactions, purchases and the user id below, properties go out unchanged; the ignore and
// rename rules are for custom events.
void AnalyticsManager::TrackCustomProperty(const std::string& propertyName,
                                           const std::string& propertyValue) {
  FanOut([&](IAnalyticsService& service) { service.TrackCustomProperty(propertyName, propertyValue); });
}

void AnalyticsManager::TrackTransactionEvent(const TransactionEventModel& data) {
  FanOut([&](IAnalyticsService& service) { service.TrackTransactionEvent(data); });
}

void AnalyticsManager::TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                        const std::string& origin) {
  FanOut([&](IAnalyticsService& service) { service.TrackIapPurchase(itemModel, cost, origin); });
}

void AnalyticsManager::SetUserId(const std::string& userId) {
  FanOut([&](IAnalyticsService& service) { service.SetUserId(userId); });
}

void AnalyticsManager::TrackScreen(const std::string& screenName) {
  // IsReporting comes first because it ensures that both the instance and its configuration exist.
  if (!IsReporting() || Instance->_analyticsConfiguration->Ignores("Screen")) return;
  Services::Get<Platform::CloudAnalytics>().RecordScreen(screenName);
}

void AnalyticsManager::TrackDependencyLoadEvent(float loadTime, const std::string& currentScene) {
  TrackCustomEvent("DependencyLoad", {{"LoadTime", loadTime}, {"CurrentScene", currentScene}});
}

void AnalyticsManager::TrackSceneLoadEvent(float loadTime, const std::string& prevScene,
                                           const std::string& newScene) {
  AnalyticsData data = {{"LoadTime", loadTime}};
  // An empty scene name leaves its parameter out instead of sending an empty text.
  if (!prevScene.empty()) data["PreviousScene"] = prevScene;
  if (!newScene.empty()) data["NewScene"] = newScene;
  TrackCustomEvent("SceneLoadTime", data);
}

void AnalyticsManager::TrackUIInteractionEvent(const std::string& action, const std::string& location,
                                               const std::string& elementName,
                                               const std::string& elementType) {
  TrackCustomEvent(
      "UIInteraction",
      {{"UIAction", action}, {"UILocation", location}, {"UIName", elementName}, {"UIType", elementType}});
}

// Like the other standard events, it goes through TrackCustomEvent, so the configuration can
// ignore, rename or suffix it by the name given here.
void AnalyticsManager::TrackTutorialEvent(const std::string& tutorialId, const std::string& stageName,
                                          int index, const std::string& result) {
  TrackCustomEvent(
      "TutorialAction",
      {{"TutorialId", tutorialId}, {"StageName", stageName}, {"Index", index}, {"Result", result}});
}

void AnalyticsManager::TrackTutorialStartedEvent() { TrackCustomEvent("TutorialStarted"); }

void AnalyticsManager::TrackTutorialEndedEvent() { TrackCustomEvent("TutorialEnded"); }

void AnalyticsManager::TrackMilestoneEvent(int index) {
  TrackCustomEvent("TutorialCheckpoint", {{"Index", index}});
}

}  // namespace KolbrinSdk

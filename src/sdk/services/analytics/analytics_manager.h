#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/services/analytics/analytics_service.h"
#include "sdk/services/analytics/transaction_event_model.h"

namespace KolbrinSdk {

class AnalyticsConfiguration;
class HealthCounter;

// The one door for analytics: hands every report to each service in turn.
//
// Reports are static and safe at any time. They are dropped until a manager has loaded, and a service's
// failure is logged and never reaches the caller.
class AnalyticsManager final : public LoadableSingleton<AnalyticsManager> {
 public:
  void StartLoading() override;
  const std::string& SessionId() const { return _sessionId; }

  // Reports

  // Applies the configuration's ignore, rename and event-suffix rules.
  static void TrackCustomEvent(const std::string& eventName, const AnalyticsData& data = {});
  static void TrackCustomProperty(const std::string& propertyName, const std::string& propertyValue);
  static void TrackTransactionEvent(const TransactionEventModel& data);
  static void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                               const std::string& origin);
  static void SetUserId(const std::string& userId);
  // Straight to the cloud analytics' screen tracking, unless the configuration ignores "Screen".
  static void TrackScreen(const std::string& screenName);

  // The SDK's standard events
  static void TrackDependencyLoadEvent(float loadTime, const std::string& currentScene);
  static void TrackSceneLoadEvent(float loadTime, const std::string& prevScene, const std::string& newScene);
  static void TrackUIInteractionEvent(const std::string& action, const std::string& location,
                                      const std::string& elementName, const std::string& elementType);
  static void TrackTutorialEvent(const std::string& tutorialId, const std::string& stageName, int index,
                                 const std::string& result);
  static void TrackTutorialStartedEvent();
  static void TrackTutorialEndedEvent();
  static void TrackMilestoneEvent(int index);

  // Taken from the installer's binding at loading, unless already filled.
  AnalyticsServiceList AnalyticsServices;

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  static bool IsReporting() { return Instance && Instance->IsLoaded && Instance->_analyticsConfiguration; }
  static void FanOut(const std::function<void(IAnalyticsService&)>& report);

  void ServiceInitialized();
  void StartHealthReports();
  void ReportHealth(HealthCounter& counter);

  std::string _sessionId;
  std::shared_ptr<AnalyticsConfiguration> _analyticsConfiguration;
  int _servicesInitialized = 0;
  double _goToBackgroundTime = 0;
  double _totalBackgroundTime = 0;
  // The health reports, kept from one to the next.
  AnalyticsData _frameReport;
  AnalyticsData _memoryReport;
};

}  // namespace KolbrinSdk

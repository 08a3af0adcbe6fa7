#pragma once

#include "sdk/services/analytics/analytics_data.h"

namespace KolbrinSdk {

class BaseItemModel;
class RealMoneyCost;
struct TransactionEventModel;

// Turns AnalyticsManager's reports into the calls of one analytics platform.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  // Calls back once the service is ready; no report comes before that.
  virtual void InitializeAnalytics(Action initializationFinished) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void TrackSessionStartEvent() {}
  virtual void TrackSessionEndEvent() {}
  virtual void TrackErrorEvent() {}
  virtual void TrackTransactionEvent(const TransactionEventModel& data) = 0;
  virtual void TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) = 0;
  virtual void TrackCustomProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
  virtual void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                const std::string& origin) = 0;
  virtual void DispatchEvents() {}
  // An event that the configuration keeps from being sent as it is.
  virtual void EventIgnored(const std::string& /*eventName*/, const AnalyticsData& /*data*/) {}
};

// What an installer binds: the services in fan-out order.
using AnalyticsServiceList = std::vector<std::shared_ptr<IAnalyticsService>>;

}  // namespace KolbrinSdk

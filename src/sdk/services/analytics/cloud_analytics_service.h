#pragma once

#include "sdk/services/analytics/base_analytics_service.h"

namespace KolbrinSdk {

// Reports to the cloud back end's analytics, which takes texts, 64-bit integers and doubles; any other value
// travels as its JSON text.
class CloudAnalyticsService : public BaseAnalyticsService {
 public:
  void InitializeAnalytics(Action initializationFinished) override;
  void SetUserId(const std::string& userId) final;
  void TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) override;
  void TrackCustomProperty(const std::string& propertyName, const std::string& propertyValue) override;

 protected:
  const char* ValueParameter() const override;
  void SendEconomyEvent(const std::string& eventName, const AnalyticsData& data,
                        const TransactionEventModel& record) override;
};

}  // namespace KolbrinSdk

#pragma once

#include "sdk/services/analytics/base_analytics_service.h"

namespace KolbrinSdk {

// Reports to the product analytics, which takes values as they are and also records revenue.
class ProductAnalyticsService : public BaseAnalyticsService {
 public:
  void InitializeAnalytics(Action initializationFinished) override;
  void SetUserId(const std::string& userId) override;
  void TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) override;
  void TrackCustomProperty(const std::string& propertyName, const std::string& propertyValue) override;
  void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                        const std::string& origin) override;

 protected:
  const char* ValueParameter() const override { return "Value"; }
};

}  // namespace KolbrinSdk

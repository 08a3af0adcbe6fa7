/*
 * Sends events, user properties and revenue to the platform's product analytics. Event values are
 * unwrapped by PlainValuesOf, and the same object is sent and traced. A purchase takes two steps:
 * the base class reports the event, then this class records the revenue. InitializeAnalytics must
 * come first, as it loads the configuration.
 */
#include "sdk/services/analytics/product_analytics_service.h"

#include "platform/analytics/analytics.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/services/analytics/analytics_configuration.h"

namespace KolbrinSdk {
namespace {

constexpr double CENTS_PER_UNIT = 100;

Platform::ProductAnalytics& Product() { return Services::Get<Platform::ProductAnalytics>(); }

}  // namespace

void ProductAnalyticsService::InitializeAnalytics(Action initializationFinished) {
  // Loaded before the platform starts, because the key and the logging switch come from it.
  _analyticsConfiguration = AnalyticsConfiguration::Current();
  Product().Initialize({.ApiKey = _analyticsConfiguration->ProductAnalyticsConfiguration.APIKey,
                        .Logging = _analyticsConfiguration->DebugAnalyticsEvents,
                        .SessionEvents = true});
  Call(initializationFinished);
}

void ProductAnalyticsService::SetUserId(const std::string& userId) { Product().SetUserId(userId); }

void ProductAnalyticsService::TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) {
  const Value::Object properties = PlainValuesOf(data);
  Product().RecordEvent(eventName, properties);
  Trace(eventName, properties);
}

void ProductAnalyticsService::TrackCustomProperty(const std::string& propertyName,
                                                  const std::string& propertyValue) {
  Product().SetUserProperty(propertyName, propertyValue);
}

void ProductAnalyticsService::TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                               const std::string& origin) {
  BaseAnalyticsService::TrackIapPurchase(itemModel, cost, origin);
  // The base class has already passed an ignored purchase to EventIgnored; returning here keeps it
  // out of the revenue too.
  if (_analyticsConfiguration->Ignores(PURCHASE_EVENT)) return;
  // The cost is held in hundredths: 499 is recorded as 4.99. The "price" in the purchase event
  // stays undivided.
  Product().RecordRevenue(cost.GoogleSKU, 1, cost.RealMoneyValue / CENTS_PER_UNIT);
}

}  // namespace KolbrinSdk

/*
 * Turns economy records and store purchases into named events with parameters.
 * TrackTransactionEvent picks the entries worth reporting, ReportCurrency and ReportItem build
 * name and data, and SendEconomyEvent hands them on, by default to the derived service's
 * TrackCustomEvent. A derived service has to fill _analyticsConfiguration before the first report,
 * because event names and tracing are read from it.
 */
#include "sdk/services/analytics/base_analytics_service.h"

#include "sdk/backend/economy/costs.h"
#include "sdk/backend/items/item_models.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/services/analytics/analytics_configuration.h"
#include "sdk/services/analytics/transaction_event_model.h"

namespace KolbrinSdk {

void BaseAnalyticsService::TrackTransactionEvent(const TransactionEventModel& data) {
  if (data.TransactionType == "CurrencyTransaction") {
    // A currency record gives one event at most: the first source wins, and a sink counts only
    // when there are no sources. With neither, control falls to the type check below and returns
    // there.
    if (!data.Sources.empty()) return ReportCurrency(Flow::Earn, data.Sources.front(), data);
    if (!data.Sinks.empty()) return ReportCurrency(Flow::Spend, data.Sinks.front(), data);
  }
  if (data.TransactionType != "ItemTransaction") return;
  for (const auto& source : data.Sources) {
    if (source.Type == "Currency") {
      ReportCurrency(Flow::Earn, source, data);
    } else if (ReportsEarned(source.Type)) {
      // Earned currency skips the ReportsEarned test; a derived service can filter out other
      // classes by overriding it.
      ReportItem(Flow::Earn, source, data);
    }
  }
  // Sinks are matched by exact type, so a price paid as "RM" or "Resource" gives no event here.
  for (const auto& sink : data.Sinks) {
    if (sink.Type == "Currency") ReportCurrency(Flow::Spend, sink, data);
    if (sink.Type == "Item") ReportItem(Flow::Spend, sink, data);
  }
}

void BaseAnalyticsService::ReportCurrency(Flow flow, const TransactionEventParamenterModel& currency,
                                          const TransactionEventModel& record) {
  // The mode suffix is applied to the finished name, after the currency key.
  SendEconomyEvent(_analyticsConfiguration->WithModeSuffix(CurrencyEventName(flow, currency.Key)),
                   {{ValueParameter(), currency.Amount}, {"Origin", record.Origin}}, record);
}

void BaseAnalyticsService::ReportItem(Flow flow, const TransactionEventParamenterModel& item,
                                      const TransactionEventModel& record) {
  // Items are named by type, as in "Spend_Item"; which item it was travels as "ItemName".
  SendEconomyEvent(_analyticsConfiguration->WithModeSuffix(fmt::format("{}_{}", EnumName(flow), item.Type)),
                   {{"ItemName", item.Key}, {"Value", item.Amount}, {"Origin", record.Origin}}, record);
}

std::string BaseAnalyticsService::CurrencyEventName(Flow flow, const std::string& currencyKey) const {
  return fmt::format("{}_{}", EnumName(flow), currencyKey);
}

// The record is unused here; it is passed for overrides that want more than the event's data.
void BaseAnalyticsService::SendEconomyEvent(const std::string& eventName, const AnalyticsData& data,
                                            const TransactionEventModel&) {
  TrackCustomEvent(eventName, data);
}

void BaseAnalyticsService::TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                            const std::string& origin) {
  const AnalyticsData data = {{"ItemName", itemModel.ItemName},
                              {"origin", origin},
                              {"price", cost.RealMoneyValue},
                              {"sku", cost.GoogleSKU}};
  // The configuration is asked under the fixed name; the name that SentName gives is used just for
  // sending.
  if (_analyticsConfiguration->Ignores(PURCHASE_EVENT)) return EventIgnored(PURCHASE_EVENT, data);
  TrackCustomEvent(_analyticsConfiguration->SentName(PURCHASE_EVENT), data);
}

void BaseAnalyticsService::Trace(const std::string& eventName, const Value& data) const {
  if (!_analyticsConfiguration->DebugAnalyticsEvents) return;
  LogHelper::LogAnalytics(fmt::format("Type: {} Data: {}", eventName, data.ToJson()));
}

}  // namespace KolbrinSdk

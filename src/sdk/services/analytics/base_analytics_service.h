#pragma once

#include "sdk/services/analytics/analytics_service.h"

namespace KolbrinSdk {

class AnalyticsConfiguration;
struct TransactionEventParamenterModel;

// What the SDK's two services share: how economy records and store purchases become events.
class BaseAnalyticsService : public IAnalyticsService {
 public:
  // One event for each thing that a currency or item grant gained or spent; other records give none.
  void TrackTransactionEvent(const TransactionEventModel& data) override;
  void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                        const std::string& origin) override;

 protected:
  enum class Flow { Earn, Spend };

  static constexpr const char* PURCHASE_EVENT = "IapPurchase";

  // The name of the parameter that carries a currency's amount.
  virtual const char* ValueParameter() const = 0;
  // "Earn_soft", "Spend_hard"
  virtual std::string CurrencyEventName(Flow flow, const std::string& currencyKey) const;
  virtual bool ReportsEarned(const std::string& /*itemClass*/) const { return true; }
  virtual void SendEconomyEvent(const std::string& eventName, const AnalyticsData& data,
                                const TransactionEventModel& record);
  void Trace(const std::string& eventName, const Value& data) const;

  std::shared_ptr<AnalyticsConfiguration> _analyticsConfiguration;

 private:
  void ReportCurrency(Flow flow, const TransactionEventParamenterModel& currency,
                      const TransactionEventModel& record);
  void ReportItem(Flow flow, const TransactionEventParamenterModel& item,
                  const TransactionEventModel& record);
};

}  // namespace KolbrinSdk

/*
 * Keeps analytics and attribution on the device by writing them to event logs in one shared
 * database, a log name for each service. The two analytics services share a base that drops events
 * and properties until collecting is on; one switches it by SetCollecting, the other by
 * Initialize. Attribution uses only its log's properties: it compares the record there with the
 * one last reported and raises events when they differ.
 */
#include "platform/analytics/embedded_analytics.h"

#include "platform/analytics/analytics.h"
#include "platform/analytics/attribution.h"
#include "platform/cloud/event_log.h"
#include "platform/network.h"

namespace Platform {
namespace {

using namespace Engine;

// What the two analytics services have in common.
template <class Service>
class LoggedAnalytics : public Service {
 public:
  explicit LoggedAnalytics(EventLog log) : _log(std::move(log)) {}

  // Kept even while collecting is off, so events recorded after it is switched on carry the id. An
  // event takes the id held when it is recorded.
  void SetUserId(const std::string& userId) override { _userId = userId; }

  void SetUserProperty(const std::string& name, const std::string& value) override {
    if (_isCollecting) _log.SetProperty(name, value);
  }

  void RecordEvent(const std::string& name, const Value::Object& parameters) override {
    if (_isCollecting) _log.Add(_userId, name, Value(parameters).ToJson());
  }

 protected:
  bool _isCollecting = false;

 private:
  EventLog _log;
  std::string _userId;
};

class EmbeddedCloudAnalytics final : public LoggedAnalytics<CloudAnalytics> {
 public:
  using LoggedAnalytics::LoggedAnalytics;

  void SetCollecting(bool collecting) override { _isCollecting = collecting; }
  void RecordScreen(const std::string& screenName) override {
    RecordEvent("screen_shown", {{"screen", screenName}});
  }
};

class EmbeddedProductAnalytics final : public LoggedAnalytics<ProductAnalytics> {
 public:
  using LoggedAnalytics::LoggedAnalytics;

  void Initialize(const Settings& settings) override {
    // The flag must be on before the session event below, or RecordEvent would drop it. A second
    // call returns here, so its settings change nothing.
    if (std::exchange(_isCollecting, true)) return;
    if (settings.Logging) Log::Info("Product analytics started");
    if (settings.SessionEvents) RecordEvent("session_begun", {});
  }

  void RecordRevenue(const std::string& productId, int quantity, double price) override {
    RecordEvent("revenue", {{"product", productId}, {"quantity", quantity}, {"price", price}});
  }
};

class EmbeddedAttribution final : public Attribution {
 public:
  explicit EmbeddedAttribution(EventLog log) : _log(std::move(log)) {}

  void Start(const AttributionSettings& settings) override {
    if (settings.Logging) Log::Info(fmt::format("Attribution started in {}", settings.Environment));
    _work.Post([this] { ReportNews(); });
  }

 private:
  void ReportNews() {
    const auto network = Services::Find<Network>();
    // An unreachable network ends this attempt before anything is marked as reported, so a later
    // Start can still bring the news. With no Network bound, the report goes ahead.
    if (network && !network->IsReachable()) return;
    std::string json = _log.Property("record");
    if (json.empty()) json = R"({"Network":"Organic"})";
    // Compares the texts, not the records. With neither property stored, the "Organic" text
    // differs from the empty one and is reported; at the next Start both are equal and nothing is
    // raised.
    if (json == _log.Property("reported")) return;
    _log.SetProperty("reported", json);
    const auto record = FromJson<AttributionRecord>(json);
    OnChanged.Raise(record);
    if (!record.DeepLink.empty()) OnDeferredDeepLink.Raise(record.DeepLink);
  }

  EventLog _log;
  Owner _work;
};

}  // namespace

void BindEmbeddedAnalytics(const std::shared_ptr<CloudDatabase>& database) {
  Services::Bind<CloudAnalytics>(
      std::make_shared<EmbeddedCloudAnalytics>(EventLog(database, CLOUD_ANALYTICS_LOG)));
  Services::Bind<ProductAnalytics>(
      std::make_shared<EmbeddedProductAnalytics>(EventLog(database, PRODUCT_ANALYTICS_LOG)));
  Services::Bind<Attribution>(std::make_shared<EmbeddedAttribution>(EventLog(database, ATTRIBUTION_LOG)));
}

}  // namespace Platform

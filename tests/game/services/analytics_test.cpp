/*
 * Sends events through the analytics manager and compares what the cloud and the product service
 * write to their logs in the embedded platform. The fixture installs both services before the
 * backend loads, since loading already sends events of its own. A test sets its rules, loads,
 * tracks something and takes the new lines of a log. Both services get the same calls but differ
 * in names, value types and in what they leave out, so many tests check the two logs side by side.
 */
#include "game/liveops/ads/ad_multiplier_manager.h"
#include "game/services/analytics/attribution_manager.h"
#include "game/services/analytics/zund_cloud_analytics_service.h"
#include "game/services/analytics/zund_product_analytics_service.h"
#include "platform/analytics/embedded_analytics.h"
#include "platform/cloud/cloud_database.h"
#include "platform/cloud/event_log.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/economy/transactions.h"
#include "sdk/backend/items/item_models.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/services/analytics/analytics_configuration.h"
#include "sdk/services/analytics/analytics_manager.h"
#include "sdk/services/analytics/health_counter.h"
#include "tests/support/backend_test.h"

namespace Zund {
namespace {

using Lines = std::vector<std::string>;
using Platform::CLOUD_ANALYTICS_LOG;
using Platform::PRODUCT_ANALYTICS_LOG;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The game's two services, read back from the embedded platforms.
class AnalyticsTest : public BackendTest {
 protected:
  // The table and the backend come first, and the services are replaced before any test loads. The
  // date in 2999 keeps the Fair event from starting by itself and adding lines to the logs.
  AnalyticsTest() {
    SetTable(
        "events",
        R"({"Events": [{"Name": "Fair", "Prerequisites": [{"$type": "TimePrereq", "Comparison": "gt", "Date": "2999-01-01"}]}]})");
    CreateBackend();
    AnalyticsManager::Instance->AnalyticsServices = {std::make_shared<ZundCloudAnalyticsService>(),
                                                     std::make_shared<ZundProductAnalyticsService>()};
  }

  // The live settings, so a rule changed after loading counts as well. Not to be called once the
  // configuration has been set to null.
  AnalyticsConfiguration& Rules() { return *Settings->AnalyticsConfiguration; }
  Platform::EventLog LogOf(const char* service) {
    return {Services::Find<Platform::CloudDatabase>(), service};
  }

  // Each event that came since the last call, as "name parameters".
  Lines Take(const char* service) {
    const auto events = LogOf(service).Events();
    Lines lines;
    // The position is a reference into the map, so the loop itself moves it on. It starts at 0 for
    // a service not seen before; after 3 events taken and 2 new ones, the call returns those at 3
    // and 4.
    for (size_t& next = _taken[service]; next < events.size(); ++next)
      lines.push_back(events[next].Name + " " + events[next].Parameters);
    return lines;
  }

  // Drops what loading itself sends, such as session_begun, so that a test sees only its own
  // events.
  void LoadAndForget() {
    LoadBackend();
    Take(CLOUD_ANALYTICS_LOG);
    Take(PRODUCT_ANALYTICS_LOG);
  }

 private:
  std::map<std::string, size_t> _taken;
};

TEST_F(AnalyticsTest, ReportsBeginWithLoadingAndCarryThePlayer) {
  AnalyticsManager::TrackCustomEvent("TooEarly");
  LoadBackend();
  // The cloud service turns int, float, bool and null into text and keeps long and double as
  // numbers, while the product service keeps each type. TooEarly, sent before loading, must be in
  // neither log.
  AnalyticsManager::TrackCustomEvent("Mixed", {{"int", 3},
                                               {"long", int64_t{4}},
                                               {"float", 0.5f},
                                               {"double", 0.25},
                                               {"bool", true},
                                               {"none", nullptr}});

  EXPECT_THAT(
      Take(CLOUD_ANALYTICS_LOG),
      ElementsAre(R"(Mixed {"int":"3","long":4,"float":"0.5","double":0.25,"bool":"true","none":"null"})"));
  EXPECT_THAT(Take(PRODUCT_ANALYTICS_LOG),
              ElementsAre("session_begun {}",
                          R"(Mixed {"int":3,"long":4,"float":0.5,"double":0.25,"bool":true,"none":null})"));
  // Two empty ids would also be equal, so the checks below need this one first.
  ASSERT_NE(Player().GetPlayerId(), "");
  EXPECT_EQ(LogOf(CLOUD_ANALYTICS_LOG).Events().back().UserId, Player().GetPlayerId());
  EXPECT_EQ(LogOf(PRODUCT_ANALYTICS_LOG).Property("CloudPlayerId"), Player().GetPlayerId());
}

TEST_F(AnalyticsTest, NamesAreIgnoredThenRenamedOnceThenSuffixed) {
  Rules().EventsToIgnore = {"Hidden", "Screen"};
  // Ignoring wins over renaming, so Hidden never appears as Shown. A rename is not followed
  // further: A becomes B, not C. The suffix goes by the new name, so the event sent as A ends as
  // B_LTE, while the one sent as B ends as C without a suffix.
  Rules().EventsToRename = {{"A", "B"}, {"B", "C"}, {"Hidden", "Shown"}};
  Rules().EventsForLTE = {"B"};
  LoadAndForget();
  const auto sendAll = [&] {
    for (const char* name : {"A", "B", "Hidden"}) AnalyticsManager::TrackCustomEvent(name);
    AnalyticsManager::TrackScreen("Settings");
    return Take(CLOUD_ANALYTICS_LOG);
  };
  EXPECT_THAT(sendAll(), ElementsAre("B {}", "C {}"));
  GameModeManager::ChangeToLimitedTimeEvent("");
  EXPECT_THAT(sendAll(), ElementsAre(StartsWith("EventStarted"), "B_LTE {}", "C {}"));
}

TEST_F(AnalyticsTest, EachServiceHasItsOwnViewOfTheEconomy) {
  LoadAndForget();
  // This cost appears in neither log, and nor does the RM entry further down. The hat is only in
  // the product log. Soft and hard currency carry an amount in the cloud log and a Value in the
  // product log, and the earnings of a transaction come before its spendings.
  AnalyticsManager::TrackTransactionEvent(
      {.TransactionType = "CurrencyCost", .Sinks = {{"soft", 1, "Currency"}}});
  AnalyticsManager::TrackTransactionEvent(
      {.TransactionType = "CurrencyTransaction", .Origin = "Task", .Sources = {{"soft", 100, "Currency"}}});
  AnalyticsManager::TrackTransactionEvent(
      {.TransactionType = "ItemTransaction",
       .Origin = "Shop",
       .Sinks = {{"hard", 50, "Currency"}, {"RM", 0, "RM"}, {"key", 2, "Item"}},
       .Sources = {{"token_a", 1, "Token"}, {"hat", 1, "Gear"}}});

  const std::string token = R"(Earn_Token {"ItemName":"token_a","Value":1.0,"Origin":"Shop"})";
  const std::string key = R"(Spend_Item {"ItemName":"key","Value":2.0,"Origin":"Shop"})";
  EXPECT_THAT(Take(CLOUD_ANALYTICS_LOG),
              ElementsAre(R"(Earn_soft {"amount":100.0,"Origin":"Task"})", token,
                          R"(currency_spent {"amount":50.0,"Origin":"Shop"})", key));
  EXPECT_THAT(Take(PRODUCT_ANALYTICS_LOG),
              ElementsAre(R"(Earn_soft {"Value":100.0,"Origin":"Task"})", token, StartsWith("Earn_Gear"),
                          R"(Spend_hard {"Value":50.0,"Origin":"Shop"})", key));
}

TEST_F(AnalyticsTest, APurchaseGivesRevenueUnlessIgnored) {
  LoadAndForget();
  BaseItemModel item;
  item.ItemName = "gems";
  RealMoneyCost cost;
  cost.GoogleSKU = "gems_1";
  // In hundredths: 199 stays as it is in the purchase event and becomes 1.99 in the revenue.
  cost.RealMoneyValue = 199;
  AnalyticsManager::TrackIapPurchase(item, cost, "Shop");
  EXPECT_THAT(Take(PRODUCT_ANALYTICS_LOG),
              ElementsAre(R"(IapPurchase {"ItemName":"gems","origin":"Shop","price":199,"sku":"gems_1"})",
                          R"(revenue {"product":"gems_1","quantity":1,"price":1.99})"));

  // Ignoring the purchase event takes the revenue with it.
  Rules().EventsToIgnore = {"IapPurchase"};
  AnalyticsManager::TrackIapPurchase(item, cost, "Shop");
  EXPECT_THAT(Take(PRODUCT_ANALYTICS_LOG), IsEmpty());
}

TEST_F(AnalyticsTest, IgnoredTutorialAndAdEventsAreReshaped) {
  // Ignored names, yet the product service still gets its own form of each: the started step
  // becomes TutorialStepBegin, the ad event loses its result, and adData is added only for the
  // AdMultiplier placement.
  Rules().EventsToIgnore = {"TutorialAction", "TutorialEnded", "AdAction"};
  LoadAndForget();
  Load<AdMultiplierManager>();
  AnalyticsManager::TrackTutorialEvent("Intro", "Tap", 2, "STARTED");
  AnalyticsManager::TrackTutorialEndedEvent();
  for (const char* placement : {"Shop", "AdMultiplier"}) {
    AnalyticsManager::TrackCustomEvent(
        "AdAction",
        {{"adType", "V"}, {"actionType", "closed"}, {"adPlacement", placement}, {"result", true}});
  }
  EXPECT_THAT(
      Take(PRODUCT_ANALYTICS_LOG),
      ElementsAre(
          R"(TutorialStepBegin {"TutorialId":"Intro","StageName":"Tap","Index":2})", "tutorial_finished {}",
          R"(AdAction {"adType":"V","adPlacement":"Shop","actionType":"closed"})",
          R"(AdAction {"adType":"V","adPlacement":"AdMultiplier","actionType":"closed","adData":0})"));
}

TEST_F(AnalyticsTest, HealthGoesOutAtOnceAndEveryPeriodWithoutTimeAway) {
  Rules().HealthDispatchEventsPeriod = 2;
  Rules().EventsToIgnore = {"HealthAVGFPS"};
  // Added before loading, because the first reports go out as soon as loading is done.
  // HealthAVGFPS arrives in the cloud log although the rules ignore it.
  AnalyticsManager::Instance->GetNode()->Add<HealthCounter>();
  LoadBackend();
  EXPECT_THAT(Take(CLOUD_ANALYTICS_LOG),
              ElementsAre(StartsWith("HealthAVGFPS"), StartsWith("HealthMemStatus")));
  App().Pause();
  // The 100 seconds away count in SessionTime but not in ForegroundTime, and must not pull the
  // average below 30 frames a second. RunFor(2) then reaches the next period.
  App().Resume(100);
  RunFor(2);
  const Value memory = Value::Parse(LogOf(PRODUCT_ANALYTICS_LOG).Events().back().Parameters);
  EXPECT_NEAR(memory["SessionTime"].AsDouble() - memory["ForegroundTime"].AsDouble(), 100, 0.01);
  EXPECT_THAT(Take(CLOUD_ANALYTICS_LOG),
              ElementsAre(HasSubstr(R"("AverageFPS":"30")"), StartsWith("HealthMemStatus")));
}

TEST_F(AnalyticsTest, AFailingServiceDoesNotCostThePlayerAReward) {
  struct Failing : CloudAnalyticsService {
    void TrackTransactionEvent(const TransactionEventModel&) override {
      throw std::runtime_error("service down");
    }
  };
  // Takes the place of the cloud service, the first in the list. The error must stay inside
  // analytics: the 5 soft are paid out, though the product log gets no line for them either.
  AnalyticsManager::Instance->AnalyticsServices.front() = std::make_shared<Failing>();
  LoadAndForget();
  CurrencyTransaction("soft", 5).ApplyTransaction("Task", true);
  EXPECT_EQ(Balance("soft"), 5);
  EXPECT_THAT(Take(PRODUCT_ANALYTICS_LOG), IsEmpty());
  ExpectError("service down");
}

TEST_F(AnalyticsTest, WithNoConfigurationLoadingStillEnds) {
  // Loading has to finish without any rules, and tracking afterwards must do no harm and send
  // nothing.
  Settings->AnalyticsConfiguration = nullptr;
  LoadBackend();
  AnalyticsManager::TrackMilestoneEvent(1);
  EXPECT_THAT(Take(CLOUD_ANALYTICS_LOG), IsEmpty());
}

TEST_F(AnalyticsTest, AttributionWaitsForAnalytics) {
  LogOf(Platform::ATTRIBUTION_LOG).SetProperty("record", R"({"Network": "Pigeon", "CostAmount": 1.5})");
  Make<AttributionManager>();
  Step(3);
  // Something else finishing must not use up the wait. The record is there from the start, but its
  // fields are checked only after AnalyticsManager has finished, with the cost 1.5 stored as text.
  DependencyManager::OnSomethingFinished.Raise("Earlier");
  LoadBackend();
  DependencyManager::OnSomethingFinished.Raise("AnalyticsManager");
  EXPECT_EQ(LogOf(CLOUD_ANALYTICS_LOG).Property("attribution_network"), "Pigeon");
  EXPECT_EQ(LogOf(CLOUD_ANALYTICS_LOG).Property("attribution_costAmount"), "1.5");
}

TEST_F(AnalyticsTest, ChosenTutorialsMakeAFunnel) {
  LoadAndForget();
  // B is listed twice as a checkpoint but reported once, as number 2, and once more as the end.
  // Other is not in the list and leaves no line.
  Build(
      R"({"TutorialAnalytics": {"LastTutorial": "B", "TutorialCheckPoints": ["A", "B", "B"], "EndTutorialCheckpoint": "B"}})");
  TutorialsEvents::OnTutorialCompleted.Raise("Other");
  TutorialsEvents::OnTutorialCompleted.Raise("B");
  EXPECT_THAT(
      Take(PRODUCT_ANALYTICS_LOG),
      ElementsAre(StartsWith("TutorialSessions"), "tutorial_checkpoint_2 {}", "tutorial_checkpoint_end {}"));
}

}  // namespace
}  // namespace Zund

#pragma once

#include "platform/network.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/sdk_configuration.h"
#include "sdk/core/loading/loadable.h"
#include "sdk/services/analytics/analytics_service.h"
#include "sdk/services/analytics/transaction_event_model.h"
#include "tests/support/engine_test.h"

namespace KolbrinSdk {

// An analytics service that keeps what it is told.
class RecordedAnalytics final : public IAnalyticsService {
 public:
  // The parameters of every event of that name, in order.
  std::vector<Value> Named(std::string_view eventName) const;

  std::vector<std::pair<std::string, Value>> Events;
  std::vector<TransactionEventModel> Transactions;
  TextMap<std::string> Properties;

 private:
  void InitializeAnalytics(Action initializationFinished) override { initializationFinished(); }
  void SetUserId(const std::string&) override {}
  void TrackTransactionEvent(const TransactionEventModel& data) override { Transactions.push_back(data); }
  void TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) override;
  void TrackCustomProperty(const std::string& name, const std::string& value) override {
    Properties[name] = value;
  }
  void TrackIapPurchase(const BaseItemModel&, const RealMoneyCost&, const std::string&) override {}
};

// For tests of rules: the back end without the game. Boot brings up a signed-in player, title data that holds
// only the test's own tables, the catalogue, the event manager, the modifier registry and analytics.
//
//   SetTable("items", R"([{"ItemName": "key", "IsStackable": true}])");
//   Boot();
//   const Ref<ShopManager> shop = Load<ShopManager>();
class BackendTest : public EngineTest {
 protected:
  static constexpr const char* MAIN = "MainGame";

  // A built-in table of this and later launches. Managers that have loaded do not read it again.
  void SetTable(const std::string& key, std::string_view json);

  // The two halves of Boot, for a test that steps in between: the platform services and the managers, then
  // the loading steps in the game's order.
  void CreateBackend();
  void LoadBackend();
  void Boot();
  // Quits, which saves, and boots again. The test's own managers are gone and must be loaded anew.
  void Restart(double secondsLater = 0);

  // Makes a loadable, or takes one, and runs until it has loaded.
  template <class T>
  Ref<T> Load() {
    const Ref<T> loadable = Make<T>();
    Load(loadable);
    return loadable;
  }
  void Load(Ref<ILoadable> loadable);

  // The shipped texts, for rules that localize.
  void LoadTexts();

  PlayerManager& Player() { return *PlayerManager::Instance; }
  int Balance(const std::string& currency) { return Player().GetCurrencyBalance(currency, MAIN); }
  int ItemBalance(const std::string& itemName) { return Player().GetItemBalance(itemName, MAIN); }
  void GiveCurrency(const std::string& currency, int amount) {
    Player().ChangeCurrency(currency, amount, MAIN);
  }
  void GiveItem(const std::string& itemName, int amount = 1);

  // These three last across launches.
  std::shared_ptr<SdkConfiguration> Settings = std::make_shared<SdkConfiguration>();
  std::shared_ptr<Platform::Network> Network = std::make_shared<Platform::Network>();
  std::shared_ptr<RecordedAnalytics> Analytics = std::make_shared<RecordedAnalytics>();

 private:
  TextMap<std::string> _tables = {{"title_data_version", "1"}};
};

}  // namespace KolbrinSdk

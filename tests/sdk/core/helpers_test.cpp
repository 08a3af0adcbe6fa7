#include "platform/cloud/crash_reporter.h"
#include "sdk/backend/economy/cost.h"
#include "sdk/backend/title/title_manager.h"
#include "sdk/core/errors/error_report_manager.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/scriptable_objects_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/loading/dependency_graph.h"
#include "sdk/core/prerequisites/prerequisite.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

using HelpersTest = BackendTest;

template <class T>
struct Speaker {
  std::vector<int> Speak(int /*times*/) {
    [] { LogHelper::LogError("lit"); }();
    return {};
  }
};

TEST_F(HelpersTest, ErrorsCarryTheirClassAndNeedTheCrashReporter) {
  Speaker<int>().Speak(1);
  LogHelper::LogSdk("lit");
  EXPECT_FALSE(Logged.Contains("lit"));
  Make<ErrorReportManager>();
  Speaker<int>().Speak(1);
  ExpectError("Speaker :: lit");
}

struct UserIds final : Platform::CrashReporter {
  void Log(const std::string&) override {}
  void ReportNonFatal(const std::string&, const std::string&) override {}
  void SetUserId(const std::string& userId) override { Set.push_back(userId); }
  std::vector<std::string> Set;
};

TEST_F(HelpersTest, TheCrashReporterLearnsThePlayerOnceItIsKnown) {
  const auto reporter = std::make_shared<UserIds>();
  Services::Bind<Platform::CrashReporter>(reporter);
  const auto player = Make<PlayerManager>();
  const auto errors = Make<ErrorReportManager>();
  errors->StartLoading();
  EXPECT_TRUE(errors->IsLoaded);
  player->SetPlayerId("");
  player->SetPlayerId("p1");
  player->SetPlayerId("p2");
  EXPECT_THAT(reporter->Set, testing::ElementsAre("p1"));
}

TEST_F(HelpersTest, BadJsonGivesNothingAndOneError) {
  Boot();
  for (const char* json : {"[1,", R"([{"$type": "CurrencyCost"}])", R"([{"$type": "SdkManager"}])"}) {
    EXPECT_FALSE(JsonHelper::DeserializeObjectList<std::shared_ptr<IPrerequisite>>(json)) << json;
    EXPECT_EQ(Logged.TakeErrors("while deserializing Json '{ \"items\": "), 1) << json;
  }
  EXPECT_FALSE(ConfigHelper::LoadConfig<ICost>("no_such_table"));
  EXPECT_EQ(JsonHelper::SerializeObjectArray(std::array{0, 2}), R"({"items":[0,2]})");
}

TEST_F(HelpersTest, TheClockCountsFromWhenItsAnchorWasStored) {
  const auto title = Make<TitleManager>();
  RunFor(5);
  title->TitleData.Data["server_time"] = "1000000000";
  TimeHelper::ServerTimeStored();
  RunFor(12.5);
  EXPECT_EQ(TimeHelper::GetTimeElapsedSinceEvent(1000000000), 12);

  title->TitleData.Data["server_time"] = "5";
  TimeHelper::ServerTimeStored();
  App().ShiftWallClock(999);
  EXPECT_EQ(TimeHelper::GetTimeInServer(), 1000000012);
}

TEST_F(HelpersTest, AnUnusableServerTimeLeavesTheDevicesClock) {
  for (const char* text : {"soon", "1.5", "9223372036854775807"}) {
    Relaunch();
    Make<TitleManager>()->TitleData.Data["server_time"] = text;
    EXPECT_EQ(TimeHelper::GetTimeInServer(), Time::UnixSeconds()) << text;
  }
}

TEST_F(HelpersTest, PrerequisitesReadThePlayer) {
  Boot();
  Player().SetCounter("wins", 3, MAIN);
  Player().SetFlag("met", true, MAIN);
  Player().SetTimer("lit", TimeHelper::GetTimeInServer() - 100, MAIN);
  GiveCurrency("soft", 7);
  const std::pair<const char*, bool> cases[] = {
      {R"("KolbrinSdk.CounterPrereq, Game", "Key": "wins", "Amount": 3)", true},
      {R"("CounterPrereq", "Key": "wins", "Amount": 3, "Comparison": "gt")", false},
      {R"("CounterPrereq", "Key": "wins", "Amount": 3, "Comparison": "EQ")", false},
      {R"("CurrencyPrereq", "Currency": "soft", "Amount": 8, "Comparison": "lt")", true},
      {R"("FlagPrereq", "Key": "met", "Comparison": "ne")", true},
      {R"("FlagPrereq", "Key": "met", "Comparison": "gt")", false},
      {R"("TimerPrereq", "Key": "lit", "Amount": 100, "Comparison": "le")", true},
      {R"("StartTimerPrereq", "Key": "lit", "Amount": 100, "Comparison": "le")", false},
      {R"("TimerPrereq", "Key": "unset", "Amount": 100, "Comparison": "lt")", false},
      {R"("ExistingTimerPrereq", "Key": "unset", "Amount": 100, "Comparison": "lt")", true},
      {R"("TimePrereq", "Date": "2020-01-01", "Comparison": "lt")", true},
      {R"("TimePrereq", "Date": "once", "Comparison": "lt")", false},
      {R"("GameModePrereq", "GameMode": "MainGame")", true},
      {R"("LastSceneLoadedPrereq", "SceneName": "Idle")", false},
  };
  for (const auto& [members, passes] : cases) {
    const auto list = FromJson<PrerequisiteList>(fmt::format(R"([{{"$type": {}}}])", members));
    EXPECT_EQ(PrerequisiteHelper::CheckPrerequisites(list), passes) << members;
  }

  const auto latched =
      FromJson<PrerequisiteList>(R"([{"$type": "CounterPrereq", "Key": "wins", "Amount": 3}])");
  latched[0]->Check();
  GameModeManager::ChangeToLimitedTimeEvent();
  EXPECT_TRUE(latched[0]->Check());
}

TEST_F(HelpersTest, TheEditorsHelpersAreHarmlessInTheGame) {
  EXPECT_FALSE(ScriptableObjectsHelper::GetInstance<SdkConfiguration>());

  std::weak_ptr<DependencyNode> looped;
  {
    const DependencyGraph graph{{std::make_shared<DependencyNode>()}};
    looped = graph.Nodes[0];
    graph.Nodes[0]->Triggers.push_back(looped);
    EXPECT_TRUE(graph.Nodes[0]->GetValue("Triggers").IsNull());
  }
  EXPECT_TRUE(looped.expired());

  Build(R"({"OnDestroyLog": {}})")->Destroy();
  Step();
  EXPECT_TRUE(Logged.Contains("pool is destroyed"));
}

}  // namespace
}  // namespace KolbrinSdk

#include "platform/cloud/cloud_database.h"
#include "platform/cloud/embedded_cloud.h"
#include "platform/storage/save_file.h"
#include "sdk/backend/cloud/backend_manager.h"
#include "sdk/backend/localization/cloud_localization_service.h"
#include "sdk/backend/title/title_loaders.h"
#include "sdk/backend/title/title_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

using namespace Platform;

constexpr const char* WANTED_VERSION = "android_title_data_1_2_9";

class TitleDataTest : public BackendTest {
 protected:
  TitleDataTest() {
    Options.Version = "1.2.9";
    SetTable("title_data_version", "10");
    SetTable("price", R"({"Amount": 1})");
    Relaunch();
    CreateBackend();
  }

  static void SetRemote(const std::string& key, const std::string& value) {
    Services::Get<CloudDatabase>().Run("INSERT OR REPLACE INTO remote_config VALUES (?, ?)", {key, value});
  }
  static void Upload(const std::string& name, const std::string& content) {
    Services::Get<CloudDatabase>().Run("INSERT OR REPLACE INTO files VALUES (?, ?)", {"/" + name, content});
  }
  static void Publish(const std::string& version, const std::string& table) {
    SetRemote(WANTED_VERSION, '"' + version + '"');
    Upload(fmt::format("android_title_data_{}.json", version), table);
  }
  static std::string Title(const std::string& key) { return TitleManager::Instance->GetFromTitleData(key); }
  static void SetServerTime(const std::string& answer) {
    static_cast<EmbeddedCloud&>(Services::Get<CloudBackend>())
        .DefineFunction("getServerTime", [answer](const std::string&) { return answer; });
  }
};

TEST_F(TitleDataTest, ValuesAreNormalized) {
  EXPECT_EQ(TitleManager::Normalize("\"abc\"\n"), "abc");
  EXPECT_EQ(TitleManager::Normalize("\"\"a\t\"b\"c\r"), "a\"b\"c");
  EXPECT_EQ(TitleManager::Normalize("\"\""), "");
  EXPECT_EQ(TitleManager::Normalize(true), "True");
  EXPECT_EQ(TitleManager::Normalize(Value::Parse(R"(["a\nb", 2])")), R"(["a\nb",2])");
}

TEST_F(TitleDataTest, ADownloadIsKeptUntilTheBuiltInTableCatchesUp) {
  Publish("12", R"({"title_data_version": 12, "price": {"Amount": 2}, "motto": "saved"})");
  SetRemote("motto", "overridden");
  SetRemote("price", "");
  SetRemote("stranger", "1");
  SetServerTime("1900000000");
  Network->Disturb(Request::FileDownload, {Fault::None, 1});
  LoadBackend();
  EXPECT_EQ(Title("price"), R"({"Amount":2})");
  EXPECT_EQ(Title("motto"), "overridden");
  EXPECT_EQ(Title("stranger"), "");
  EXPECT_EQ(Title("server_time"), "1900000000");
  EXPECT_FALSE(BackendManager::Instance->IsOffline);

  Network->SetReachable(false);
  Restart();
  EXPECT_EQ(Title("motto"), "saved");

  TitleManager::Instance->LoadMode = TitleDataLoadMode::OnlyLocal;
  TitleManager::Instance->LoadLocalTitleData();
  EXPECT_EQ(Title("price"), R"({"Amount":1})");

  SetTable("title_data_version", "12");
  Restart();
  EXPECT_EQ(Title("motto"), "");
}

TEST_F(TitleDataTest, ABadDownloadLeavesTheTableAndStillTakesOverrides) {
  SetTable("motto", R"("built in")");
  SetRemote("motto", "overridden");
  const auto expectOldTable = [&] {
    Restart();
    RunFor(3);
    EXPECT_EQ(Title("price"), R"({"Amount":1})");
    EXPECT_EQ(Title("motto"), "overridden");
    EXPECT_FALSE(std::filesystem::exists(DataPath("titleData.json")));
  };
  for (const char* table : {"{}", "[1]", R"({"title_data_version": 12)"}) {
    Publish("12", table);
    expectOldTable();
    ExpectError("downloaded title data is refused");
  }
  for (const char* version : {"../12", "12?x", "1%32"}) {
    Publish(version, R"({"title_data_version": 12})");
    expectOldTable();
  }
  Publish("12", R"({"title_data_version": 12})");
  for (const Trouble trouble :
       {Trouble{Fault::Failure}, Trouble{Fault::Cancellation}, Trouble{Fault::None, 7}}) {
    Network->Disturb(Request::FileDownload, trouble);
    expectOldTable();
  }
}

TEST_F(TitleDataTest, ABadServerTimeLeavesTheGameOffline) {
  for (const char* answer : {R"("noon")", R"({"time": 5})", "-1", "1e30", "{"}) {
    Relaunch();
    CreateBackend();
    SetServerTime(answer);
    LoadBackend();
    EXPECT_TRUE(BackendManager::Instance->IsOffline) << answer;
    EXPECT_NEAR(std::stod(Title("server_time")), Time::UnixSecondsExact(), 2);
  }
}

TEST_F(TitleDataTest, OnlyAHigherMinimumVersionForcesAnUpdate) {
  const std::vector<std::pair<std::string, bool>> cases = {{"", false},      {"1.2.9", false}, {"1.2", false},
                                                           {"2", false},     {"two.0", false}, {"1.3", true},
                                                           {"1.2.10", true}, {"1.2.9.0", true}};
  std::string shown;
  LaunchOwner().Listen(PanelsEvents::OnShowPanel, [&](const std::string& name) { shown = name; });
  for (const auto& [minimum, isForced] : cases) {
    bool goesOn = false;
    shown.clear();
    TitleManager::Instance->CheckAppVersion(minimum, [&](const std::string&) { goesOn = true; });
    EXPECT_EQ(goesOn, !isForced) << minimum;
    EXPECT_EQ(shown, isForced ? "ForceUpdate" : "") << minimum;
  }
}

TEST_F(TitleDataTest, OnlyANewPlayerReportsTheTableVersion) {
  LoadBackend();
  Load<TitleDataVersionListener>();
  Player().SetOldPlayerFlag();
  Load<TitleDataVersionListener>();
  ASSERT_EQ(Analytics->Named("InitialOnlineLaunch").size(), 1u);
  EXPECT_EQ(Analytics->Named("InitialOnlineLaunch")[0]["TitleId"].ToText(), "10");
}

TEST_F(TitleDataTest, TextsFromTheFileStoreAreInstalledOnlyInTime) {
  Upload("Localization.csv", "table");
  const auto download = [&](Trouble trouble) {
    Network->Disturb(Request::FileDownload, trouble);
    std::string calls;
    CloudLocalizationService service;
    service.GetLocalization([&](const std::string& csv) { calls += csv + ' '; },
                            [&](bool success) { calls += success ? "done" : "failed"; });
    RunFor(10);
    return calls;
  };
  EXPECT_EQ(download({Fault::None, 1}), "table done");
  EXPECT_EQ(download({Fault::Failure}), "done");
  EXPECT_EQ(download({Fault::None, 7}), "done");
}

}  // namespace
}  // namespace KolbrinSdk

#include "sdk/core/localization/localization.h"

#include "engine/ui/label.h"
#include "platform/storage/preferences.h"
#include "sdk/backend/localization/localization_service.h"
#include "sdk/core/helpers/text_asset.h"
#include "sdk/core/localization/byte_reader.h"
#include "sdk/core/localization/localization_loaders.h"
#include "tests/support/engine_test.h"

namespace KolbrinSdk {
namespace {

struct FixedDownload : ILocalizationService {
  void GetLocalization(OverrideCallback install, LoadedCallback loaded) override {
    install(Bytes);
    loaded(true);
  }
  std::string Bytes;
};

class LocalizationTest : public EngineTest {
 protected:
  void Download(std::string bytes) {
    const auto service = std::make_shared<FixedDownload>();
    service->Bytes = std::move(bytes);
    const auto loader = Make<RemoteLocalizationLoader>();
    loader->Service = service;
    loader->StartLoading();
    EXPECT_TRUE(loader->IsLoaded);
  }
};

TEST_F(LocalizationTest, ReadsRows) {
  using Row = std::vector<std::string>;
  const std::pair<const char*, std::optional<Row>> cases[] = {
      {"\n\ta,,b,\nnext", Row{"a", "", "b"}},  {R"(a,"b, ""c""",d\ne)", Row{"a", "b, \"c\"", "d\ne"}},
      {"a,\"b\nc\"", Row{"a", "b\nc"}},        {"a,\"b\r\nc\"", Row{"a", "b\n\nc"}},
      {"a,\"never closed\nb,c", std::nullopt},
  };
  for (const auto& [text, row] : cases) EXPECT_EQ(ByteReader(text).ReadCSV(), row) << text;
}

TEST_F(LocalizationTest, FallsBackToTheFirstColumnAndThenTheKey) {
  Localization::LoadCSV("Key,English,Spanish\nyes,Yes,Si\nno,Nay\nno,No\n");
  const auto label = Build(R"({"Label": {}, "UILocalize": {"key": "yes"}})")->Get<Label>();
  ASSERT_TRUE(Localization::SelectLanguage("Spanish"));
  EXPECT_EQ(label->GetText(), "Si");
  EXPECT_EQ(Localization::Get("no"), "No");
  EXPECT_EQ(Localization::Localize("yes"), "Si");
  EXPECT_EQ(Localization::Get("maybe"), "maybe");
  EXPECT_TRUE(Logged.Contains("Localization key 'no' is already present"));
  EXPECT_TRUE(Logged.Contains("Missing text 'maybe'"));

  Localization::ReplaceKey("no", "Never {0}");
  EXPECT_EQ(Localization::Format("no", 2), "Never 2");
}

TEST_F(LocalizationTest, MergesColumnsAndReadsKeyValueLines) {
  Localization::LoadCSV("Key,English\nyes,Yes\nno,No\n");
  Localization::LoadCSV("Key,French\nyes,Oui\n", true);
  Localization::SetLanguage("French");
  EXPECT_EQ(Localization::Get("yes") + Localization::Get("no"), "OuiNo");
  EXPECT_THAT(Logged.Lines, testing::IsSupersetOf({"yes", "no"}));

  Localization::Load({"German", "// skip = me\n hello = Hallo\\n= du \nbare\n"});
  EXPECT_EQ(Localization::Get("hello"), "Hallo\n= du");
  EXPECT_FALSE(Localization::Exists("// skip"));
  EXPECT_THAT(Localization::knownLanguages(), testing::ElementsAre("German"));
}

TEST_F(LocalizationTest, TheLoaderAlwaysFinishesAndFallsBackToEnglish) {
  Platform::Preferences::SetText("Language", "Elvish");
  for (int i = 0; i < 2; ++i) {
    const auto loader = Make<LocalizationLoader>();
    loader->StartLoading();
    RunUntil([&] { return loader->IsLoaded; });
  }
  EXPECT_EQ(Localization::Get("free"), "Free");
  EXPECT_EQ(Localization::PreferredLanguage(), "English");

  // With no service to download from, the built-in table stands.
  const auto remote = Make<RemoteLocalizationLoader>();
  remote->StartLoading();
  EXPECT_TRUE(remote->IsLoaded);
}

TEST_F(LocalizationTest, OnlyARealTableReplacesTheTextsAndItStays) {
  Localization::LoadDictionary("English", {});
  Download("Key,English\nfree,Gratis\n");
  Step(2);
  for (const char* junk : {"Sorry, we are down\nTry, later", "Key,English\n", "", "\""}) Download(junk);
  EXPECT_EQ(Localization::Get("free"), "Gratis");
}

}  // namespace
}  // namespace KolbrinSdk

/*
 * Tests how progress is saved and which copy a launch takes: the local save, the one before it,
 * the cloud document or a progress file. Tests change the player or plant files and documents,
 * start another launch, then read balances back; different soft amounts tell the copies apart.
 * KillAndBoot() keeps planted files as they are, Restart() also covers the save on the way out,
 * and PauseAndResume() brings the cloud document up to date. Network faults and direct database
 * statements stand in for trouble on the cloud side.
 */
#include "platform/cloud/cloud_database.h"
#include "platform/cloud/embedded_cloud.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_file.h"
#include "platform/storage/write_failures.h"
#include "sdk/backend/cloud/backend_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/backend/tools/developer_buttons.h"
#include "sdk/backend/tools/progress_file_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/idle/user/idle_user_model.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

using namespace Platform;
namespace fs = std::filesystem;

class PlayerSavingTest : public BackendTest {
 protected:
  PlayerSavingTest() { Boot(); }

  // Unlike Restart(), this does not save on the way out, so the next launch reads the files just
  // as the test left them.
  void KillAndBoot() {
    Relaunch(1);
    Boot();
  }

  // The player's document; null when there is none.
  static Value Document() {
    const auto rows =
        Services::Get<CloudDatabase>().Run("SELECT json FROM documents WHERE collection = 'users'");
    return rows.empty() ? Value() : Value::Parse(rows[0][0]);
  }
  // Looking up a name in a null value gives null again, so without a document the result is an
  // empty text and not an error.
  static std::string SoftInDocument() {
    return Document()["PlayerInfoModels"]["MainGame"]["Currencies"]["soft"].ToText();
  }

  // Goes straight to the database, past the game's own write path, so the game does not learn that
  // the document has changed. The row is stored under the current player's id and replaces the one
  // already there.
  void PutDocument(const std::string& json) {
    Services::Get<CloudDatabase>().Run("INSERT OR REPLACE INTO documents VALUES ('users', ?, ?)",
                                       {Player().GetPlayerId(), json});
  }

  // The soft amount goes into the JSON as it stands, so a caller can pass a number, a quoted text
  // or a damaged value. Extra fields follow the closing brace of the records and must start with a
  // comma.
  static std::string PlayerJson(int64_t lastSave, std::string_view soft, std::string_view more = "") {
    return fmt::format(
        R"({{"LastSave": {}, "PlayerInfoModels": {{"MainGame": {{"Currencies": {{"soft": {}}}}}}}{}}})",
        lastSave, soft, more);
  }

  // The pause makes the game save and send its cloud copy; the two frames after the resume let the
  // answer arrive before a test looks at the document.
  void PauseAndResume() {
    App().Pause();
    App().Resume(1);
    Step(2);
  }
};

TEST_F(PlayerSavingTest, TheTickComesOnePeriodAfterTheLastSaveOfAnyOrigin) {
  int saves = 0;
  // The method counts saves in the player's own data, so the count goes into the save and a later
  // launch can prove that the file was really written.
  Player().SetSaveMethod([&] { Player().SetCounter("Saves", ++saves, MAIN); });
  RunFor(50);
  Player().SaveLocalFile();
  // This reaches 109 seconds after the start. A tick bound to the launch would have come at about
  // 60, but the save at 50 put it off, so the count is still 1. The next 2 seconds bring the tick.
  RunFor(59);
  EXPECT_EQ(saves, 1);
  RunFor(2);
  KillAndBoot();
  EXPECT_EQ(Player().GetCounter("Saves", MAIN), 2);
}

TEST_F(PlayerSavingTest, ASaveAskedForSoonComesOnceInTheNextFrameAndPutsOffTheTick) {
  int saves = 0;
  Player().SetSaveMethod([&] { Player().SetCounter("Saves", ++saves, MAIN); });
  RunFor(50);
  GiveCurrency("soft", 5);
  // Three requests in one frame must become one save. It does not run inside the call, so the
  // count stays 0 until the next frame.
  for (int ask = 0; ask < 3; ++ask) Player().SaveSoon();
  EXPECT_EQ(saves, 0);
  Step(1);
  EXPECT_EQ(saves, 1);
  // The clock is now at about 108 seconds, beyond the first regular tick, which the save at 50 has
  // moved back.
  RunFor(58);
  EXPECT_EQ(saves, 1);
  KillAndBoot();
  EXPECT_EQ(Balance("soft"), 5);
  EXPECT_EQ(Player().GetCounter("Saves", MAIN), 1);
}

TEST_F(PlayerSavingTest, AFailingSaveMethodDoesNotCostTheRestOfTheSave) {
  GiveCurrency("soft", 5);
  // The exception is logged and the save goes on, so the balance given before the restart must
  // still be there after it.
  Player().SetSaveMethod([] { throw std::runtime_error("broken scene"); });
  Restart();
  ExpectError("broken scene");
  EXPECT_EQ(Balance("soft"), 5);
}

TEST_F(PlayerSavingTest, AFailingSaveKeepsThePreviousOneIsRetriedSoonAndClearsOnceItWorks) {
  int failures = 0;
  int changes = 0;
  // One listener counts failed attempts, the other counts changes to the list of failures. Retries
  // raise the first number but leave the second alone.
  LaunchOwner().Listen(PlayerManager::OnSavePlayerDataFailed, [&] { ++failures; });
  LaunchOwner().Listen(WriteFailures::OnChanged, [&] { ++changes; });
  Player().SaveLocalFile();
  const std::string previous = *ReadWholeFile(DataPath("player.json"));
  GiveCurrency("soft", 5);
  // Where the next save would be written first.
  fs::create_directory(DataPath("player.json.tmp"));
  // The directory occupies the temporary name, so the write fails before player.json is touched
  // and the previous save stays whole.
  Player().SaveLocalFile();
  ASSERT_EQ(WriteFailures::Current().size(), 1u);
  EXPECT_EQ(WriteFailures::Current()[0].Kind, WriteFailures::PROGRESS_WRITES);
  EXPECT_EQ(WriteFailures::Current()[0].Where, App().Options().DataFolder);
  EXPECT_THAT(WriteFailures::Current()[0].Why, testing::HasSubstr("player.json.tmp"));

  // Tried again every few seconds, and logged once a minute.
  RunFor(45);
  // At least 5 failures in 45 seconds show the quick retries, while the log gets a single error in
  // that time. The 20 seconds that follow pass the minute mark and allow one more.
  EXPECT_GE(failures, 5);
  EXPECT_EQ(Logged.TakeErrors("Cannot save the progress"), 1);
  EXPECT_EQ(*ReadWholeFile(DataPath("player.json")), previous);
  RunFor(20);
  EXPECT_EQ(Logged.TakeErrors("Cannot save the progress"), 1);
  EXPECT_EQ(changes, 1);

  fs::remove(DataPath("player.json.tmp"));
  // Enough time for another retry, which now succeeds and clears the entry without a new request
  // to save. That is the second change of the list: one on failing, one on recovering.
  RunFor(11);
  EXPECT_TRUE(WriteFailures::Current().empty());
  EXPECT_EQ(changes, 2);
  KillAndBoot();
  EXPECT_EQ(Balance("soft"), 5);
}

TEST_F(PlayerSavingTest, ACloudCopyThatCannotBeKeptIsReportedButOneOutOfReachWaits) {
  // This fault is in the network, so the copy can still be sent later and nothing is listed as a
  // write failure.
  Network->Disturb(Request::DocumentWrite, {Fault::Failure});
  GiveCurrency("soft", 1);
  RunFor(2);
  PauseAndResume();
  EXPECT_TRUE(WriteFailures::Current().empty());

  Network->Disturb(Request::DocumentWrite, {});
  // Here the request gets through but the database itself refuses the row, and that is listed as a
  // cloud failure. The local save is not affected, so progress writes stay off the list.
  Services::Get<CloudDatabase>().Run(
      "CREATE TRIGGER refuse BEFORE INSERT ON documents BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
  GiveCurrency("soft", 4);
  RunFor(2);
  PauseAndResume();
  ExpectError("Cannot save the cloud copy");
  EXPECT_TRUE(WriteFailures::IsFailing(WriteFailures::CLOUD_WRITES));
  EXPECT_FALSE(WriteFailures::IsFailing(WriteFailures::PROGRESS_WRITES));

  Services::Get<CloudDatabase>().Run("DROP TRIGGER refuse");
  GiveCurrency("soft", 1);
  RunFor(2);
  PauseAndResume();
  EXPECT_FALSE(WriteFailures::IsFailing(WriteFailures::CLOUD_WRITES));
  // The document carries the whole state, so one successful write makes up for the two that were
  // lost: 1 + 4 + 1 = 6.
  EXPECT_EQ(SoftInDocument(), "6");
}

TEST_F(PlayerSavingTest, TheCloudRestoresALostOrDamagedSave) {
  SetTable("items", R"([{"ItemName": "key"}])");
  // The new items table takes effect with the next launch, so this must come before the key is
  // given.
  Restart();
  GiveCurrency("soft", 5);
  GiveItem("key", 2);
  Player().SetFlag("seen", true, MAIN);
  Player().SetPlayerData("note", std::string(R"({"a": "é"})"), MAIN);
  App().Quit();
  // Quitting has to finish the cloud's work first, since the files are deleted next and the cloud
  // is then the one place left to restore from.
  EXPECT_TRUE(static_cast<EmbeddedCloud&>(Services::Get<CloudBackend>()).IsShutDown());

  fs::remove(DataPath("player.json"));
  fs::remove(DataPath("lastSaves.json"));
  KillAndBoot();
  EXPECT_EQ(Balance("soft"), 5);
  EXPECT_EQ(ItemBalance("key"), 2);
  EXPECT_TRUE(Player().GetFlag("seen", MAIN));
  EXPECT_EQ(Player().GetFromPlayerData("note", MAIN), R"({"a": "é"})");

  // This is valid JSON, but its records are of the wrong kind. The file is set aside under another
  // name and the cloud copy is used.
  WriteFileDurably(DataPath("player.json"), R"({"LastSave": 1, "PlayerInfoModels": 7})");
  KillAndBoot();
  ExpectError("player.json.unreadable");
  EXPECT_EQ(Balance("soft"), 5);

  // Quitting writes a good file first. Renaming a key then leaves JSON that parses but has no main
  // record, once because the whole map is gone and once because just the record is.
  for (const char* key : {"PlayerInfoModels", "MainGame"}) {
    App().Quit();
    WriteFileDurably(DataPath("player.json"),
                     Text::Replace(*ReadWholeFile(DataPath("player.json")), key, "Garbled"));
    KillAndBoot();
    ExpectError("lost its main record");
    EXPECT_EQ(Balance("soft"), 5) << key;
  }
}

TEST_F(PlayerSavingTest, ASaveWithoutAMainRecordGetsOne) {
  // The null item does not stop the load, and the null record is dropped. The two records at the
  // end are the old one and the new main one, whose session counter starts at 1.
  WriteFileDurably(DataPath("player.json"),
                   R"({"PlayerInfoModels": {"1_Old": {"Items": [null]}, "2_Odd": null}})");
  KillAndBoot();
  EXPECT_EQ(Player().GetCounter("SessionsAmount", MAIN), 1);
  EXPECT_EQ(Player().GetAllPlayerInfoModels().size(), 2u);
}

// A feature's document, as features keep them among the data texts.
struct Chest {
  // The fields are optional, so one that is absent keeps its default. That is why a document
  // without Keys is written back with an empty list.
  static void Describe(Fields<Chest>& fields) {
    fields.Optional("Gold", &Chest::Gold).Optional("Name", &Chest::Name).Optional("Keys", &Chest::Keys);
  }
  int Gold = 0;
  std::string Name;
  std::vector<int> Keys;
};

// The local copy is the newer one, so without damage it would be the one kept.
TEST_F(PlayerSavingTest, ADamagedDocumentIsTakenFromASoundCopyOrKeptAsFarAsItReads) {
  // Local and Cloud are the chest's texts in the two copies, where an empty Cloud means that copy
  // has no chest. Taken is the document expected after reading, or nothing when the player has to
  // start without one.
  struct Case {
    const char* Name;
    const char* Local;
    const char* Cloud;
    const char* Logged;
    std::optional<std::string> Taken;
  };
  // A damaged field falls back to its default and a damaged list element is left out: Keys of 1,
  // "two" and 3 become 1 and 3, and Gold of "lots" becomes 0. Text that is cut short cannot be
  // parsed, so nothing of it is kept.
  const Case cases[] = {
      {"another kind of value", "5", R"({"Gold": 7, "Name": "cloud"})", "the cloud copy's is taken",
       R"({"Gold":7,"Name":"cloud","Keys":[]})"},
      {"a damaged value", R"({"Gold": 3, "Name": ["local"], "Keys": [1, "two", 3]})", "", "the rest is kept",
       R"({"Gold":3,"Name":"","Keys":[1,3]})"},
      {"both damaged", R"({"Gold": "lots", "Name": "local"})", "[1]", "the rest is kept",
       R"({"Gold":0,"Name":"local","Keys":[]})"},
      {"cut short", R"({"Gold": 3, "Na)", "", "it starts afresh", std::nullopt},
  };
  // Reading the text and writing it again in full removes differences in spacing and omitted
  // defaults, so two documents compare by what they hold.
  const auto read = [](const Value& text) -> std::optional<std::string> {
    if (text.IsNull()) return std::nullopt;
    return ToJson(FromJson<Chest>(text.AsText()), Writer::Mode::Full);
  };
  // Searches by the start of the name and the exact content, because each case leaves a file of
  // its own in the same folder.
  const auto isKeptAside = [&](const std::string& text) {
    return std::ranges::any_of(fs::directory_iterator(DataFolder()), [&](const auto& entry) {
      return entry.path().filename().string().starts_with("player.json.chest.unreadable") &&
             ReadWholeFile(entry.path()) == text;
    });
  };
  for (const Case& test : cases) {
    // The chest is stored as a text inside the record, so it goes through Value to have its quotes
    // escaped. An empty chest is left out altogether.
    const auto withChest = [&](int64_t age, const char* chest, std::string_view more) {
      Value::Object data;
      if (*chest) data["chest"] = chest;
      return fmt::format(R"({{"LastSave": {}, "PlayerInfoModels": {{"MainGame": {{"Data": {}}}}}{}}})",
                         Time::UnixSeconds() - age, Value(data).ToJson(), more);
    };
    WriteFileDurably(DataPath("player.json"), withChest(100, test.Local, ""));
    PutDocument(withChest(200, test.Cloud, fmt::format(R"(, "PlayerId": "{}")", Player().GetPlayerId())));
    KillAndBoot();
    const auto chest = StoredData::Read<Chest>("chest");
    ExpectError(test.Logged);
    // The number is not compared, as the cases differ in how many values are damaged.
    Logged.TakeErrors("while deserializing");
    EXPECT_EQ(chest ? std::optional(ToJson(*chest, Writer::Mode::Full)) : std::nullopt, test.Taken)
        << test.Name;
    EXPECT_TRUE(isKeptAside(test.Local)) << test.Name;
    // The notice is handed out once. Reading the chest again must not raise another, which shows
    // that the damaged text has been replaced and is not parsed anew.
    EXPECT_TRUE(Player().TakeDamageNotice()) << test.Name;
    StoredData::Read<Chest>("chest");
    EXPECT_FALSE(Player().TakeDamageNotice()) << test.Name;

    // What the save and the cloud then hold under the document's name is what was taken.
    PauseAndResume();
    EXPECT_EQ(read(Value::Parse(
                  *ReadWholeFile(DataPath("player.json")))["PlayerInfoModels"]["MainGame"]["Data"]["chest"]),
              test.Taken)
        << test.Name;
    EXPECT_EQ(read(Document()["PlayerInfoModels"]["MainGame"]["Data"]["chest"]), test.Taken) << test.Name;
  }
}

// Currencies, counters, flags, timers and items are one document, the save file's own.
TEST_F(PlayerSavingTest, ASaveFileReadInPartLosesToASoundCloudCopyAndElseKeepsTheRest) {
  const std::string damaged = fmt::format(
      R"({{"LastSave": {}, "PlayerInfoModels": {{"MainGame": {{"Currencies": {{"soft": "plenty", "hard": 3}}}}}}}})",
      Time::UnixSeconds() - 100);
  PutDocument(PlayerJson(Time::UnixSeconds() - 200, R"("2")",
                         fmt::format(R"(, "PlayerId": "{}")", Player().GetPlayerId())));
  // The case with the cloud copy must come first, since the other one deletes it for good.
  for (const bool hasCloudCopy : {true, false}) {
    if (!hasCloudCopy) Services::Get<CloudDatabase>().Run("DELETE FROM documents");
    WriteFileDurably(DataPath("player.json"), damaged);
    KillAndBoot();
    ExpectError("player.json' is damaged (PlayerInfoModels: MainGame.Currencies.soft");
    // A sound cloud copy replaces the whole file, so the readable hard balance of 3 goes too.
    // Without that copy, soft falls to 0 and hard is kept.
    EXPECT_EQ(Balance("soft"), hasCloudCopy ? 2 : 0);
    EXPECT_EQ(Balance("hard"), hasCloudCopy ? 0 : 3);
    EXPECT_TRUE(Player().TakeDamageNotice());
    EXPECT_EQ(ReadWholeFile(DataPath("player.json.unreadable")), damaged);
  }
}

TEST_F(PlayerSavingTest, ANumberThatTheGameNeverWritesIsDamageThatNamesItsPlace) {
  GiveCurrency("soft", 5);
  App().Quit();
  for (const char* soft : {"-5", "-1e9", "-1"}) {
    // The stamp is one second ahead, which makes this file newer than the cloud copy left by
    // quitting. The relaunch comes a second later, so the stamp is not in the future by then, and
    // the file loses because of its damage alone.
    WriteFileDurably(DataPath("player.json"), PlayerJson(TimeHelper::GetTimeInServer() + 1, soft));
    KillAndBoot();
    ExpectError("player.json' is damaged (PlayerInfoModels: MainGame.Currencies.soft: expected a number not");
    EXPECT_EQ(Balance("soft"), 5) << soft;
  }

  const std::pair<std::string, std::string> documents[] = {
      {R"({"Generators": {"Mill": {"Generated": "NaN"}}})",
       "idle_user: Generators.Mill.Generated: expected a finite"},
      {R"({"Generators": {"Mill": {"Amount": -5}}})",
       "idle_user: Generators.Mill.Amount: expected a number not"},
      {R"({"Generators": {"Mill": {"ProductionTime": "-Infinity"}}})",
       "Mill.ProductionTime: expected a finite"},
      {R"({"Resources": {"points": -1e308}})", "idle_user: Resources.points: expected a number not below 0"}};
  // Each text goes with the path and reason its error must name. The bad number costs its own
  // field, and the document is still returned.
  for (const auto& [json, message] : documents) {
    Player().SetPlayerData("idle_user", json, MAIN);
    // The rest of the document stands.
    EXPECT_TRUE(StoredData::Read<IdleUserModel>("idle_user")) << json;
    ExpectError(message);
  }
  Player().SetPlayerData("idle_user",
                         std::string(R"({"Generators": {"Mill": {"Amount": 3, "Generated": 1e300}}})"), MAIN);
  // Size alone is no damage: a finite value that is not negative is accepted, even one as large as
  // this.
  EXPECT_EQ(StoredData::Read<IdleUserModel>("idle_user")->Generators.at("Mill")->Generated, 1e300);
}

// Offline, the cloud's copy is not read, and the save before the last is the other copy.
TEST_F(PlayerSavingTest, ThePreviousSaveStandsInWhereTheCloudCannot) {
  GiveCurrency("soft", 5);
  Player().SetPlayerData("chest", std::string(R"({"Gold": 4})"), MAIN);
  Player().SaveLocalFile();
  const std::string first = *ReadWholeFile(DataPath("player.json"));
  RunFor(2);
  GiveCurrency("soft", 1);
  Player().SaveLocalFile();
  // A save keeps the file it replaces under this name, byte for byte.
  EXPECT_EQ(ReadWholeFile(DataPath("player.json.previous")), first);

  Network->SetReachable(false);
  const std::string last = *ReadWholeFile(DataPath("player.json"));
  // The chest is a text within the JSON, so its quotes are escaped in the file. The replacement
  // spoils that text but leaves the file around it readable.
  const std::string spoilt = Text::Replace(last, R"({\"Gold\": 4})", "[1,");
  // Makes sure the replacement found its target, as an untouched file would let the rest pass
  // without testing damage.
  ASSERT_NE(spoilt, last);
  WriteFileDurably(DataPath("player.json"), spoilt);
  KillAndBoot();
  EXPECT_EQ(StoredData::Read<Chest>("chest")->Gold, 4);
  ExpectError("and the previous save's is taken");
  // Just the chest comes from the previous save. The balance of 6 is from the last one, which is
  // otherwise sound.
  EXPECT_EQ(Balance("soft"), 6);

  // Half a file cannot be parsed at all, so this time the previous save is taken whole and the
  // balance goes back to 5.
  WriteFileDurably(DataPath("player.json"), last.substr(0, last.size() / 2));
  KillAndBoot();
  ExpectError("player.json.unreadable");
  EXPECT_EQ(Balance("soft"), 5);
  EXPECT_TRUE(Player().TakeDamageNotice());
}

TEST_F(PlayerSavingTest, TheLocalOrCloudRule) {
  // These values are also the soft balances planted in the copies, so the balance after the launch
  // names the winner directly; 0 means that neither was taken.
  constexpr int LOCAL = 1;
  constexpr int CLOUD = 2;
  constexpr int FRESH = 0;
  struct Case {
    const char* Name;
    int LocalAge;
    int CloudAge;
    const char* Stamps;
    const char* Switches;
    bool IsOffline;
    int Winner;
  };
  // Ages are seconds before now, so a negative one lies in the future. A tie goes to the local
  // save. In the stamps 800, 1000, 990 the last is below the one before, which counts against the
  // local copy. The reset switch outweighs the update switch.
  const Case cases[] = {
      {"local is newer", 100, 200, "[1, 1, 2]", "", false, LOCAL},
      {"same age", 100, 100, "[]", "", false, LOCAL},
      {"cloud is newer", 200, 100, "[]", "", false, CLOUD},
      {"local is from the future", -100, 200, "[]", "", false, CLOUD},
      {"the clock went back", 100, 200, "[800, 1000, 990]", "", false, CLOUD},
      {"stamps are not tested offline", 100, 200, "[800, 1000, 990]", "", true, LOCAL},
      {"update switch", 100, 200, "[]", R"(, "ForceUpdate": true)", false, CLOUD},
      {"reset switch", 100, 200, "[]", R"(, "ForceUpdate": true, "ForceReset": true)", false, FRESH},
  };
  for (const Case& test : cases) {
    const int64_t now = Time::UnixSeconds();
    WriteFileDurably(DataPath("player.json"), PlayerJson(now - test.LocalAge, "1"));
    WriteFileDurably(DataPath("lastSaves.json"), fmt::format(R"({{"lastSaves": {}}})", test.Stamps));
    PutDocument(PlayerJson(now - test.CloudAge, R"("2")",
                           fmt::format(R"(, "PlayerId": "{}"{})", Player().GetPlayerId(), test.Switches)));
    Network->Disturb(Request::FunctionCall, {test.IsOffline ? Fault::Failure : Fault::None});
    KillAndBoot();
    EXPECT_EQ(Balance("soft"), test.Winner) << test.Name;
  }
  PauseAndResume();
  // The last case had both switches on. The save has to turn them off, or the following launch
  // would obey them again.
  EXPECT_EQ(Document()["ForceReset"], Value(false));
  EXPECT_EQ(Document()["ForceUpdate"], Value(false));
}

// Operators edit documents by hand, so values count by their text, and what the model lacks goes.
TEST_F(PlayerSavingTest, AHandEditedDocumentIsTakenByItsTexts) {
  SetTable("items", R"([{"ItemName": "key", "IsStackable": true}])");
  Restart();
  App().Quit();
  fs::remove(DataPath("player.json"));
  // Texts stand where numbers and flags belong, the data value is a number instead of a text, and
  // the timer is too large for 32 bits.
  PutDocument(R"({"LastSave": 1, "Note": "from support", "PlayerInfoModels": {"MainGame": {
    "Counters": {"n": "5"}, "Flags": {"f": "TRUE", "g": "false"}, "Data": {"d": 12},
    "Timers": {"t": "9000000000"}, "Items": [{"Id": "a", "Name": "key", "AmountRemaining": "3"}]}}})");
  KillAndBoot();
  EXPECT_EQ(Player().GetCounter("n", MAIN), 5);
  EXPECT_TRUE(Player().GetFlag("f", MAIN));
  // The fallback is true, so a false result proves that the stored text was read.
  EXPECT_FALSE(Player().GetFlag("g", MAIN, true));
  EXPECT_EQ(Player().GetFromPlayerData("d", MAIN), "12");
  EXPECT_EQ(Player().GetTimer("t", MAIN), 9'000'000'000);
  EXPECT_EQ(ItemBalance("key"), 3);
  PauseAndResume();
  // The model has no such field, so the next write drops it, while the counter goes back as a real
  // number.
  EXPECT_TRUE(Document()["Note"].IsNull());
  EXPECT_EQ(Document()["PlayerInfoModels"]["MainGame"]["Counters"]["n"], Value(5));
}

TEST_F(PlayerSavingTest, ADocumentThatWasNotReadIsNeverOverwritten) {
  PutDocument(PlayerJson(1, "99"));
  for (const Trouble trouble : {Trouble{Fault::Failure}, Trouble{Fault::Cancellation},
                                Trouble{Fault::Silence}, Trouble{Fault::None, 8}}) {
    // The round before has saved a fresh player, and without this the next launch would find that
    // file.
    fs::remove(DataPath("player.json"));
    Network->Disturb(Request::DocumentRead, trouble);
    KillAndBoot();
    RunFor(4);
    // None of these launches got the document in time, so the player starts at 0. Saving that
    // state must not replace the 99 in the cloud.
    EXPECT_EQ(Balance("soft"), 0);
    PauseAndResume();
    EXPECT_EQ(SoftInDocument(), "99");
  }

  Network->Disturb(Request::DocumentRead, {});
  // A document that arrives but cannot be read is treated with the same care: it stays as it is.
  PutDocument(PlayerJson(1, R"("plenty")"));
  KillAndBoot();
  ExpectError("is unreadable");
  PauseAndResume();
  EXPECT_EQ(SoftInDocument(), "plenty");
}

TEST_F(PlayerSavingTest, AWriteIsSkippedOnlyWhenTheSameStampHasArrived) {
  GiveCurrency("soft", 1);
  Network->Disturb(Request::DocumentWrite, {Fault::Failure});
  // Empty until the callback has run, which tells a reported failure from no answer at all.
  std::optional<bool> succeeded;
  Player().SavePlayerData([&](bool success) { succeeded = success; });
  Step(2);
  EXPECT_EQ(succeeded, false);

  Network->Disturb(Request::DocumentWrite, {Fault::None, 3});
  // Nothing has changed since the failed write, but that stamp never arrived, so it must be sent
  // again.
  PauseAndResume();
  EXPECT_EQ(SoftInDocument(), "1");
  GiveCurrency("soft", 1);
  RunFor(4);
  Network->Disturb(Request::DocumentWrite, {});
  PauseAndResume();
  EXPECT_EQ(SoftInDocument(), "2");

  // The last stamp did arrive and the player has not changed, so this pause writes nothing and the
  // planted 99 survives.
  PutDocument(PlayerJson(1, "99"));
  PauseAndResume();
  EXPECT_EQ(SoftInDocument(), "99");
}

TEST_F(PlayerSavingTest, ProgressMadeOfflineReachesTheCloudLater) {
  // Cut off before the restart, so that the launch itself begins offline.
  Network->SetReachable(false);
  Restart(5);
  EXPECT_TRUE(BackendManager::Instance->IsOffline);
  GiveCurrency("soft", 5);
  PauseAndResume();
  // An empty text here means that no document has been made.
  EXPECT_EQ(SoftInDocument(), "");

  Network->SetReachable(true);
  KillAndBoot();
  PauseAndResume();
  EXPECT_EQ(SoftInDocument(), "5");
}

TEST_F(PlayerSavingTest, AProgressFileWinsForOneLaunch) {
  GiveCurrency("soft", 5);
  Player().GenerateProgressFile("early");
  // Time passes so that the current progress is newer than the file. The file then wins because it
  // was asked for, not because of its age.
  RunFor(2);
  GiveCurrency("soft", 100);
  Player().LoadProgressFile("early");
  // Loading does not swap the running player. It asks to quit, and the next launch takes the file.
  EXPECT_TRUE(App().IsQuitRequested());
  Restart();
  EXPECT_EQ(Balance("soft"), 5);
  EXPECT_TRUE(Logged.Contains("Server player data wasn't set"));

  GiveCurrency("soft", 1);
  Restart();
  // The file's 5 plus the 1 just earned: the second launch reads the ordinary save and does not
  // load the file again.
  EXPECT_EQ(Balance("soft"), 6);
}

TEST_F(PlayerSavingTest, AProgressFileThatCannotBeLoadedBlocksNothing) {
  ProgressFileHelper::SaveJsonAsFile("broken", "{");
  ProgressFileHelper::SaveJsonAsFile("empty", "{}");
  // Lies beside the folder of progress files. If the name with dots were followed, the balance
  // would be 7; it must be reported as not found.
  WriteFileDurably(DataPath("outside.json"), PlayerJson(1, "7"));
  const std::vector<std::pair<std::string, std::string>> cases = {{"absent", "Cannot find file!"},
                                                                  {"../outside", "Cannot find file!"},
                                                                  {"broken", "unreadable"},
                                                                  {"empty", "unreadable"}};
  // A balance of 99 shows that the launch went on to the cloud copy after the file failed.
  PutDocument(PlayerJson(1, "99"));
  for (const auto& [name, error] : cases) {
    Player().LoadProgressFile(name);
    KillAndBoot();
    ExpectError(error);
    EXPECT_EQ(Balance("soft"), 99) << name;
  }
  Player().GenerateProgressFile("../escaped");
  ExpectError("not a plain file name");
  EXPECT_FALSE(fs::exists(DataPath("escaped.json")));
}

TEST_F(PlayerSavingTest, AResetLeavesNothingOfThePlayer) {
  GiveCurrency("soft", 5);
  Preferences::SetInt("MusicBusOn", 0);
  // Puts the player in the cloud as well, so the reset has to clear both places.
  PauseAndResume();
  Make<ResetProgressButton>()->ResetUser();
  // Runs past the time of a regular save, which must not write the old player back.
  RunFor(61);
  EXPECT_TRUE(App().IsQuitRequested());
  KillAndBoot();
  EXPECT_EQ(Balance("soft"), 0);
  EXPECT_FALSE(Preferences::Has("MusicBusOn"));
}

}  // namespace
}  // namespace KolbrinSdk

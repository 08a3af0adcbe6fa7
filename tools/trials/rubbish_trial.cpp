#include "tools/trials/rubbish_trial.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "app/launch.h"
#include "engine/assets/content.h"
#include "platform/cloud/database.h"
#include "platform/storage/durable_file.h"
#include "sdk/backend/title/title_tables.h"
#include "tools/driver/screen_view.h"
#include "tools/driver/session.h"
#include "tools/trials/damage.h"
#include "tools/trials/played_folder.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

constexpr double LOADING_PATIENCE = 60;
constexpr double RACE_SECONDS = 8;
constexpr unsigned HANG_SECONDS = 240;
constexpr const char* TOUR[] = {"WelcomeBackDialog/Ok", "BottomBar/Shop",
                                "BottomBar/Runners",    "ExchangeTab",
                                "ScoutingTab",          "FamiliesTab",
                                "BottomBar/Challenges", "BottomBar/Artifacts",
                                "BottomBar/Map",        "BottomBar/Expedition",
                                "CalendarButton",       "CalendarDialog/Close",
                                "Site_4/Run",           "RunSetupDialog/RunButton"};

// One launch's surroundings, and what was done to them.
struct Case {
  fs::path Data;
  const TemporaryFolder& Content;
  const Value::Object& Tables;
  RandomStream Random;
  std::string Description = {};
  // Set when what was spoilt no longer parses, which must be logged.
  bool Unreadable = false;
  // A file's spoilt bytes, which must then still be somewhere in the data folder.
  std::optional<std::string> MustBeKept = {};

  void Spoil(const std::string& what, std::string& bytes) {
    const bool wasJson = IsJson(bytes);
    Description = what + ": " + Damage(bytes, Random);
    Unreadable = wasJson && !bytes.empty() && !IsJson(bytes);
  }
  template <class List>
  auto& Pick(List& list) {
    return *(std::begin(list) + Random.Int(0, static_cast<int>(std::size(list))));
  }
};

std::string Read(const fs::path& file) { return Platform::ReadWholeFile(file).value_or(""); }

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

void SpoilSaveFile(Case& test) {
  constexpr const char* FILES[] = {"player.json",    "player.json",      "player.json",
                                   "lastSaves.json", "preferences.json", "cloud.db"};
  const char* name = test.Pick(FILES);
  std::string bytes = Read(test.Data / name);
  test.Spoil(name, bytes);
  Write(test.Data / name, bytes);
  if (test.Unreadable) test.MustBeKept = bytes;
}

void SpoilStoredText(Case& test) {
  Value save = Value::Parse(Read(test.Data / "player.json"));
  Value& record = save.AsObject().at("PlayerInfoModels").AsObject().at("MainGame");
  auto& [key, stored] = test.Pick(record.AsObject().at("Data").AsObject());
  std::string text = stored.AsText();
  test.Spoil("the stored text " + key, text);
  // Some texts are read only when their screen needs them.
  test.Unreadable = false;
  stored = text;
  Write(test.Data / "player.json", save.ToJson());
}

void SpoilCloudDocument(Case& test) {
  Platform::Database cloud(test.Data / "cloud.db");
  std::string document = cloud.Run("SELECT json FROM documents").at(0).at(0);
  test.Spoil("the cloud document", document);
  cloud.Run("UPDATE documents SET json = ?", {document});
  fs::remove(test.Data / "player.json");
}

// As the saved copy of a download, which is newer than the built-in tables.
void SpoilTitleData(Case& test) {
  Value::Object tables = test.Tables;
  auto& [key, table] = test.Pick(tables);
  std::string text = table.ToJson();
  test.Spoil("the table " + key, text);
  test.Unreadable = false;
  table = text;
  if (key != "title_data_version") tables["title_data_version"] = 1000;
  Write(test.Data / "titleData.json", Value(Value::Object{{"Data", std::move(tables)}}).ToJson());
}

void SpoilOtherFile(Case& test) {
  if (test.Random.Int(0, 2)) {
    std::string texts = Read(Zund::ShippedOptions().ContentFolders.front() / "text/campaign.csv");
    test.Spoil("a localization table", texts);
    return test.Content.Write("text/campaign.csv", texts);
  }
  std::string bytes(test.Random.Int(1, 64), '\0');
  std::ranges::generate(bytes, [&test] { return static_cast<char>(test.Random.Next()); });
  test.Description = "notifications.bin: random bytes";
  Write(test.Data / "notifications.bin", bytes);
}

// Opening a named pipe waits for a writer, and a folder cannot be replaced by a rename.
void PutEntryThatIsNoFile(Case& test) {
  constexpr const char* FILES[] = {"player.json",      "player.json",    "lastSaves.json",
                                   "preferences.json", "titleData.json", "notifications.bin",
                                   "cloud.db"};
  const std::string name = test.Pick(FILES);
  const fs::path path = test.Data / name;
  fs::remove(path);
  const bool isPipe = test.Random.Int(0, 2) == 0;
  if (isPipe && mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a named pipe");
  if (!isPipe) fs::create_directories(path / "inside");
  test.Description = fmt::format("{}: {}", name, isPipe ? "a named pipe" : "a folder");
  test.Unreadable = true;
}

constexpr void (*SPOILERS[])(Case&) = {SpoilSaveFile,      SpoilStoredText, SpoilTitleData,
                                       SpoilCloudDocument, SpoilStoredText, SpoilTitleData,
                                       SpoilTitleData,     SpoilOtherFile,  PutEntryThatIsNoFile};

bool IsShown(const char* path) { return !ScreenView().FindAll(path).empty(); }

void LookAround(Session& session) {
  for (const char* button : TOUR) {
    try {
      session.Wait(1);
      session.Run(fmt::format("tap {}", button));
    } catch (const ScriptError&) {
      // Errors are to be expected here, and spoilt progress may have locked the screen.
    }
  }
  session.Wait(RACE_SECONDS);
}

bool IsKept(const std::string& bytes, const fs::path& folder) {
  return std::ranges::any_of(fs::directory_iterator(folder), [&](const auto& entry) {
    return entry.is_regular_file() && Read(entry) == bytes;
  });
}

// What went wrong; empty when nothing did.
std::string Play(const Case& test) {
  Session session({.DataFolder = test.Data, .ContentOverrides = test.Content.Path()});
  session.Away(SECONDS_PER_HOUR);
  const auto settled = [] {
    return IsShown("LoadingScreen/Failure") || IsShown("ForceUpdate") || IsShown("Comic") ||
           (!IsShown("LoadingScreen/Background") && (IsShown("ExpeditionDialog") || IsShown("MapDialog")));
  };
  if (!session.WaitUntil([&] { return Time::Frame() % 10 == 0 && settled(); }, LOADING_PATIENCE)) {
    return "loading never ends; the log says " +
           (session.Logged.Errors.empty() ? "nothing" : session.Logged.Errors.front().substr(0, 200));
  }
  if (!IsShown("LoadingScreen/Failure")) LookAround(session);
  session.Quit();
  if (test.Unreadable && session.Logged.Errors.empty()) return "no error was logged";
  return test.MustBeKept && !IsKept(*test.MustBeKept, test.Data) ? "the unreadable file was not kept" : "";
}

std::string PlayInOwnProcess(const Case& test) {
  const fs::path verdict = test.Content.Path() / "verdict.txt";
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    alarm(HANG_SECONDS);
    Write(verdict, Play(test));
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status))
    return WTERMSIG(status) == SIGALRM ? "the game hangs"
                                       : fmt::format("the game crashes: {}", strsignal(WTERMSIG(status)));
  return WEXITSTATUS(status) == 0 ? Read(verdict) : "the game crashes";
}

Value::Object ShippedTables() {
  const Application application(Zund::ShippedOptions());
  return KolbrinSdk::TitleTables::Pack(KolbrinSdk::TitleTables::FOLDER);
}

}  // namespace

std::vector<std::string> RunRubbishTrial(int firstCase, int count) {
  const TemporaryFolder played;
  PlayInto(played.Path());
  const Value::Object tables = ShippedTables();
  std::vector<std::string> failures;
  for (int number = firstCase; number < firstCase + count; ++number) {
    const TemporaryFolder data;
    const TemporaryFolder content;
    fs::copy(played.Path(), data.Path(), fs::copy_options::recursive);
    Case test{data.Path(), content, tables, RandomStream(number)};
    SPOILERS[number % std::size(SPOILERS)](test);
    const std::string failure = PlayInOwnProcess(test);
    if (!failure.empty())
      failures.push_back(fmt::format("case {} ({}): {}", number, test.Description, failure));
  }
  return failures;
}

}  // namespace Tools

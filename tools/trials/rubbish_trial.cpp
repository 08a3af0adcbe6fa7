#include "tools/trials/rubbish_trial.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "app/launch.h"
#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "platform/cloud/database.h"
#include "platform/storage/durable_file.h"
#include "sdk/backend/title/title_tables.h"
#include "tools/driver/screen_view.h"
#include "tools/driver/session.h"
#include "tools/monkey/balances.h"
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
  // The levels of all sites in the cloud's copy before the launch, when it can be read: no reset may lower
  // them.
  std::optional<int> CloudLevels = {};
  // A document spoilt in the save while the cloud's copy of it is sound, which must stay so.
  struct CloudDocument {
    std::string Key;
    std::string Sound;
    std::string Spoilt;
  };
  std::optional<CloudDocument> SoundInTheCloud = {};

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

// Numbers that the game never writes, where it keeps a balance, a resource, or a site's level, store or
// cycle.
void SpoilAmount(Case& test) {
  constexpr const char* NUMBERS[] = {R"("NaN")", R"("Infinity")", R"("-Infinity")", "-5", "-1e9", "-1e308"};
  const Value number = Value::Parse(test.Pick(NUMBERS));
  Value save = Value::Parse(Read(test.Data / "player.json"));
  Value::Object& record = save.AsObject().at("PlayerInfoModels").AsObject().at("MainGame").AsObject();
  std::string place = "Currencies.soft";
  if (test.Random.Int(0, 3) == 0) {
    record["Currencies"].AsObject()["soft"] = number;
  } else {
    Value& text = record.at("Data").AsObject().at("idle_user");
    Value user = Value::Parse(text.AsText());
    if (test.Random.Int(0, 3) == 0) {
      auto& [resource, amount] = test.Pick(user.AsObject().at("Resources").AsObject());
      amount = number;
      place = "idle_user: Resources." + resource;
    } else {
      constexpr const char* FIELDS[] = {"Amount", "Generated", "ProductionTime"};
      auto& [site, state] = test.Pick(user.AsObject().at("Generators").AsObject());
      const char* field = test.Pick(FIELDS);
      state.AsObject()[field] = number;
      place = fmt::format("idle_user: Generators.{}.{}", site, field);
    }
    text = user.ToJson();
  }
  test.Description = fmt::format("player.json: {} = {}", place, number.ToJson());
  test.Unreadable = true;
  Write(test.Data / "player.json", save.ToJson());
}

// A camera saved beyond the island, or beyond what a float holds, or not as a number at all.
void SpoilPreference(Case& test) {
  constexpr const char* KEYS[] = {"IdleCameraPosX", "IdleCameraPosY", "IdleCameraPosZ"};
  constexpr const char* NUMBERS[] = {"1e39", "-1e39", R"("NaN")", R"("Infinity")", "1e30", "-400"};
  const std::string text = Read(test.Data / "preferences.json");
  Value preferences = IsJson(text) ? Value::Parse(text) : Value(Value::Object());
  const int spoilt = test.Random.Int(0, static_cast<int>(std::size(NUMBERS)));
  const char* key = test.Pick(KEYS);
  preferences.AsObject()[key] = Value::Parse(NUMBERS[spoilt]);
  test.Description = fmt::format("preferences.json: {} = {}", key, NUMBERS[spoilt]);
  // A finite number is brought within the limits in silence; the others are dropped with an error.
  test.Unreadable = spoilt < 4;
  Write(test.Data / "preferences.json", preferences.ToJson());
}

// The player's text under a key in the cloud's document; empty when there is none.
std::string CloudText(const fs::path& data, const std::string& key) {
  Platform::Database cloud(data / "cloud.db");
  const auto rows = cloud.Run("SELECT json FROM documents WHERE collection = 'users'");
  if (rows.empty()) return "";
  const Value document = Value::Parse(rows.at(0).at(0));
  const Value& text = document["PlayerInfoModels"]["MainGame"]["Data"][key];
  return text.IsText() ? text.AsText() : "";
}

// A document that the game reads at every start, spoilt in the save only, as if by a bad disk.
void SpoilDocumentBesideASoundCloudCopy(Case& test) {
  // The roster only grows, and the levels of the island's sites are checked in every case.
  constexpr const char* KEYS[] = {"idle_user", "idle_user", "runners"};
  constexpr const char* SPOILT[] = {"5", R"("text")", "true", "{", "[1,"};
  Value save = Value::Parse(Read(test.Data / "player.json"));
  Value::Object& data =
      save.AsObject().at("PlayerInfoModels").AsObject().at("MainGame").AsObject().at("Data").AsObject();
  const std::string key = test.Pick(KEYS);
  const std::string sound = CloudText(test.Data, key);
  if (!data.contains(key) || sound.empty()) throw std::runtime_error("the played game has no " + key);
  const std::string spoilt = test.Pick(SPOILT);
  data[key] = spoilt;
  test.Description =
      fmt::format("player.json: the stored text {} = {}, with the cloud's copy sound", key, spoilt);
  test.Unreadable = true;
  test.SoundInTheCloud = {key, sound, spoilt};
  Write(test.Data / "player.json", save.ToJson());
}

// What the cloud's copy of a spoilt document lost; empty when nothing.
std::string CloudLoss(const Case& test) {
  const auto& [key, sound, spoilt] = *test.SoundInTheCloud;
  const std::string now = CloudText(test.Data, key);
  if (now.empty() || now == spoilt) return fmt::format("the cloud's {} is overwritten with '{}'", key, now);
  const auto length = [](const std::string& text) {
    return IsJson(text) && Value::Parse(text).IsList() ? Value::Parse(text).AsList().size() : 0;
  };
  if (length(now) < length(sound))
    return fmt::format("the cloud's {} fell from {} entries to {}", key, length(sound), length(now));
  return "";
}

constexpr void (*SPOILERS[])(Case&) = {
    SpoilSaveFile,        SpoilStoredText, SpoilTitleData,  SpoilCloudDocument,
    SpoilStoredText,      SpoilTitleData,  SpoilTitleData,  SpoilOtherFile,
    PutEntryThatIsNoFile, SpoilAmount,     SpoilPreference, SpoilDocumentBesideASoundCloudCopy};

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

std::optional<int> CloudLevels(const fs::path& data) {
  if (!fs::is_regular_file(data / "cloud.db")) return std::nullopt;
  try {
    Platform::Database cloud(data / "cloud.db");
    const auto rows = cloud.Run("SELECT json FROM documents WHERE collection = 'users'");
    if (rows.empty()) return std::nullopt;
    const Value player = Value::Parse(rows.at(0).at(0));
    const Value user = Value::Parse(player["PlayerInfoModels"]["MainGame"]["Data"]["idle_user"].AsText());
    int levels = 0;
    for (const auto& [site, state] : user["Generators"].AsObject())
      levels += state["Amount"].IsNull() ? 0 : state["Amount"].AsInt();
    return levels;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The island's camera must stand where play can take it, with sites in view.
std::string CameraFault() {
  const auto& controller = Zund::ExpeditionCameraController::Instance;
  const Ref<Zund::ExpeditionScene> island = Zund::ExpeditionScene::Instance;
  if (!controller || !controller->TargetCamera || !island || !IsShown("ExpeditionDialog")) return "";
  const Vec3 at = controller->TargetCamera->GetNode()->Position();
  const auto& limits = island->CameraPreferences;
  constexpr float SLACK = 0.01f;
  if (!std::isfinite(at.x + at.y + at.z) || at.y < limits.MinDistanceFromPlane - SLACK ||
      at.y > limits.MaxDistanceFromPlane + SLACK)
    return fmt::format("the island's camera stands at {}, {}, {}", at.x, at.y, at.z);
  return IsShown("ExpeditionDialog/Overlays") ? "" : "no site of the island is on the screen";
}

// What is wrong with the game as it stands; empty when nothing is.
std::string Unsound() {
  if (std::string balance = ImpossibleBalance(); !balance.empty()) return balance;
  return CameraFault();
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
  if (!IsShown("LoadingScreen/Failure")) {
    session.Wait(1);
    if (std::string fault = Unsound(); !fault.empty()) return "once loaded, " + fault;
    LookAround(session);
    if (std::string fault = ImpossibleBalance(); !fault.empty()) return "after a tour, " + fault;
  }
  session.Quit();
  if (test.Unreadable && session.Logged.Errors.empty()) return "no error was logged";
  if (test.MustBeKept && !IsKept(*test.MustBeKept, test.Data)) return "the unreadable file was not kept";
  if (test.SoundInTheCloud) {
    if (std::string loss = CloudLoss(test); !loss.empty()) return loss;
  }
  const std::optional<int> levels = CloudLevels(test.Data);
  if (test.CloudLevels && levels < test.CloudLevels) {
    return fmt::format("the cloud's copy fell from {} site levels to {}", *test.CloudLevels,
                       levels ? fmt::format("{}", *levels) : "none");
  }
  return "";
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
    test.CloudLevels = CloudLevels(test.Data);
    const std::string failure = PlayInOwnProcess(test);

    if (!failure.empty())
      failures.push_back(fmt::format("case {} ({}): {}", number, test.Description, failure));
  }
  return failures;
}

}  // namespace Tools

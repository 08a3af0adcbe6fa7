/*
 * Plays the game frame by frame and carries out scripts on it. Run takes a script line by line and
 * RunLine finds the command, which is handed the session and works through its methods; Step
 * launches the game when none is running. The time outlives a launch in _clock: Kill reads it from
 * the running game, Away adds to it between launches, and Launch hands it to the next one.
 * Options, Logged and Memory belong to the session and so last over all its launches.
 */
#include "tools/driver/session.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "app/launch.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

std::vector<void (*)(Session&)>& LaunchHooks() {
  static std::vector<void (*)(Session&)> hooks;
  return hooks;
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(line)};
  // std::quoted keeps a quoted part together: tap "My Card" gives the two words tap and My Card.
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

}  // namespace

bool AddLaunchHook(void (*prepare)(Session&)) {
  LaunchHooks().push_back(prepare);
  return true;
}

Session::Session(SessionOptions options) : Options(std::move(options)) {
  // Held in a member, so that all launches of this session share the one folder.
  if (Options.DataFolder.empty()) Options.DataFolder = _temporaryData.emplace().Path();
}

Session::~Session() = default;

void Session::Launch() {
  LaunchOptions launch = Zund::ShippedOptions();
  if (!Options.ContentOverrides.empty()) {
    launch.ContentFolders.insert(launch.ContentFolders.begin(), Options.ContentOverrides);
  }
  std::filesystem::create_directories(Options.DataFolder);
  launch.DataFolder = Options.DataFolder;
  // No two launches may draw the same ids.
  launch.Seed = Options.Seed + (static_cast<uint64_t>(_launches++) << 32);
  launch.SimulatedClock = _clock;
  launch.ScreenSize = Options.ScreenSize;
  launch.DeveloperBuild = Options.DeveloperBuild;
  _application = Zund::LaunchGame(std::move(launch));
  // The y axis points up here, so a notch at the top shortens the height: 1260 with a notch of 48
  // leaves 0 to 1212.
  if (Options.Notch > 0) Screen::SetSafeArea({Vec2(0), Options.ScreenSize - Vec2(0, Options.Notch)});
  // The hooks get a session that already has its application. Listeners of OnLaunched run after
  // them and so have the last word.
  for (const auto prepare : LaunchHooks()) prepare(*this);
  OnLaunched.Raise();
}

void Session::Quit() {
  if (_application) _application->Quit();
  Kill();
}

void Session::Kill() {
  // The time must be read while the application still exists. With none running, _clock keeps its
  // value, so a second call changes nothing.
  if (_application) _clock = Time::UnixSecondsExact();
  _application.reset();
}

void Session::Away(double seconds) {
  if (!_application) {
    _clock += seconds;
    return;
  }
  _application->Pause();
  _application->Resume(seconds);
  Step();
}

void Session::Step() { Step(FRAME_SECONDS); }

void Session::Step(double seconds) {
  if (!_application) Launch();
  _application->Step(seconds);
}

void Session::Wait(double seconds) {
  for (int frames = RoundToInt(seconds / FRAME_SECONDS); frames > 0; --frames) Step();
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
  if (!_application) Step();
  // The condition is tested before each frame and once more after the last, so two frames mean
  // three tests, and 0 seconds means a single one. The first step above makes sure that there is a
  // launched game to ask.
  for (int frames = RoundToInt(seconds / FRAME_SECONDS); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

// The first warning since `from` of a text or a sound that the content lacks, unless it is excused.
static const std::string* MissingContent(const Session& session, size_t from) {
  const std::vector<std::string>& warnings = session.Logged.Warnings;
  for (size_t i = from; i < warnings.size(); ++i) {
    const std::string& line = warnings[i];
    if (!Text::Contains(line, "Missing text '") &&
        !(Text::Contains(line, "Audio \"") && Text::Contains(line, "\" not found")))
      continue;
    const bool excused = std::ranges::any_of(session.Memory, [&](const auto& entry) {
      return entry.first.starts_with(Session::EXCUSED) &&
             Text::Contains(line, std::string_view(entry.first).substr(Session::EXCUSED.size()));
    });
    if (!excused) return &line;
  }
  return nullptr;
}

void Session::Run(std::string_view script, const std::filesystem::path& source) {
  // Paths in an included script resolve against its own folder, so the outer script's path is put
  // back on both ways out, the throw and the normal end.
  const std::filesystem::path outer = std::exchange(_script, source);
  int number = 0;
  for (const std::string& rawLine : Text::Split(script, '\n')) {
    ++number;
    const std::string line = Text::Trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;
    const size_t errorsBefore = Logged.Errors.size();
    const size_t warningsBefore = Logged.Warnings.size();
    std::string failure;
    try {
      RunLine(line);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    // The errors of an included script have been reported with its own line.
    if (Logged.Errors.size() > errorsBefore && !Text::Contains(failure, Logged.Errors[errorsBefore])) {
      failure +=
          fmt::format("{}the game logged: {}", failure.empty() ? "" : "\n  ", Logged.Errors[errorsBefore]);
    }
    if (const std::string* missing = MissingContent(*this, warningsBefore);
        missing && !Text::Contains(failure, *missing)) {
      failure += fmt::format("{}the game logged: {}", failure.empty() ? "" : "\n  ", *missing);
    }
    if (failure.empty()) continue;
    _script = outer;
    // Failures nest through includes: the outer line's message holds the inner file, line and
    // reason below it.
    throw ScriptError(fmt::format("{}:{}: {}\n  {}", source.string(), number, line, failure));
  }
  _script = outer;
}

void Session::RunFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw ScriptError(fmt::format("cannot read {}", file.string()));
  std::ostringstream script;
  script << stream.rdbuf();
  Run(script.str(), file);
}

std::filesystem::path Session::ResolvePath(const std::string& path) const {
  // An absolute path stays as it is, since joining one replaces the folder.
  return _script.parent_path() / path;
}

void Session::RunLine(std::string_view line) {
  const std::vector<std::string> words = SplitWords(line);
  // Tries the longest name first, so "tap twice Card" finds "tap twice" before "tap". A command's
  // name can have three words at most.
  for (int length = std::min(Count(words), 3); length > 0; --length) {
    const std::string name = Text::Join({words.begin(), words.begin() + length}, " ");
    const auto command = std::ranges::find(ScriptCommands(), name, &ScriptCommand::Name);
    if (command == ScriptCommands().end()) continue;
    return command->Run(*this, Arguments({words.begin() + length, words.end()}));
  }
  throw ScriptError("unknown command; `./dev drive --help` lists them");
}

}  // namespace Tools

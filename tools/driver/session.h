#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/scene/application.h"
#include "tools/driver/sandbox.h"

namespace Tools {
using namespace Engine;

// A command that could not be carried out, or an expectation that does not hold.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SessionOptions {
  // A fresh temporary folder when empty.
  std::filesystem::path DataFolder;
  // Where pictures with a relative name go; the working folder when empty.
  std::filesystem::path ShotsFolder;
  // A progress file that the next launch starts from.
  std::filesystem::path ProgressFile;
  uint64_t Seed = 1;
  Vec2 ScreenSize{540, 960};
  // Pixels lost to a notch at the top.
  float Notch = 0;
  bool DeveloperBuild = false;
  // Searched before the shipped content, to replace single files of it.
  std::filesystem::path ContentOverrides;
};

// The shipped game, played with no display on a fixed step and a simulated clock, over any number of
// launches on one data folder.
class Session {
 public:
  explicit Session(SessionOptions options = {});
  ~Session();

  // Launches
  // The first frame does this by itself.
  void Launch();
  bool IsLaunched() const { return _application != nullptr; }
  // Quits as a player would.
  void Quit();
  // Ends the launch with no warning, as when the process is killed.
  void Kill();
  // Lets time pass: in the background when launched, else between two launches.
  void Away(double seconds);
  // Raised when the platform services are bound and before the first frame: the moment to change them.
  Event<> OnLaunched;

  // Time
  void Step();
  // A frame of that length, as a slow device draws it.
  void Step(double seconds);
  void Wait(double seconds);
  // False when the condition still fails after `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  // Scripts. A failed command, or an error that the game logs, throws ScriptError naming the line. So does
  // a warning of a missing text or sound, which would show the player a raw key or play nothing.
  void Run(std::string_view script, const std::filesystem::path& source = "script");
  void RunFile(const std::filesystem::path& file);
  // A path in the running script, which is relative to that script's folder.
  std::filesystem::path ResolvePath(const std::string& path) const;

  SessionOptions Options;
  LogRecorder Logged;
  // What commands remember from one launch to the next, such as the network being off.
  TextMap<Value> Memory;
  // The key of Memory that the command "excuse" gives a piece of text to.
  static constexpr std::string_view EXCUSED = "excused: ";

 private:
  void RunLine(std::string_view line);

  std::optional<TemporaryFolder> _temporaryData;
  std::unique_ptr<Application> _application;
  std::filesystem::path _script;
  double _clock = SIMULATED_START;
  int _launches = 0;
};

}  // namespace Tools

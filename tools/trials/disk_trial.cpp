#include "tools/trials/disk_trial.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "engine/core.h"
#include "engine/ui/label.h"
#include "platform/storage/durable_file.h"
#include "sdk/backend/player/player_manager.h"
#include "tools/driver/screen_view.h"
#include "tools/driver/session.h"
#include "tools/trials/folder_watch.h"
#include "tools/trials/real_game.h"

namespace Tools {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

constexpr const char* SIZE = "size=16m";
constexpr const char* SAVE = REAL_GAME_SAVE;
constexpr const char* COUNTER = "DiskTrial";

// A memory file system mounted on a folder for as long as this lives.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& at) : _at(at) {
    fs::create_directories(at);
    if (mount("zund-trial", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, SIZE) != 0) {
      _refusal = fmt::format("cannot mount a small file system on '{}' ({}); run it as root on Linux",
                             at.string(), std::strerror(errno));
    }
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (_refusal.empty()) umount2(_at.c_str(), MNT_DETACH);
  }

  const std::string& Refusal() const { return _refusal; }

  void SetReadOnly(bool readOnly) const {
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    if (mount("zund-trial", _at.c_str(), "tmpfs", flags, SIZE) != 0) {
      throw std::runtime_error(fmt::format("cannot remount '{}': {}", _at.string(), std::strerror(errno)));
    }
  }

  // Writes a file until the disk has no room left.
  void Fill() const {
    const int file = open((_at / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string chunk(1 << 16, 'x');
    size_t size = chunk.size();
    while (size > 0) {
      const ssize_t written = write(file, chunk.data(), size);
      if (written < 0 && errno != EINTR) size /= 2;
    }
    close(file);
  }
  void Empty() const { fs::remove(_at / "filler"); }

 private:
  fs::path _at;
  std::string _refusal;
};

std::string Read(const fs::path& file) { return Platform::ReadWholeFile(file).value_or(""); }

int CounterIn(const std::string& save) {
  const Value parsed = Value::Parse(save);
  const Value& counter = parsed["PlayerInfoModels"]["MainGame"]["Counters"][COUNTER];
  return counter.IsNull() ? -1 : counter.AsInt();
}

// The texts of the notice, or nothing while it is not on the screen.
std::optional<std::pair<std::string, std::string>> Notice(Session& session) {
  session.Step();
  const ScreenView view;
  if (view.FindAll("SaveFailureNotice/Banner").empty()) return std::nullopt;
  const auto text = [&](const char* path) { return view.Find(path)->Get<Label>()->GetText(); };
  return std::pair(text("SaveFailureNotice/Message"), text("SaveFailureNotice/Reason"));
}

class Trial {
 public:
  Trial(const fs::path& root, const fs::path& shots)
      : _root(root), _disk(root / "disk"), _data(root / "disk/data"), _shots(shots) {}

  const SmallDisk& Disk() const { return _disk; }
  std::vector<std::string> Failures;
  int Checks = 0;

  void Check(bool holds, std::string what) {
    ++Checks;
    if (!holds) Failures.push_back(std::move(what));
  }

  // Plays in the driver, where the screen can be read.
  void PlayThroughFailures() {
    Session session({.DataFolder = _data, .ShotsFolder = _shots});
    session.Run("go home\nexcuse Cannot save");
    SetCounter(session, 1);
    const std::string first = Read(_data / SAVE);
    Check(CounterIn(first) == 1, "the first save does not hold the game");

    _disk.Fill();
    SetCounter(session, 2);
    const auto full = Notice(session);
    Check(full && full->first.find(_data.string()) != std::string::npos,
          "a save on a full disk does not show a notice that names the folder");
    Check(full && full->second.find("No space left on device") != std::string::npos,
          fmt::format("the notice on a full disk gives the reason '{}'", full ? full->second : ""));
    Check(Read(_data / SAVE) == first, "a save on a full disk changed the previous one");
    Check(!fs::exists(_data / "player.json.tmp"), "a save on a full disk left its unfinished file");
    Check(session.Logged.Contains("Cannot save the progress"), "a save on a full disk is not logged");
    Shoot(session, "full");

    _disk.Empty();
    session.Wait(11);
    Check(!Notice(session), "the notice stays once a save has worked again");
    Check(CounterIn(Read(_data / SAVE)) == 2, "the save is not tried again once the disk has room");

    session.Kill();

    // The system will not take writing away from a folder whose files are open for it, so the game finds
    // it read-only at its next launch.
    _disk.SetReadOnly(true);
    session.Run("excuse Cannot save\nexcuse are unusable\ngo home");
    SetCounter(session, 3);
    const auto readOnly = Notice(session);
    Check(readOnly && readOnly->second.find("Read-only file system") != std::string::npos,
          fmt::format("the notice on a read-only disk gives the reason '{}'",
                      readOnly ? readOnly->second : ""));
    Check(CounterIn(Read(_data / SAVE)) == 2, "a save on a read-only disk changed the previous one");
    Shoot(session, "read_only");
    session.Kill();
  }

  // Starts the real game, which must refuse a folder it cannot write before play begins.
  void StartOnReadOnly() {
    const auto [status, errors] = RunGame([] {});
    Check(status == 1, fmt::format("the game on a read-only folder exits with {}", status));
    Check(errors.find(_data.string()) != std::string::npos &&
              errors.find("Read-only file system") != std::string::npos,
          fmt::format("the game on a read-only folder says '{}'", errors));
  }

  // Quits the real game once its disk is full, which must exit with a failure and leave the last save.
  void QuitOnAFullDisk() {
    _disk.SetReadOnly(false);
    std::string before;
    const auto [status, errors] = RunGame([&] {
      _disk.Fill();
      before = Read(_data / SAVE);
    });
    Check(status == 1, fmt::format("a quit whose save failed exits with {}", status));
    Check(errors.find("was not saved") != std::string::npos, fmt::format("a failed quit says '{}'", errors));
    Check(!before.empty() && Read(_data / SAVE) == before, "a failed quit changed the previous save");
    _disk.Empty();
  }

  // Removes the folder while the real game plays: the quit must make it again and save there.
  void RemoveUnderTheGame() {
    const auto [status, errors] = RunGame([&] { fs::remove_all(_data); });
    Check(status == 0, fmt::format("a quit after the folder was removed exits with {}: {}", status, errors));
    Check(CounterIn(Read(_data / SAVE)) >= 0,
          "a folder removed under the game is not made again with the save");
    Check(Read(_data / "zund.log").find("it was made again") != std::string::npos,
          "the log does not follow a folder that was made again");
  }

  // Puts a backup in the folder's place while the real game plays: the game must write nothing into it.
  void ReplaceUnderTheGame() {
    const fs::path moved = _data.string() + ".moved";
    std::string restored;
    const auto [status, errors] = RunGame([&] {
      fs::rename(_data, moved);
      fs::create_directory(_data);
      fs::copy_file(moved / SAVE, _data / SAVE);
      restored = Read(_data / SAVE);
    });
    Check(status == 1, fmt::format("a quit after the folder was replaced exits with {}", status));
    Check(errors.find("another folder now stands at its path") != std::string::npos,
          fmt::format("a quit after the folder was replaced says '{}'", errors));
    Check(!restored.empty() && Read(_data / SAVE) == restored,
          "the game saved over a folder put in place of its own");
    Check(!fs::exists(_data / "cloud.db"),
          "the game wrote its cloud database into a folder put in place of its own");
    fs::remove_all(moved);
  }

 private:
  void SetCounter(Session& session, int value) {
    KolbrinSdk::PlayerManager::Instance->SetCounter(COUNTER, value, "MainGame");
    session.Run("away 1");
  }

  void Shoot(Session& session, const std::string& name) {
    if (!_shots.empty()) session.Run(fmt::format("shot disk_{}.png", name));
  }

  // Runs the game until it has read its save, then does `meanwhile` and asks it to quit. Gives its exit
  // status and what it wrote on standard error.
  std::pair<int, std::string> RunGame(const std::function<void()>& meanwhile) {
    const fs::path errors = _root / "stderr";
    const FolderWatch watch(_data);
    const pid_t child = StartRealGame(_data, errors);
    constexpr int LOOK_MILLISECONDS = 100;
    const auto deadline = std::chrono::steady_clock::now() + REAL_GAME_PATIENCE;
    int status = 0;
    bool asked = false;
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (!asked && watch.WaitFor(SAVE, LOOK_MILLISECONDS)) {
        // The rest of the loading takes a moment after the save is read.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        meanwhile();
        kill(child, SIGTERM);
        asked = true;
      }
      if (asked) std::this_thread::sleep_for(std::chrono::milliseconds(LOOK_MILLISECONDS));
      if (std::chrono::steady_clock::now() > deadline) kill(child, SIGKILL);
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), Read(errors)};
  }

  fs::path _root;
  SmallDisk _disk;
  fs::path _data;
  fs::path _shots;
};

}  // namespace

DiskReport RunDiskTrial(const fs::path& shots) {
  const TemporaryFolder root;
  Trial trial(root.Path(), shots);
  if (!trial.Disk().Refusal().empty()) return {trial.Disk().Refusal(), {}};
  try {
    trial.PlayThroughFailures();
    trial.StartOnReadOnly();
    trial.QuitOnAFullDisk();
    trial.RemoveUnderTheGame();
    trial.ReplaceUnderTheGame();
  } catch (const std::exception& error) {
    trial.Failures.push_back(error.what());
  }
  return {{}, trial.Failures, trial.Checks};
}

}  // namespace Tools

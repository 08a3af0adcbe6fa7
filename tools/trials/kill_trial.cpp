/*
 * Kills the real game at random moments and compares what its data folder holds before and after.
 * In RunKillTrial, ReadSave takes a snapshot, LaunchAndKill runs one process to its death, and
 * Judge compares the next snapshot, which then becomes the baseline. RunRelaunchTrial instead lets
 * a new copy overlap the dying one. Both make the folder watch before starting the game, and stop
 * after the first round that fails.
 */
#include "tools/trials/kill_trial.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core.h"
#include "platform/storage/durable_file.h"
#include "tools/driver/session.h"
#include "tools/trials/folder_watch.h"
#include "tools/trials/played_folder.h"
#include "tools/trials/real_game.h"

namespace Tools {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

constexpr const char* SAVE = REAL_GAME_SAVE;
constexpr const char* UNFINISHED_SAVE = "player.json.tmp";
// poll takes its timeout as an int of milliseconds, so 120 s becomes 120000.
constexpr int PATIENCE_MILLISECONDS = static_cast<int>(std::chrono::milliseconds(REAL_GAME_PATIENCE).count());

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// What a launch with no touch leaves as it was, and the number of launches that the save has counted.
struct Saved {
  Value Belongings;
  int Launches = 0;
};

Saved ReadSave(const fs::path& data) {
  const Value save = Value::Parse(Platform::ReadWholeFile(data / SAVE).value_or(""));
  const Value& record = save["PlayerInfoModels"]["MainGame"];
  return {Value::List{record["Currencies"], record["Items"], record["Data"]["runners"],
                      record["Counters"]["currentExpedition"]},
          record["Counters"]["SessionsAmount"].AsInt()};
}

// False when the game never read its save, or did not begin one when asked to quit.
bool LaunchAndKill(const fs::path& data, bool duringASave, RandomStream& random) {
  constexpr float LONGEST_PLAY = 1.5f;
  constexpr float LENGTH_OF_A_SAVE = 0.004f;
  const FolderWatch watch(data);
  const pid_t game = StartRealGame(data);
  bool answers = watch.WaitFor(SAVE, PATIENCE_MILLISECONDS);
  Sleep(random.Float(0, LONGEST_PLAY));
  if (answers && duringASave) {
    // The request to quit makes the game save, and the opening of the temporary file marks the
    // moment that save begins.
    kill(game, SIGTERM);
    answers = watch.WaitFor(UNFINISHED_SAVE, PATIENCE_MILLISECONDS);
    // Squaring favours short waits: a draw of 0.5 gives 0.25 * 4 ms = 1 ms, not 2 ms.
    Sleep(LENGTH_OF_A_SAVE * std::pow(random.Float(0, 1), 2));
  }
  kill(game, SIGKILL);
  // Once the process is gone it can no longer change the folder while the caller reads the save.
  waitpid(game, nullptr, 0);
  return answers;
}

std::string Judge(const Saved& before, const Saved& after, const fs::path& data) {
  if (!(after.Belongings == before.Belongings)) return "the player's belongings changed";
  // A launch killed before its save was finished leaves the count alone, and a finished save adds
  // one: after 7, both 7 and 8 pass, while 6 and 9 fail.
  if (after.Launches != before.Launches && after.Launches != before.Launches + 1) {
    return fmt::format("launch {} was followed by launch {}", before.Launches, after.Launches);
  }
  const std::string log = Platform::ReadWholeFile(data / "zund.log").value_or("");
  const size_t error = log.find("error: ");
  // Gives the first error up to the end of its line; with no newline after it, the count is huge
  // and substr stops at the end of the log.
  return error == std::string::npos ? "" : log.substr(error, log.find('\n', error) - error);
}

}  // namespace

KillReport RunKillTrial(int kills, uint64_t seed) {
  const TemporaryFolder data;
  PlayInto(data.Path());
  RandomStream random(seed);
  KillReport report;
  Saved before = ReadSave(data.Path());
  for (int number = 0; number < kills && report.Failures.empty(); ++number) {
    std::error_code none;
    // An earlier kill may have left a temporary file, so its time is noted to tell it from one
    // written in this round.
    const auto leftOver = fs::last_write_time(data.Path() / UNFINISHED_SAVE, none);
    // Judge takes any error in the log as this launch's, so the log must start out absent.
    fs::remove(data.Path() / "zund.log");
    // Of every four kills, numbers 0, 1 and 2 aim at a save and number 3 at loading or play.
    if (!LaunchAndKill(data.Path(), number % 4 != 3, random)) {
      report.Failures.push_back(fmt::format("kill {}: the game did not get to its save", number));
    }
    const Saved after = ReadSave(data.Path());
    if (const std::string failure = Judge(before, after, data.Path()); !failure.empty()) {
      report.Failures.push_back(fmt::format("kill {}: {}", number, failure));
    }
    const auto unfinished = fs::last_write_time(data.Path() / UNFINISHED_SAVE, none);
    // `none` now holds the result of the second look: the file must exist and have a new time to
    // count.
    report.InsideASave += !none && unfinished != leftOver;
    report.AfterASave += after.Launches > before.Launches;
    before = after;
  }
  return report;
}

std::vector<std::string> RunRelaunchTrial(int relaunches, uint64_t seed) {
  constexpr float LONGEST_PLAY = 1.0f;
  const TemporaryFolder data;
  {
    Session session({.DataFolder = data.Path()});
    session.Run("go home");
    session.Quit();
  }
  RandomStream random(seed);
  std::vector<std::string> failures;
  // Optional, since each launch needs a fresh watch and a FolderWatch cannot be copied; emplace
  // closes the old descriptor first.
  std::optional<FolderWatch> watch;
  watch.emplace(data.Path());
  pid_t running = StartRealGame(data.Path());
  watch->WaitFor(SAVE, PATIENCE_MILLISECONDS);
  for (int number = 0; number < relaunches && failures.empty(); ++number) {
    Sleep(random.Float(0, LONGEST_PLAY));
    kill(running, SIGKILL);
    // Made anew, so that nothing that the killed copy opened counts for the next.
    watch.emplace(data.Path());
    // Started before the killed copy is gone, as a player who starts it again at once would.
    const pid_t next = StartRealGame(data.Path());
    waitpid(running, nullptr, 0);
    running = next;
    // The save is read once the folder is the game's.
    if (!watch->WaitFor(SAVE, PATIENCE_MILLISECONDS)) {
      int status = 0;
      // With WNOHANG, waitpid gives 0 at once for a copy that still runs, which tells one that
      // quit from one that is stuck.
      const bool ended = waitpid(running, &status, WNOHANG) == running;
      failures.push_back(ended ? fmt::format("relaunch {} ended with status {}", number, WEXITSTATUS(status))
                               : fmt::format("relaunch {} never read its save", number));
    }
  }
  kill(running, SIGKILL);
  waitpid(running, nullptr, 0);
  return failures;
}

}  // namespace Tools

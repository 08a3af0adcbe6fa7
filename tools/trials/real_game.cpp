/*
 * Forks a child and turns it into the `zund` executable that stands beside the running program,
 * while the parent returns at once with the child's process id.
 */
#include "tools/trials/real_game.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace Tools {

pid_t StartRealGame(const std::filesystem::path& data, const std::filesystem::path& errors) {
  const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zund";
  const pid_t child = fork();
  if (child != 0) return child;
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  setenv("ALSOFT_DRIVERS", "null", true);
  dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
  execl(game.c_str(), "zund", "--data", data.c_str(), "--size", "90x160", nullptr);
  // Reached only when execl fails; _exit skips the exit handlers inherited from the parent.
  _exit(127);
}

}  // namespace Tools

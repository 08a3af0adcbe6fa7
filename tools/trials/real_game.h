#pragma once

#include <sys/types.h>

#include <filesystem>

namespace Tools {

// Starts the shipped game, built beside this program, on a data folder with no display and no sound, its
// standard error written to `errors`. Gives its process, for the caller to wait on or kill.
pid_t StartRealGame(const std::filesystem::path& data, const std::filesystem::path& errors = "/dev/null");

}  // namespace Tools

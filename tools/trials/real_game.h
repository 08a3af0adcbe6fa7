#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>

namespace Tools {

// The game's progress file in its data folder.
constexpr const char* REAL_GAME_SAVE = "player.json";
// How long the game may take to start and read its save; a sanitized build takes its time.
constexpr std::chrono::seconds REAL_GAME_PATIENCE{120};

// Starts the shipped game, built beside this program, on a data folder with no display and no sound, its
// standard error written to `errors`. Gives its process, for the caller to wait on or kill.
pid_t StartRealGame(const std::filesystem::path& data, const std::filesystem::path& errors = "/dev/null");

}  // namespace Tools

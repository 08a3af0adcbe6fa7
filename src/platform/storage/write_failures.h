#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/event.h"

// The writes of this launch that are failing now, so that the player can be told in the game and the
// game can say at quit that something was not kept. A kind is what is being written, such as "progress".
namespace Platform::WriteFailures {

// The kinds that the storage layer and the player's save report.
inline constexpr const char* PROGRESS_WRITES = "progress";
inline constexpr const char* PREFERENCE_WRITES = "preferences";
inline constexpr const char* CLOUD_WRITES = "cloud copy";
// Everything: another folder stands where the game's data folder was (DataFolder::Confirm).
inline constexpr const char* FOLDER_WRITES = "game";

struct Failure {
  std::string Kind;
  std::filesystem::path Where;
  std::string Why;
};

// Raised when a kind starts failing, fails for another reason, or works again.
inline Engine::Event<> OnChanged;

// A write of that kind failed. Logged as an error, though only once a minute for a kind that keeps failing
// for the same reason.
void Report(const std::string& kind, const std::filesystem::path& where, const std::string& why);
// A write of that kind succeeded: the kind's failure, if any, is logged as over and forgotten.
void Clear(const std::string& kind);

// In the order in which the kinds began to fail.
const std::vector<Failure>& Current();
bool IsFailing(const std::string& kind);

}  // namespace Platform::WriteFailures

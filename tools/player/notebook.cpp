/*
 * Keeps the player's diary, its task list and its crew, and turns node names into runner names.
 * Notes are counted in the last chapter, so one must have been added before the first note or
 * spoken remark.
 */
#include "tools/player/notebook.h"

#include "engine/core.h"

namespace Tools {

using namespace Engine;

void Notebook::Note(Deed deed, std::string_view detail) {
  ++Chapters.back().Deeds[deed];
  // Racer and Trainer compare this counter over time to see whether anything has improved.
  if (Contains(std::array{Deed::RunnerLevel, Deed::RunnerTier, Deed::GearEquipped, Deed::GearUpgraded}, deed))
    ++Strength;
  Remark(fmt::format("{} {}", EnumName(deed), detail));
}

void Notebook::Remark(std::string_view text) const {
  if (!IsReadAloud) return;
  const int seconds = RoundToInt(Time::UnixSecondsExact() - ChapterStart);
  fmt::print("{:2} {:3}:{:02}:{:02} {}\n", Chapters.back().Expedition, seconds / 3600, seconds / 60 % 60,
             seconds % 60, text);
}

std::string Notebook::TaskWith(std::initializer_list<std::string_view> pieces) const {
  for (const std::string& task : Tasks) {
    if (std::ranges::all_of(pieces, [&](std::string_view piece) { return Text::Contains(task, piece); }))
      return task;
  }
  return "";
}

bool Notebook::IsInCrew(const std::string& runner) const {
  return std::ranges::any_of(Crew, [&](const auto& post) { return post.second == runner; });
}

std::string RunnerNamed(std::string_view nameOrPortrait) {
  // "Portraits/Wren_Tallow_icon" becomes "Wren_Tallow_icon", then "Wren_Tallow", then "Wren
  // Tallow".
  return Text::Replace(Text::Replace(Text::Split(nameOrPortrait, '/').back(), "_icon", ""), "_", " ");
}

}  // namespace Tools

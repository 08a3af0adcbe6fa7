// What the content check requires of the tables "generators" and "soft_reset".

#include "game/game.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/idle/generators/generators_model.h"
#include "sdk/idle/reset/soft_reset_manager.h"

namespace Zund {

namespace {

// Compares each rank with the one before it, starting from 1. Amounts of 10, 25, 25 report the
// third, because equal is not ascending; a first amount of 1 is reported as well.
void CheckRanks(const GeneratorItemModel& generator, const std::string& place, Problems& problems) {
  // An unlock, which leads to level 1, applies no rank.
  int previous = 1;
  for (const GeneratorRankModel& rank : generator.Ranks) {
    if (rank.RequiredAmount <= previous)
      problems.Add(place, "RequiredAmount of the Ranks must ascend from 2");
    // A rank without a Modifier passes.
    if (rank.Modifier && rank.Modifier->Tag != ModifierTags::RANK) {
      problems.Add(place, "the Modifier of a rank needs the Tag \"Rank\"");
    }
    // Moves on even after a bad rank, so 10, 5, 7 reports only the 5.
    previous = rank.RequiredAmount;
  }
}

}  // namespace

// Goes on after a problem, so that one pass can report several for the same generator. Null
// entries are skipped.
static void CheckGenerators(Problems& problems) {
  std::set<std::string> names;
  for (const auto& generator :
       TitleTables::Read<GeneratorsModel>(problems, GeneratorsModel::TABLE).Generators) {
    if (!generator) continue;
    const std::string place =
        fmt::format("{}: {}", TitleTables::PathOf(GeneratorsModel::TABLE), generator->Name);
    // The insertion fails for a name already in the set, so the second use is reported and not the
    // first.
    if (!names.insert(generator->Name).second) problems.Add(place, "Name is used twice");
    if (generator->Time <= 0) problems.Add(place, "Time must be above 0");
    if (generator->CostMultiplier <= 1) problems.Add(place, "CostMultiplier must be above 1");
    CheckRanks(*generator, place, problems);
  }
}
REGISTER_CONTENT_CHECK(CheckGenerators);

static void CheckSoftReset(Problems& problems) {
  const std::string path = TitleTables::PathOf(SoftResetModel::TABLE);
  for (const auto& effect : problems.Read<SoftResetModel>(path).SoftResetEffects) {
    // A null effect counts as a problem here, and testing it first keeps the Tag from being read
    // through it.
    if (!effect || effect->Tag != ModifierTags::SOFT_RESET) {
      problems.Add(path, "each of the SoftResetEffects needs the Tag \"SoftReset\"");
    }
  }
}
REGISTER_CONTENT_CHECK(CheckSoftReset);

}  // namespace Zund

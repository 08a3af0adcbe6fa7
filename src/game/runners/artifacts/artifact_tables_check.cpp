// What the content check requires of the tables "artifacts" and "artifact_sets".

#include "game/runners/artifacts/artifact_models.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"

namespace Zund {

// Asks for the names that the game builds from the row's id. For Id 4 these include the items
// artifact_4 and artifact_4_part, the text artifact_4_name and the sprite
// Artifacts/artifact_4_missing.
static void CheckArtifact(const ArtifactModel& artifact, const std::string& place, Problems& problems) {
  const std::string name = artifact.ItemName();
  problems.RequireName(place, "item", name);
  problems.RequireName(place, "item", artifact.PartItemName());
  for (const char* suffix : {"_name", "_description", "_effect"})
    problems.RequireName(place, "text", name + suffix);
  for (const char* suffix : {"", "_missing"})
    problems.RequireName(place, "sprite", "Artifacts/" + name + suffix);
  // Part sprites count from 1: with Id 4 and a PartsCount of 3, the names end in artifact_4_part1
  // to artifact_4_part3. A count of 0 asks for none.
  for (int part = 1; part <= artifact.PartsCount; ++part) {
    problems.RequireName(place, "sprite", fmt::format("ArtifactParts/{}{}", artifact.PartItemName(), part));
  }
}

static void CheckArtifacts(Problems& problems) {
  const std::string path = TitleTables::PathOf(ArtifactModel::TABLE);
  const auto artifacts = problems.Read<std::vector<ArtifactModel>>(path);
  for (int position = 0; position < Count(artifacts); ++position) {
    const std::string place = fmt::format("{}: artifact {}", path, artifacts[position].Id);
    // ArtifactsManager::StepToOwned walks positions in the table and looks each one up as an id,
    // which works only while the two agree.
    if (artifacts[position].Id != position) problems.Add(place, "Id must be the row's position, from 0");
    CheckArtifact(artifacts[position], place, problems);
  }

  const std::string setsPath = TitleTables::PathOf(ArtifactSetModel::TABLE);
  for (const auto& set : problems.Read<std::vector<ArtifactSetModel>>(setsPath)) {
    const std::string place = fmt::format("{}: set {}", setsPath, set.Id);
    problems.RequireName(place, "text", fmt::format("artifact_set_{}", set.Id));
    for (const int id : set.Artifacts) {
      // A range test can stand in for a look-up because ids must equal positions: with 30 rows, 0
      // to 29 pass and 30 is reported.
      if (id < 0 || id >= Count(artifacts))
        problems.Add(place, fmt::format("Artifacts: {} is not in {}", id, path));
    }
  }
}
REGISTER_CONTENT_CHECK(CheckArtifacts);

}  // namespace Zund

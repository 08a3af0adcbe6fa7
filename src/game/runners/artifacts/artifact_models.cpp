/*
 * Ties the members of the two table rows and of the player's find to the names they go by in data.
 */
#include "game/runners/artifacts/artifact_models.h"

#include "sdk/idle/modifiers/gameplay_modifier_model.h"

namespace Zund {

void ArtifactModel::Describe(Fields<ArtifactModel>& fields) {
  fields.Required("Id", &ArtifactModel::Id)
      .Required("Rarity", &ArtifactModel::Rarity)
      .Required("PartsCount", &ArtifactModel::PartsCount)
      .Required("Effect", &ArtifactModel::Effect);
}

void ArtifactSetModel::Describe(Fields<ArtifactSetModel>& fields) {
  fields.Required("Id", &ArtifactSetModel::Id)
      .Required("Artifacts", &ArtifactSetModel::Artifacts)
      .Required("Effect", &ArtifactSetModel::Effect);
}

void PlayerArtifactModel::Describe(Fields<PlayerArtifactModel>& fields) {
  // Neither name is required of a stored find, unlike those of the table rows; both members start
  // at 0.
  fields.Optional("Id", &PlayerArtifactModel::Id).Optional("Date", &PlayerArtifactModel::Date);
}

}  // namespace Zund

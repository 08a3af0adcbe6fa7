#pragma once

#include "game/game.h"

namespace KolbrinSdk {
class GameplayModifierModel;
}

namespace Zund {

// A row of the table "artifacts".
struct ArtifactModel {
  static constexpr char TABLE[] = "artifacts";
  static void Describe(Fields<ArtifactModel>& fields);

  // "artifact_<Id>", which is also the stem of its sprites and texts.
  std::string ItemName() const { return fmt::format("artifact_{}", Id); }
  std::string PartItemName() const { return ItemName() + "_part"; }

  int Id = 0;
  // A RarityType.
  int Rarity = 0;
  int PartsCount = 0;
  std::shared_ptr<GameplayModifierModel> Effect;
};

// A row of the table "artifact_sets".
struct ArtifactSetModel {
  static constexpr char TABLE[] = "artifact_sets";
  static void Describe(Fields<ArtifactSetModel>& fields);

  int Id = 0;
  // In the order shown.
  std::vector<int> Artifacts;
  std::shared_ptr<GameplayModifierModel> Effect;
};

// An artifact that the player has found.
struct PlayerArtifactModel {
  static void Describe(Fields<PlayerArtifactModel>& fields);

  int Id = 0;
  // Server time, in Unix seconds.
  int64_t Date = 0;
};

}  // namespace Zund

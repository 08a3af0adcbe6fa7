#pragma once

#include "game/runners/artifacts/artifact_models.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// The artifacts that the player has found, and the sets that they complete. An artifact is found for good
// when its item arrives; each artifact and each complete set keeps one effect applied.
class ArtifactsManager : public LoadableSingleton<ArtifactsManager> {
 public:
  using Finds = std::vector<std::shared_ptr<PlayerArtifactModel>>;

  // Carries the artifact's id. Its parts have not been consumed yet.
  static inline Event<int> OnArtifactUnlocked;
  static inline Event<> OnModifiersRefreshed;

  void StartLoading() override;

  // Look-ups; null when nothing matches
  std::shared_ptr<ArtifactModel> GetArtifact(std::string_view itemName) const;
  std::shared_ptr<ArtifactModel> GetArtifact(int id) const;
  std::shared_ptr<PlayerArtifactModel> GetPlayerArtifact(int id) const;
  // 0 for an unknown set.
  int ArtifactsOwnedOfSet(int setId) const;
  int ArtifactsInSet(int setId) const;

  // Stepping round the found artifacts, whose ids count as positions in the table. With none to step to,
  // they give `id` back.
  int GetNextOwnedArtifact(int id) const { return StepToOwned(id, 1); }
  int GetPrevOwnedArtifact(int id) const { return StepToOwned(id, -1); }

  // Keeping up with the inventory
  // Records every artifact whose item is owned, and consumes its parts.
  void AddPlayerArtifact();
  // Notes the complete sets, then refreshes the modifiers.
  void UpdatePlayerArtifacts();
  void RefreshModifiers();

  std::vector<std::shared_ptr<ArtifactModel>> Artifacts;
  std::vector<std::shared_ptr<ArtifactSetModel>> ArtifactSets;
  // In the order found.
  Finds PlayerArtifacts;
  // The ids of the complete sets.
  std::vector<int> PlayerArtifactSets;

 private:
  void OnEnable() override;
  void ItemAdded();
  void LoadFinds();
  void SaveFinds() const;
  std::shared_ptr<ArtifactSetModel> FindSet(int setId) const;
  int StepToOwned(int id, int step) const;

  // Stored finds that the table no longer knows: out of play, but saved again.
  Finds _unresolvedFinds;
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace KolbrinSdk {
class LayoutGroup;
}  // namespace KolbrinSdk

namespace Zund {

class ArtifactSetGridItem;

// The artifact collection, a main screen: one card for each set.
class ArtifactsDialog final : public Singleton<ArtifactsDialog> {
 public:
  static void Describe(Fields<ArtifactsDialog>& fields);

  // Without `update`, nothing shows until every card is ready.
  void Populate(bool update);
  void OnItemReady(int setId);

 private:
  void OnEnable() override;
  void UpdateArtifacts() { Populate(true); }

  Ref<LayoutGroup> Grid;
  Ref<Node> Content;

  std::vector<Ref<ArtifactSetGridItem>> _sets;
  // The sets whose cards are not ready yet.
  std::set<int> _gridItemCheckList;
};

}  // namespace Zund

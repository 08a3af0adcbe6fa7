#pragma once

#include "game/runners/artifacts/artifact_models.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Zund {

// Tells of one found artifact, with arrows to the others.
class ArtifactInfoDialog final : public Singleton<ArtifactInfoDialog> {
 public:
  static void Describe(Fields<ArtifactInfoDialog>& fields);

  // Without `update`, nothing shows until the pictures are there.
  void Populate(std::shared_ptr<ArtifactModel> artifact, const PlayerArtifactModel& record, bool update);

  // Buttons
  void Next();
  void Prev();
  void Back();

 private:
  void StepTo(int id);

  Ref<Node> Content;
  Ref<Label> Name;
  Ref<Label> FoundOn;
  Ref<Label> Description;
  Ref<Label> Effect;
  Ref<Image> Icon;
  Ref<Image> Rarity;

  std::shared_ptr<ArtifactModel> _model;
};

}  // namespace Zund

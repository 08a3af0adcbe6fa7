#pragma once

#include "game/runners/artifacts/artifact_models.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Zund {

// An artifact in its set: a photograph once it is found, a silhouette before.
class ArtifactGridItem final : public Component {
 public:
  static void Describe(Fields<ArtifactGridItem>& fields);

  void Populate(int artifactId, bool setCompleted);
  // Does nothing for an artifact that is missing.
  void OpenArtifactInfo();

 private:
  Ref<Image> Bg;
  Ref<Image> RarityBg;
  Ref<Image> OwnedIcon;
  Ref<Image> NotOwnedIcon;
  Ref<Label> Name;
  Ref<Node> Owned;
  Ref<Node> NotOwned;

  std::shared_ptr<ArtifactModel> _model;
};

}  // namespace Zund

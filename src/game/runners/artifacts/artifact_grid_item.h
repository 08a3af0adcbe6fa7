#pragma once

#include "game/runners/artifacts/artifact_models.h"
#include "game/shell/help/tooltip_button.h"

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
  // What the tip of a missing artifact says: the pieces in hand and the expedition whose completion pays it.
  std::string MissingText() const;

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

// The tip of a missing artifact's card, worded as it is shown, so that it counts the pieces in hand then.
class ArtifactMissingTip final : public TooltipSource {
 public:
  ArtifactMissingTip() { RelativePosition = {0, 50}; }
  static void Describe(Fields<ArtifactMissingTip>& fields);

 private:
  std::string TooltipText() const override;
};

}  // namespace Zund

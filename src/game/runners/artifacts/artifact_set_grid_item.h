#pragma once

#include "game/runners/artifacts/artifact_models.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace KolbrinSdk {
class LayoutGroup;
}  // namespace KolbrinSdk

namespace Zund {

class ArtifactGridItem;

// A set's card: its artifacts and its effect, gilded once the set is complete.
class ArtifactSetGridItem final : public Component {
 public:
  static void Describe(Fields<ArtifactSetGridItem>& fields);

  // Calls back with the set's id once the title's background is there.
  void Populate(const ArtifactSetModel& setModel, std::function<void(int)> onItemReady);

 private:
  Ref<Image> TitleBg;
  Ref<Label> Title;
  Ref<Label> TitleCompleted;
  Ref<Label> Amount;
  Ref<Label> Multiplier;
  Ref<Node> ShineEffect;
  Color ActiveMultiplier;
  Color DeactiveMultiplier;
  Ref<LayoutGroup> Grid;

  std::vector<Ref<ArtifactGridItem>> _artifacts;
};

}  // namespace Zund

#pragma once

#include "game/game.h"

namespace Engine {
class Camera;
class Image;
class Sprite;
}  // namespace Engine

namespace Zund {

// A skill's icon that pops up over the runner who used it, then gives itself back to the interface pool. Its
// parent is the picture of the team's camera.
class SkillIndicator final : public Component {
 public:
  static void Describe(Fields<SkillIndicator>& fields);

  void Init(std::shared_ptr<Sprite> sprite, Ref<Node> targetToFollow, Ref<Camera> targetCamera);

 private:
  void OnLateUpdate() override;

  Ref<Engine::Image> Image;

  Ref<Node> _targetToFollow;
  Ref<Camera> _targetCamera;
};

}  // namespace Zund

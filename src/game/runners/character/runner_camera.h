#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Zund {

// Films the runner that stands at the origin, for the runner screens.
class RunnerCamera final : public Singleton<RunnerCamera> {
 public:
  // Of runners that stand in the portrait or at a site.
  static constexpr int LAYER = 9;

  static void Describe(Fields<RunnerCamera>& fields);

  std::shared_ptr<RenderTexture> GetRenderTexture() const;

  Ref<Camera> Cam;
};

}  // namespace Zund

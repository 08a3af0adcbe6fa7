#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class RenderTexture;
}

namespace Zund {

class FloatingChest;

// Films the floating chest from where the player looks, so that its overlay can show it above those of the
// sites. Its node is off while there is no chest.
class FloatingChestCamera final : public Singleton<FloatingChestCamera> {
 public:
  // How far above the chest's origin it aims.
  static constexpr float FOLLOW_Y_OFFSET = 1.5f;

  static void Describe(Fields<FloatingChestCamera>& fields);

  void Follow(Ref<FloatingChest> chest);
  void Stop();
  std::shared_ptr<RenderTexture> GetRenderTexture() const;

  // How much of the world its picture takes in from bottom to top, however near the player has zoomed.
  float FramedHeight = 4.4f;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  Ref<FloatingChest> _target;
};

}  // namespace Zund

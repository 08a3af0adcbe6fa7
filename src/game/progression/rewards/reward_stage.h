#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Camera;
class Image;
class RenderTexture;
}  // namespace Engine

namespace Zund {

// Films the chest and the new runners for the reward panels. It is off until a presentation needs it.
class AnimationCamera final : public Singleton<AnimationCamera> {
 public:
  static void Describe(Fields<AnimationCamera>& fields);

  void EnableCamera();
  void DisableCamera();
  std::shared_ptr<RenderTexture> GetRenderTexture();

  // Puts a figure or an effect where only this camera sees it.
  void Film(const Ref<Node>& subject, Vec3 position) const;

  Ref<Camera> Cam;

 private:
  void OnCreate() override;
};

// The backdrop of the full-screen reward animations, with a pattern that drifts while it is shown.
class AnimationsBackground final : public Singleton<AnimationsBackground> {
 public:
  static void Describe(Fields<AnimationsBackground>& fields);

  // Each ends a fade that is under way, and takes effect at once for a duration of 0.

  // Also switches the AnimationCamera on.
  void Show(float duration, Ease easing);
  void Hide(float duration, Ease easing);
  // Shows it unless it is shown or on its way in.
  void Keep(float duration);
  // Leaves it opaque.
  void ForceStop();

  // Active while the backdrop is shown.
  Ref<Image> Background;
  Ref<Node> MovingBG;

 private:
  void OnLateUpdate() override;
  void StartScrolling();

  bool _hiding = false;
};

}  // namespace Zund

#pragma once

#include "engine/render/rig/virtual_camera.h"

namespace Engine {

// Sits on a camera and, late in each frame, gives it the shot of the live virtual camera, blending in
// unscaled time from one to the next. With none live, or while it is disabled, the camera stays put.
class CameraRig final : public Component {
 public:
  static void Describe(Fields<CameraRig>& fields);

  // False when every priority is 0.
  Ref<VirtualCamera> Live() const;
  bool IsBlending() const { return _blend < 1; }
  // The next shot is taken at once, with no blend.
  void Cut();

  Ref<Node> Cameras;  // Its virtual cameras are those below this node; by default, below its parent.
  float BlendSeconds = 0.6f;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void Show(const CameraShot& shot);

  Ref<VirtualCamera> _shown;
  CameraShot _from;
  float _blend = 1;
  bool _cutsNext = true;
};

}  // namespace Engine

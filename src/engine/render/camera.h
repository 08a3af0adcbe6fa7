#pragma once

#include <memory>
#include <vector>

#include "engine/core.h"
#include "engine/render/draw_list.h"

namespace Engine {

class Camera;
class RenderTexture;
class ScenePainter;

// Something flat that a camera draws over its scene: a canvas. Particle systems below a component
// that is an overlay leave their drawing to it.
class CameraOverlay {
 public:
  virtual ~CameraOverlay() = default;

  // The target is bound with the viewport over all of it (camera.PixelSize()) and a clear stencil
  // buffer; blending is on, and the depth test and face culling are off.
  virtual void DrawOverlay(Camera& camera) = 0;
  // Lower orders are drawn first.
  virtual int OverlayOrder() const { return 0; }
  // True while nothing behind it can be seen, which spares drawing the scene.
  virtual bool HidesScene() { return false; }
};

// Looks along its node's forward axis (+z) and draws the layers of its mask, then its overlays: to
// the screen, or to its texture when that is shown. Screen points are pixels from the bottom left,
// viewport points run from 0 to 1, and the z of either is the distance in front of the camera.
class Camera final : public Component {
 public:
  static void Describe(Fields<Camera>& fields);

  // Conversions
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Ray ScreenRay(Vec2 point) const;
  Ray ViewportRay(Vec2 point) const;

  // The lens
  Vec2 PixelSize() const;
  float Aspect() const;
  // The height in world units of what it sees at a distance.
  float ViewHeightAt(float distance) const;
  Mat4 WorldToClip() const;
  Viewpoint GetViewpoint() const;
  bool Sees(int layer) const;

  // None for a camera that draws to the screen. While the camera is off it keeps its last picture.
  const std::shared_ptr<RenderTexture>& TargetTexture();

  // An overlay removes itself before it is destroyed.
  void AddOverlay(CameraOverlay* overlay);
  void RemoveOverlay(CameraOverlay* overlay);

  // Draws now. `clear` false draws over what the target holds.
  void Draw(RenderTexture& target, bool clear = true);

  float FieldOfView = 60;  // Degrees from bottom to top.
  bool Orthographic = false;
  float OrthographicSize = 5;  // Half the height of the view.
  float Near = 0.3f;
  float Far = 1000;
  std::vector<int> Layers;  // Empty for all of them.
  Color BackgroundColor{0, 0, 0, 1};
  int Order = 0;  // Among the cameras that draw to the screen, lower ones first.
  // Above zero for a camera that draws to a texture: its size on a screen 1080 pixels wide. On other
  // screens it is scaled along, so that it has the pixels that are shown and no more.
  Vec2 TextureSize{0, 0};
  // For a picture that is shown cropped: the scene is drawn only between these viewport heights.
  Vec2 ShownRows{0, 1};

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void RequestPicture();
  void DrawScene(RenderTexture& target, bool clear);

  std::shared_ptr<ScenePainter> _painter;
  std::shared_ptr<RenderTexture> _target;
  std::vector<CameraOverlay*> _overlays;
};

}  // namespace Engine

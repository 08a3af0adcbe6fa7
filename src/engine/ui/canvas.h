#pragma once

#include "engine/core.h"
#include "engine/render/camera.h"

namespace Engine {

class CanvasPainter;

enum class CanvasMode { Screen, World };

// Draws the graphics below it. The outermost canvas of a tree is its root.
//
// A screen root covers the screen: it sizes its node to at least REFERENCE_SIZE and keeps it in front of
// its camera, so that its nodes have world positions that the camera projects. Make it a child of a camera
// that moves. Without a camera it draws over everything, and world positions are screen pixels.
// A world root is drawn where its node stands in the 3D scene, facing -z, and takes no touches.
// A nested canvas hides its branch while disabled, and may lift it out of the tree's drawing order.
//   "mode"             a CanvasMode
//   "camera"           by default the nearest one above it
//   "planeDistance"    how far in front of the camera the root stands
//   "sortingOrder"     higher orders are drawn later and touched first
//   "overrideSorting"  a nested canvas uses its own order, and escapes the masks above it
class Canvas final : public Component, public CameraOverlay {
 public:
  static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

  static void Describe(Fields<Canvas>& fields);

  Canvas();
  ~Canvas() override;

  // The root canvas that the node is at or below; false when there is none.
  static Ref<Canvas> RootOf(const Node& node);
  // The enabled screen roots, from the bottom one to the top one.
  static std::vector<Ref<Canvas>> ScreenRoots();
  // Screen pixels to a unit of a screen root.
  static float ScaleFactor();

  CanvasMode Mode() const { return _mode; }
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> camera);

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

 private:
  void DrawOverlay(Camera& camera) override;
  int OverlayOrder() const override { return _sortingOrder; }
  bool HidesScene() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  bool IsRoot() const;
  void Refresh();
  void FitToScreen();
  Ref<Camera> DrawingCamera();
  void SetDrawnBy(const Ref<Camera>& camera);

  CanvasMode _mode = CanvasMode::Screen;
  Ref<Camera> _camera;
  float _planeDistance = 100;
  int _sortingOrder = 0;
  bool _overrideSorting = false;

  Ref<Camera> _ownCamera;
  Ref<Camera> _drawnBy;
  std::unique_ptr<CanvasPainter> _painter;
  bool _painted = false;
};

// Between the screen's pixels and the nodes of a screen canvas. These need no camera, and are right even
// when the camera has moved earlier in the frame.
Vec2 LocalToScreen(const Node& node, Vec2 localPoint = Vec2(0));
// In the node's own space, whose origin is its pivot. None when the node is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
// The upright rectangle of pixels around the node's rect.
Rect ScreenRectOf(const Node& node);

}  // namespace Engine

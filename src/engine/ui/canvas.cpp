/*
 * Places canvases, paints them and converts between node space and screen pixels. An enabled
 * screen canvas runs Refresh on every late update: a root finds its drawing camera, joins that
 * camera's overlays and is fitted to the screen, while a nested canvas drops its camera. The
 * camera then calls back through HidesScene and DrawOverlay, which share one painting through
 * _painted. A world canvas skips all this and is submitted to the 3D scene by a renderer added to
 * its node.
 */
#include "engine/ui/canvas.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/enabled_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "engine/ui/draw/canvas_painter.h"
#include "engine/ui/event_system.h"

namespace Engine {
namespace {

constexpr int OWN_CAMERA_ORDER = 1000;
constexpr int NO_LAYER = -1;

// Puts the world canvas of its node into the 3D scene.
class WorldCanvasRenderer final : public Renderer {
 public:
  void Submit(DrawList& list) override {
    const Ref<Canvas> canvas = Get<Canvas>();
    if (!canvas || !canvas->IsEnabled()) return;
    // The callback shares ownership of the painter, so what is painted here lives until the list
    // is drawn. The node's matrix is copied at the same moment.
    const auto painter = std::make_shared<CanvasPainter>();
    painter->Paint(*canvas, Canvas::ScaleFactor());
    list.Add(DrawList::Custom{GetNode()->Position(),
                              [painter, toWorld = GetNode()->LocalToWorld()](const Viewpoint& view) {
                                painter->Batch().Draw(view.WorldToClip * toWorld);
                              }});
  }
};

// From a node's space to screen pixels. Outside any canvas, the top of the tree stands in for the screen.
Mat4 ScreenTransformOf(const Node& node) {
  const Ref<Canvas> canvas = Canvas::RootOf(node);
  if (!canvas) return node.LocalToWorld();
  const Node* root = canvas->GetNode().Get();
  Mat4 toCanvas(1);
  // Stops short of the root, whose own transform depends on the camera.
  for (const Node* step = &node; step != root; step = step->RawParent())
    toCanvas = LocalToParent(*step) * toCanvas;
  Mat4 toScreen(Canvas::ScaleFactor());
  // Mat4(factor) scales w too, and this column sets it back to 1. The root's pivot is its middle,
  // so on a screen of 1080 by 1920 its origin lands on pixel (540, 960).
  toScreen[3] = Vec4(Screen::Size() / 2.0f, 0, 1);
  return toScreen * toCanvas;
}

}  // namespace

REGISTER_TYPE(Canvas);
REGISTER_TYPE(WorldCanvasRenderer);

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Optional("mode", &Canvas::_mode)
      .Optional("camera", &Canvas::_camera)
      .Optional("planeDistance", &Canvas::_planeDistance)
      .Optional("sortingOrder", &Canvas::_sortingOrder)
      .Optional("overrideSorting", &Canvas::_overrideSorting);
}

Canvas::Canvas() = default;
Canvas::~Canvas() {
  if (_drawnBy) _drawnBy->RemoveOverlay(this);
}

Ref<Canvas> Canvas::RootOf(const Node& node) {
  Ref<Canvas> root;
  for (const Node* step = &node; step; step = step->RawParent()) {
    const Ref<Canvas> canvas = step->Get<Canvas>();
    // Each canvas found higher up replaces the last, so the outermost wins. A world canvas ends
    // the climb and is a root even below another canvas.
    if (canvas) root = canvas;
    if (canvas && canvas->_mode == CanvasMode::World) break;
  }
  return root;
}

std::vector<Ref<Canvas>> Canvas::ScreenRoots() {
  std::vector<Ref<Canvas>> roots = EnabledList<Canvas>::All();
  // Refresh gives a camera to screen roots only, so this leaves out the nested canvases that are
  // also in the list.
  std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas->_drawnBy; });
  std::ranges::stable_sort(roots, {}, [](const Ref<Canvas>& root) {
    return std::pair(root->_drawnBy->Order, root->_sortingOrder);
  });
  return roots;
}

float Canvas::ScaleFactor() {
  // The smaller factor makes the canvas at least REFERENCE_SIZE both ways: 540 by 1200 pixels give
  // 0.5 and 0.625, so 0.5, and FitToScreen makes the node 1080 by 2400. The floor of one pixel
  // keeps the factor above zero, since sizes are divided by it.
  const Vec2 factors = glm::max(Screen::Size(), 1.0f) / REFERENCE_SIZE;
  return std::min(factors.x, factors.y);
}

Ref<Camera> Canvas::GetCamera() const {
  const Ref<Canvas> root = RootOf(*GetNode());
  if (root->_camera) return root->_camera;
  // The search starts above the root's node, so the camera that DrawingCamera adds to that node is
  // not taken for an outer one.
  const Ref<Node> parent = root->GetNode()->Parent();
  return parent ? parent->GetInParents<Camera>() : nullptr;
}

void Canvas::SetCamera(Ref<Camera> camera) {
  _camera = std::move(camera);
  if (IsActiveAndEnabled()) Refresh();
}

bool Canvas::HidesScene() {
  if (!_painter) _painter = std::make_unique<CanvasPainter>();
  _painter->Paint(*this, ScaleFactor());
  _painted = true;
  return _painter->IsOpaque();
}

void Canvas::DrawOverlay(Camera&) {
  if (!_painted) HidesScene();
  // Used up: the next draw paints anew unless HidesScene has done so first.
  _painted = false;
  const Rect rect = GetNode()->LocalRect();
  _painter->Batch().Draw(glm::ortho(rect.Min.x, rect.Max.x, rect.Min.y, rect.Max.y));
}

void Canvas::OnEnable() {
  if (_mode == CanvasMode::World) {
    GetNode()->GetOrAdd<WorldCanvasRenderer>();
    return;
  }
  EventSystem::EnsureRunning();
  EnabledList<Canvas>::Join(this);
  ListenWhileEnabled(Screen::OnChanged, &Canvas::Refresh);
  Refresh();
}

void Canvas::OnDisable() {
  if (_mode == CanvasMode::World) return;
  EnabledList<Canvas>::Leave(this);
  SetDrawnBy(nullptr);
}

// Repeated each frame so that a new parent, camera or sorting order takes hold without a call.
void Canvas::OnLateUpdate() { Refresh(); }

bool Canvas::IsRoot() const { return RootOf(*GetNode()) == this; }

void Canvas::Refresh() {
  if (_mode == CanvasMode::World || !IsRoot()) return SetDrawnBy(nullptr);
  SetDrawnBy(DrawingCamera());
  FitToScreen();
}

// Writes only what differs: a move of the root makes every node below work out its place again.
void Canvas::FitToScreen() {
  Node& node = *GetNode();
  const Vec2 size = glm::max(Screen::Size(), 1.0f) / ScaleFactor();
  if (node.Pivot() != Vec2(0.5f)) node.SetPivot(Vec2(0.5f));
  if (node.Size() != size) node.SetSize(size);

  const Ref<Camera> camera = GetCamera();
  // With a camera, the node's height just fills the view at that distance. Without one, a unit is
  // ScaleFactor pixels, which makes world positions pixels.
  const float scale = camera ? camera->ViewHeightAt(_planeDistance) / size.y : ScaleFactor();
  if (node.LocalScale() != Vec3(scale)) node.SetLocalScale(scale);
  // A camera elsewhere in the tree does not carry the node along, so its world place is set again
  // each time.
  if (camera && camera->GetNode() != node.Parent()) {
    node.SetPosition(camera->ViewportToWorld({0.5f, 0.5f, _planeDistance}));
    node.SetRotation(camera->GetNode()->Rotation());
    return;
  }
  const Vec3 position = camera ? Vec3(0, 0, _planeDistance) : Vec3(Screen::Size() / 2.0f, 0);
  if (node.LocalPosition() != position) node.SetLocalPosition(position);
}

Ref<Camera> Canvas::DrawingCamera() {
  if (const Ref<Camera> camera = GetCamera()) return camera;
  if (!_ownCamera) {
    _ownCamera = GetNode()->GetOrAdd<Camera>();
    _ownCamera->Layers = {NO_LAYER};
  }
  // Set on every call because the sorting order may have changed: an order of 5 gives 1005.
  _ownCamera->Order = OWN_CAMERA_ORDER + _sortingOrder;
  return _ownCamera;
}

void Canvas::SetDrawnBy(const Ref<Camera>& camera) {
  // Refresh comes here every frame, and this keeps the overlay from being removed and added again
  // each time.
  if (camera == _drawnBy) return;
  if (_drawnBy) _drawnBy->RemoveOverlay(this);
  _drawnBy = camera;
  if (camera) camera->AddOverlay(this);
  // The canvas's own camera runs only while it is the one that draws, and is switched off once
  // another is found.
  if (_ownCamera) _ownCamera->SetEnabled(camera == _ownCamera);
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) { return Flatten(ScreenTransformOf(node), localPoint); }

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
  return Unflatten(ScreenTransformOf(node), screenPoint);
}

Rect ScreenRectOf(const Node& node) {
  const Mat4 toScreen = ScreenTransformOf(node);
  const Vec2 centre = Flatten(toScreen, node.LocalRect().Center());
  // Each axis adds its reach in x and y. A node of 100 by 40 turned a quarter has the axes (0, 1)
  // and (-1, 0), which gives halves of 20 and 50.
  const Vec2 half =
      (glm::abs(Vec2(toScreen[0])) * node.Size().x + glm::abs(Vec2(toScreen[1])) * node.Size().y) / 2.0f;
  return {centre - half, centre + half};
}

}  // namespace Engine

/*
 * Flattens a root canvas's tree into a list of items in drawing order. Visit goes down depth first
 * with a running state of transform, opacity, touchability, order and clip: ApplyComponents folds
 * a node's own effects into it, AddItems copies it into items, and the children inherit the
 * result. Clips are lists of edges that items refer to by index. VisiblePart and Covers then
 * answer from the items and edges, without walking the tree again.
 */
#include "engine/ui/canvas_contents.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

// The factor by which the transform grows areas; negative when it mirrors.
float AreaFactor(const Mat4& transform) {
  return transform[0].x * transform[1].y - transform[1].x * transform[0].y;
}

bool CatchesTouchesBare(const Component& component) {
  const auto* control = dynamic_cast<const Control*>(&component);
  return control ? control->TakesPress() : dynamic_cast<const ScrollView*>(&component) != nullptr;
}

// Anticlockwise with y upwards, the direction for which AddClip's edges face inwards.
std::vector<Vec2> CornersOf(const Rect& rect) {
  return {rect.Min, {rect.Max.x, rect.Min.y}, rect.Max, {rect.Min.x, rect.Max.y}};
}

}  // namespace

std::optional<Vec2> Unflatten(const Mat4& transform, Vec2 flat) {
  constexpr float NO_AREA = 1e-12f;
  const float factor = AreaFactor(transform);
  if (std::abs(factor) < NO_AREA) return std::nullopt;
  const Vec2 offset = flat - Vec2(transform[3]);
  // The inverse of the flat 2 by 2 part. With a scale of 2 and an origin of (10, 0), the point
  // (14, 6) has the offset (4, 6) and the factor 4, and comes out as (2, 3).
  return Vec2(offset.x * transform[1].y - offset.y * transform[1].x,
              offset.y * transform[0].x - offset.x * transform[0].y) /
         factor;
}

Mat4 LocalToParent(const Node& node) {
  Mat4 transform = glm::mat4_cast(node.LocalRotation());
  // Scaling the columns of the rotation applies the scale first, along the node's own axes.
  for (int axis = 0; axis < 3; ++axis) transform[axis] *= node.LocalScale()[axis];
  transform[3] = Vec4(node.LocalPosition(), 1);
  return transform;
}

// Clip 0 is an empty list that cuts nothing. A world root keeps it as its screen clip, so MasksOf
// has no edges to leave out there.
CanvasContents::CanvasContents(const Canvas& root) : _root(root), _clips(1) {
  Node& node = *root.GetNode();
  if (root.Mode() == CanvasMode::Screen) _screenClip = AddClip(0, CornersOf(node.LocalRect()), Mat4(1));
  Visit(node, {.Order = root.SortingOrder(), .Clip = _screenClip});
  // The sort must be stable: items of equal order stay in tree order, with parents below their
  // children.
  if (!std::ranges::is_sorted(_items, {}, &Item::Order)) std::ranges::stable_sort(_items, {}, &Item::Order);
}

std::vector<UiVertex> CanvasContents::VisiblePart(const Item& item, float margin) const {
  const Rect rect = item.Holder->LocalRect();
  std::vector<UiVertex> polygon;
  if (AreaFactor(item.ToCanvas) == 0) return polygon;
  // The margin is added before the transform, so it is in the node's units and grows with its
  // scale.
  for (Vec2 corner : CornersOf({rect.Min - margin, rect.Max + margin}))
    polygon.push_back({Flatten(item.ToCanvas, corner)});
  ClipPolygon(polygon, EdgesOf(item));
  return polygon;
}

bool CanvasContents::Covers(const Item& item, Vec2 canvasPoint) const {
  const std::optional<Vec2> local = Unflatten(item.ToCanvas, canvasPoint);
  if (!local || !item.Holder->LocalRect().Contains(*local)) return false;
  return std::ranges::all_of(EdgesOf(item),
                             [&](const ClipEdge& edge) { return edge.DistanceTo(canvasPoint) >= 0; });
}

// The state is passed by value, so what a branch changes does not reach its siblings.
void CanvasContents::Visit(Node& node, Item state) {
  state.Holder = &node;
  if (!ApplyComponents(node, state)) return;
  AddItems(node, state);

  // Comes after AddItems, so a mask cuts what is below its node but not the node's own graphics.
  const Ref<Mask> mask = node.ChildCount() > 0 ? node.Get<Mask>() : nullptr;
  if (mask && mask->IsEnabled()) {
    // An empty mask hides its children. AddClip drops sides without length, so going on could
    // leave them less clipped instead of hidden.
    if (node.Size().x <= 0 || node.Size().y <= 0) return;
    state.Clip = AddClip(state.Clip, mask->Outline(), state.ToCanvas);
  }
  const Mat4 toCanvas = state.ToCanvas;
  for (const std::unique_ptr<Node>& child : node.RawChildren()) {
    if (!child->IsActiveSelf()) continue;
    state.ToCanvas = toCanvas * LocalToParent(*child);
    Visit(*child, state);
  }
}

// False when the node's whole branch is switched off.
bool CanvasContents::ApplyComponents(const Node& node, Item& state) {
  for (const std::unique_ptr<Component>& component : node.RawComponents()) {
    if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
      // Checked ahead of the general test below, because a disabled canvas hides its branch, while
      // other disabled components are merely passed over.
      if (!canvas->IsEnabled()) return false;
      if (canvas == &_root || !canvas->OverridesSorting()) continue;
      state.Order = canvas->SortingOrder();
      // Leaves the masks above but keeps the edges of the screen. Opacity, grey and sink still
      // carry over from the nodes above.
      state.Clip = _screenClip;
    } else if (!component->IsEnabled()) {
      continue;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
      // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
      state.Alpha *= group->Alpha();
      state.Touchable &= group->BlocksTouches();
    } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
      state.Sink += button->SinkDepth();
      state.Grey |= button->LooksGrey();
    }
  }
  return true;
}

// Runs once ApplyComponents has seen the whole node, so a group listed after a graphic still
// affects it.
void CanvasContents::AddItems(const Node& node, const Item& state) {
  for (const std::unique_ptr<Component>& component : node.RawComponents()) {
    if (!component->IsEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      Item& item = _items.emplace_back(state);
      item.Shown = graphic;
      item.Alpha *= graphic->Alpha();
      item.Grey |= graphic->IsGrey();
      item.Touchable &= graphic->IsTouchable();
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(component.get())) {
      Item& item = _items.emplace_back(state);
      item.Particles = particles;
      item.Touchable = false;
    } else if (CatchesTouchesBare(*component)) {
      _items.push_back(state);
    }
  }
}

size_t CanvasContents::AddClip(size_t outer, const std::vector<Vec2>& outline, const Mat4& toCanvas) {
  constexpr float SHORTEST_SIDE = 0.01f;
  // Starts from a copy of the outer edges, so one list holds every mask above an item, with the
  // screen's edges first as MasksOf needs.
  std::vector<ClipEdge> edges = _clips[outer];
  const float handedness = AreaFactor(toCanvas) < 0 ? -1 : 1;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = Flatten(toCanvas, outline[i]);
    const Vec2 side = Flatten(toCanvas, outline[(i + 1) % outline.size()]) - from;
    // A quarter turn to the left points inwards: the bottom side (100, 0) gives (0, 100), which is
    // up. A mirrored outline runs the other way round, so handedness turns the normal back. A side
    // too short to have a sure direction is left out.
    if (glm::length(side) > SHORTEST_SIDE) edges.push_back({from, Vec2(-side.y, side.x) * handedness});
  }
  _clips.push_back(std::move(edges));
  return _clips.size() - 1;
}

}  // namespace Engine

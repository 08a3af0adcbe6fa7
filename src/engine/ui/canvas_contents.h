#pragma once

#include "engine/core.h"
#include "engine/ui/draw/ui_mesh.h"

namespace Engine {

class Canvas;
class Graphic;
class ParticleSystem;

// What a root canvas shows at this moment, from the bottom to the top, with everything that the nodes above
// each piece do to it worked in. Drawing and hit-testing both read it. It is good until the tree changes.
class CanvasContents {
 public:
  // A graphic, a particle system or, with neither, a control's bare rect.
  struct Item {
    Node* Holder = nullptr;
    Graphic* Shown = nullptr;
    ParticleSystem* Particles = nullptr;
    Mat4 ToCanvas{1};
    float Sink = 0;  // How far pressed buttons lower it; touches take no notice.
    float Alpha = 1;
    bool Grey = false;
    bool Touchable = true;
    int Order = 0;
    size_t Clip = 0;
  };

  explicit CanvasContents(const Canvas& root);

  const std::vector<Item>& Items() const { return _items; }
  // The masks over an item and the edges of the screen, in the canvas's space.
  std::span<const ClipEdge> EdgesOf(const Item& item) const { return _clips[item.Clip]; }
  // The same without the edges of the screen, which come first.
  std::span<const ClipEdge> MasksOf(const Item& item) const {
    return EdgesOf(item).subspan(_clips[_screenClip].size());
  }
  // What the edges leave of the item's rect grown by `margin`, in the canvas's space.
  std::vector<UiVertex> VisiblePart(const Item& item, float margin = 0) const;
  bool Covers(const Item& item, Vec2 canvasPoint) const;

 private:
  void Visit(Node& node, Item state);
  bool ApplyComponents(const Node& node, Item& state);
  void AddItems(const Node& node, const Item& state);
  size_t AddClip(size_t outer, const std::vector<Vec2>& outline, const Mat4& toCanvas);

  const Canvas& _root;
  std::vector<Item> _items;
  std::vector<std::vector<ClipEdge>> _clips;
  size_t _screenClip = 0;
};

// The interface is flat: depth is dropped.
inline Vec2 Flatten(const Mat4& transform, Vec2 point) { return Vec2(transform * Vec4(point, 0, 1)); }
// The point that Flatten takes to `flat`; none when the transform leaves no area.
std::optional<Vec2> Unflatten(const Mat4& transform, Vec2 flat);
Mat4 LocalToParent(const Node& node);

}  // namespace Engine

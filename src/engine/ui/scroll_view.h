#pragma once

#include "engine/core.h"
#include "engine/ui/pointer.h"

namespace Engine {

// Lets the player drag a content node about inside that node's parent, which should have a Mask. It glides
// on after a flick. Its rect catches touches even without a graphic.
//   "content"                 a list usually has "anchor": "fill-top", a layout group and a SizeFitter
//   "horizontal", "vertical"  by default it scrolls only vertically
//   "elastic"                 it can be pulled past its ends and springs back
//   "inertia"
//   "onValueChanged"          actions
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  static void Describe(Fields<ScrollView>& fields);

  // With the normalised position, in each frame in which the content has moved.
  WiredEvent<Vec2> OnValueChanged;

  Ref<Node> GetContent() const { return _content; }
  void SetContent(Ref<Node> content) { _content = std::move(content); }

  // (0, 0) shows the content's bottom left and (1, 1) its top right. Setting it ends a glide.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  void SetHorizontalPosition(float position) { SetPositionOn(0, position); }
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetVerticalPosition(float position) { SetPositionOn(1, position); }
  void StopMovement() { _velocity = Vec2(0); }
  // Scrolls the least that brings a node below the content into view, its top and left first where it is
  // larger than the view.
  void Reveal(const Node& node);
  // The same for a rect of the screen that moves with the content.
  void Reveal(const Rect& onScreen);

  void OnDragPossible(const PointerEvent& event) override;
  bool TakesDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void OnDisable() override;

 private:
  void OnLateUpdate() override;
  bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
  bool IsLandedOn() const;
  Rect Travel() const;
  void SetPositionOn(int axis, float position);
  void Glide(float seconds);

  Ref<Node> _content;
  bool _horizontal = false;
  bool _vertical = true;
  bool _elastic = true;
  bool _inertia = true;

  bool _dragging = false;
  Vec2 _grabOffset{0};
  Vec2 _velocity{0};
  Vec2 _lastPosition{0};
};

}  // namespace Engine

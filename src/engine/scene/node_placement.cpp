// Where a node is: its transform and its rect.

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Engine {

// The stored offset counts from the anchor point, so the local position follows when the parent is
// resized although _offset stays the same.
Vec3 Node::LocalPosition() const { return _offset + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 position) {
  const Vec3 offset = position - Vec3(AnchorPoint(), 0);
  if (std::exchange(_offset, offset) != offset) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(_rotation, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) MarkMoved();
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

Quat Node::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

void Node::SetRotation(Quat rotation) {
  // World rotation is parent times local, so the parent's is taken off from the left. Normalising
  // keeps rounding errors from building up.
  SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

// Scales are multiplied axis by axis; rotations play no part in it.
Vec3 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void Node::LookAt(Vec3 point, Vec3 up) {
  // A point at the node's own position gives no direction, so the rotation is kept.
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Vec3 Node::PointToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1)); }

Vec3 Node::PointToLocal(Vec3 worldPoint) const {
  // Undone step by step, as a matrix has no inverse while something is scaled to nothing.
  const Vec3 inParent = _parent ? _parent->PointToLocal(worldPoint) : worldPoint;
  // The conjugate equals the inverse only for a unit quaternion, so _rotation must stay
  // normalised.
  Vec3 local = glm::conjugate(_rotation) * (inParent - LocalPosition());
  for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
  return local;
}

void Node::MarkMoved() {
  // The descendants of a stale node are stale already.
  if (std::exchange(_worldStale, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

void Node::RefreshWorld() const {
  // Builds translation * rotation * scale: the first three columns are the scaled axes and the
  // fourth is the position.
  Mat4 local = glm::mat4_cast(_rotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
  local[3] = Vec4(LocalPosition(), 1);
  _world = _parent ? _parent->LocalToWorld() * local : local;
  _worldStale = false;
  ++_worldVersion;
}

// The point between the anchors that the pivot picks, measured from the parent's pivot. In a
// parent of 200 by 100 with a centred pivot, anchors at (1, 1) give (100, 50). A root has none and
// uses zero.
Vec2 Node::AnchorPoint() const {
  if (!_parent) return Vec2(0);
  return _parent->_size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

void Node::RefreshRect() {
  // Comes before the size check, because new anchors can move the node without resizing it.
  MarkMoved();
  const Vec2 size = (_parent ? _parent->_size * (_anchorMax - _anchorMin) : Vec2(0)) + _sizeDelta;
  if (std::exchange(_size, size) == size) return;
  // Goes by index, since a child's OnSizeChanged handler may change the list of children. The
  // children are resized before this node's own components are told.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshRect();
  Notify(&Component::OnSizeChanged);
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (position == AnchoredPosition()) return;
  _offset = Vec3(position, _offset.z);
  MarkMoved();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  RefreshRect();
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(_pivot, pivot) != pivot) MarkMoved();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) RefreshRect();
}

void Node::SetSize(Vec2 size) {
  // Takes off the part that the anchors supply: in a parent 200 wide with anchors from 0 to 1, a
  // width of 150 is stored as -50.
  SetSizeDelta(_parent ? size - _parent->_size * (_anchorMax - _anchorMin) : size);
}

// The offsets run from the lower anchor to the lower corner and from the upper anchor to the upper
// corner. Min (10, 40) and max (-30, -20) with a centred pivot give the position (-10, 10) and the
// size delta (-40, -60).
void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetAnchoredPosition(min + (max - min) * _pivot);
  SetSizeDelta(max - min);
}

void Node::FillParent() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(0), Vec2(0));
}

// The corners run bottom left, top left, top right, bottom right in the node's own axes.
std::array<Vec3, 4> Node::WorldCorners() const {
  const Rect rect = LocalRect();
  return {PointToWorld({rect.Min, 0}), PointToWorld({rect.Min.x, rect.Max.y, 0}), PointToWorld({rect.Max, 0}),
          PointToWorld({rect.Max.x, rect.Min.y, 0})};
}

}  // namespace Engine

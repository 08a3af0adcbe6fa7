#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace Engine {

class Component;

// What a node keeps when it is given a new parent.
enum class Keep { WorldPlacement, LocalValues };
// Whether a search also looks at inactive nodes.
enum class Search { ActiveOnly, All };

// An object of a scene: a name, a place in the tree, a transform, a rect and components. The scene owns
// it; everyone else holds a Ref.
//
// Every node has a rect, though only the interface gives it a size. Its anchors are fractions of the
// parent's rect, its anchored position runs from them to its pivot, and its size is the span of the
// anchors plus its size delta. Under a parent with no size, the anchored position is the local position.
class Node final : public Entity {
 public:
  // An empty, active node under `parent`, or at the top of the active scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
  // A copy of this node, its descendants and their described fields, under the same name. References
  // within the tree point into the copy.
  Ref<Node> Clone(Ref<Node> parent) const;
  // Takes effect, for its descendants too, at the end of the frame.
  void Destroy();
  bool IsBeingDestroyed() const { return _doomed; }
  // Lets this node, which moves to the top of the tree, outlive scene switches.
  void KeepAcrossScenes();
  ~Node() override;

  // Name and layer
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // "Canvas/TopBar/Points"
  std::string Path() const;
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  void SetLayerWithDescendants(int layer);

  // Activity. Switching runs the components' hooks at once.
  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }

  // The tree
  // False for a node at the top of its scene.
  Ref<Node> Parent() const;
  // Makes it the last child of `parent`, or of the active scene's top.
  void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPlacement);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<Node> Child(int index) const { return _children.at(index).get(); }
  // A snapshot: the loop may change the tree.
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  // The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  // True for `ancestor` itself too.
  bool IsInside(const Ref<Node>& ancestor) const;
  // The descendant at exactly this path, "Frame/Title".
  Ref<Node> Find(std::string_view path) const;
  // The shallowest descendant whose path ends so.
  Ref<Node> FindDeep(std::string_view pathTail) const;

  // Components. T may be a base class; a look-up that finds nothing gives a false Ref.
  template <class T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(FirstMatch(&Is<T>, Reach::Self, Search::All));
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  Ref<T> GetInParents() const {
    return static_cast<T*>(FirstMatch(&Is<T>, Reach::Ancestors, Search::All));
  }
  // Depth first, this node included whatever its state. ActiveOnly skips branches that are switched off.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    return static_cast<T*>(FirstMatch(&Is<T>, Reach::Descendants, search));
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return Cast<T>(AllMatches(&Is<T>, Reach::Self, Search::All));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    return Cast<T>(AllMatches(&Is<T>, Reach::Descendants, search));
  }

  // Transform, relative to the parent
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return _rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(_rotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // Transform, in the world
  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * Axis::FORWARD; }
  Vec3 Right() const { return Rotation() * Axis::RIGHT; }
  Vec3 Up() const { return Rotation() * Axis::UP; }
  void LookAt(Vec3 point, Vec3 up = Axis::UP);
  const Mat4& LocalToWorld() const {
    if (_worldStale) RefreshWorld();
    return _world;
  }
  Vec3 PointToWorld(Vec3 localPoint) const;
  Vec3 PointToLocal(Vec3 worldPoint) const;
  // Changes whenever LocalToWorld does, so that what is derived from it can be kept.
  uint32_t TransformVersion() const {
    if (_worldStale) RefreshWorld();
    return _worldVersion;
  }

  // Rect
  Vec2 AnchoredPosition() const { return Vec2(_offset); }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, _offset.y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({_offset.x, y}); }
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const { return _size; }
  // Sets the size delta that gives this size under the present anchors.
  void SetSize(Vec2 size);
  // From the lower left anchor to the lower left corner, and likewise at the upper right.
  Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  // Covers the parent's rect.
  void FillParent();
  // In the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-_size * _pivot, _size * (Vec2(1) - _pivot)}; }
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;

  // For per-frame walks that change nothing, without the cost of a snapshot
  const std::vector<std::unique_ptr<Node>>& RawChildren() const { return _children; }
  const std::vector<std::unique_ptr<Component>>& RawComponents() const { return _components; }
  Node* RawParent() const { return _parent && _parent->_parent ? _parent : nullptr; }

 private:
  friend class Component;
  friend class NodeBuilder;
  friend class World;
  enum class Reach { Self, Ancestors, Descendants };
  using Matcher = void* (*)(Component*);

  explicit Node(std::string name);

  template <class T>
  static void* Is(Component* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  static std::vector<Ref<T>> Cast(const std::vector<void*>& matches) {
    std::vector<Ref<T>> refs;
    for (void* match : matches) refs.emplace_back(static_cast<T*>(match));
    return refs;
  }
  void* FirstMatch(Matcher matcher, Reach reach, Search search) const;
  std::vector<void*> AllMatches(Matcher matcher, Reach reach, Search search) const;

  void Attach(std::unique_ptr<Component> component);
  void Hold(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void MoveUnder(Node& parent, Keep keep);
  void Awaken();
  void RefreshActivity();
  void PropagateActivity(std::vector<Ref<Component>>& affected);
  void Notify(void (Component::*hook)());

  Vec2 AnchorPoint() const;
  void RefreshRect();
  void MarkMoved();
  void RefreshWorld() const;

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  mutable bool _worldStale = true;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _doomed = false;
  int _layer = 0;
  Vec3 _offset{0};
  Vec3 _scale{1};
  Quat _rotation = NO_ROTATION;
  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{0};
  Vec2 _size{0};
  mutable uint32_t _worldVersion = 0;
  mutable Mat4 _world{1};
  std::vector<std::unique_ptr<Component>> _components;
  std::string _name;
};

}  // namespace Engine

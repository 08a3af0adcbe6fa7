#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Engine {

struct SceneHandle::State {
  enum class Stage { Requested, Read, Loaded, Gone };

  std::string Name;
  Stage Now = Stage::Requested;
  Ref<Node> Root;
};

// Owns the launch's nodes and calls their components each frame. Every scene's top nodes are the children
// of a hidden root.
class World {
 public:
  World();
  World(const World&) = delete;
  ~World();
  static World& Current();

  // Roots
  // A root that belongs to no scene yet, and whose nodes are not active.
  static std::unique_ptr<Node> NewRoot();
  // Takes the root in and wakes its nodes. A single scene first destroys the others, at once.
  void AddScene(std::unique_ptr<Node> root, SceneMode mode, SceneHandle::State& scene);
  Node& ActiveRoot() { return *_activeRoot; }
  Node& KeptRoot() { return *_roots.front(); }
  const std::string& ActiveSceneName() const { return _activeName; }
  std::vector<Ref<Node>> TopNodes() const;

  // The frame
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunDestruction();
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();
  void DestroyEverything();

  // For nodes and components
  void Enabled(Component& component);
  void Disabled(Component& component);
  void DestroyLater(Node& node) { _doomedNodes.emplace_back(&node); }
  void RemoveLater(Component& component) { _doomedComponents.emplace_back(&component); }

  uint64_t TreeVersion = 0;

 private:
  // Components in the order they joined; one that leaves makes a gap that the next pass closes.
  struct FrameList {
    void Add(Component& component);
    void Remove(Component& component);
    void CloseGaps();

    int Component::* Slot;
    std::vector<Component*> Entries = {};
    bool HasGaps = false;
  };

  Node& AddRoot(std::unique_ptr<Node> root);
  void JoinFrameLists(Component& component);
  template <void (Component::*Hook)(), bool Component::* HasHook>
  static void Run(FrameList& list);
  void NotifyActive(const std::function<void(Component&)>& hook);
  static void Finish(Component& component);
  void DestroyNow(Node& node);

  std::vector<std::unique_ptr<Node>> _roots;
  Node* _activeRoot = nullptr;
  std::string _activeName;
  std::vector<Ref<Component>> _unstarted;
  FrameList _updates{&Component::_updateSlot};
  FrameList _lateUpdates{&Component::_lateUpdateSlot};
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace Engine

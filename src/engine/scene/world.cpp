/*
 * Holds the node trees and drives their components through starting, updating and destruction.
 * Enabled components wait in _unstarted until RunStarts, then join the frame lists that RunUpdates
 * and RunLateUpdates walk. Destruction is queued and carried out by RunDestruction, except where a
 * root or everything is destroyed at once. Hooks can change the tree and the lists at any point,
 * so the loops work on copies, fixed counts or repeated sweeps.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/base/lists.h"

namespace Engine {
namespace {

World* current = nullptr;

}  // namespace

// The first root is the kept one and must stay at the front of _roots. The second is the active
// root until a single scene takes its place.
World::World() {
  current = this;
  AddRoot(NewRoot());
  _activeRoot = &AddRoot(NewRoot());
}

World::~World() { current = nullptr; }

World& World::Current() {
  if (!current) throw std::logic_error("There are no nodes without an application");
  return *current;
}

std::unique_ptr<Node> World::NewRoot() { return std::unique_ptr<Node>(new Node("")); }

Node& World::AddRoot(std::unique_ptr<Node> root) {
  root->_activeInHierarchy = true;
  return *_roots.emplace_back(std::move(root));
}

// A single scene destroys all roots but the kept one, newest first. The state and _roots are
// filled in before Awaken, so that hooks run by it already find the scene loaded and listed.
void World::AddScene(std::unique_ptr<Node> root, SceneMode mode, SceneHandle::State& scene) {
  while (mode == SceneMode::Single && _roots.size() > 1) DestroyNow(*_roots.back());
  if (mode == SceneMode::Single) {
    _activeRoot = root.get();
    _activeName = scene.Name;
  }
  scene.Root = root.get();
  scene.Now = SceneHandle::State::Stage::Loaded;
  _roots.push_back(std::move(root));
  scene.Root->Awaken();
}

std::vector<Ref<Node>> World::TopNodes() const {
  std::vector<Ref<Node>> nodes;
  for (const auto& root : _roots) {
    for (const auto& node : root->_children) nodes.emplace_back(node.get());
  }
  return nodes;
}

void World::FrameList::Add(Component& component) {
  if (component.*Slot >= 0) return;
  component.*Slot = Count(Entries);
  Entries.push_back(&component);
}

// Leaves a null instead of erasing, because Run may be walking the list by index. Removing B from
// A, B, C gives A, null, C; CloseGaps later moves C to slot 1.
void World::FrameList::Remove(Component& component) {
  if (component.*Slot < 0) return;
  Entries[std::exchange(component.*Slot, -1)] = nullptr;
  HasGaps = true;
}

void World::FrameList::CloseGaps() {
  if (!std::exchange(HasGaps, false)) return;
  std::erase(Entries, nullptr);
  for (int i = 0; i < Count(Entries); ++i) Entries[i]->*Slot = i;
}

void World::Enabled(Component& component) {
  if (component._started) {
    JoinFrameLists(component);
  } else {
    // A component switched off and on before its start is queued twice; RunStarts skips the second
    // entry because _started is set by then.
    _unstarted.emplace_back(&component);
  }
}

void World::Disabled(Component& component) {
  _updates.Remove(component);
  _lateUpdates.Remove(component);
}

void World::JoinFrameLists(Component& component) {
  if (component._hasUpdate) _updates.Add(component);
  if (component._hasLateUpdate) _lateUpdates.Add(component);
}

void World::RunStarts() {
  // Repeats so that components enabled by an OnStart are started in the same call.
  while (!_unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
      if (!component || !component->_running || component->_started) continue;
      component->_started = true;
      // Joins before OnStart, so that a component disabled during the hook can be taken out of the
      // lists again.
      JoinFrameLists(*component);
      Log::Catching([&] { component->OnStart(); });
    }
  }
}

template <void (Component::*Hook)(), bool Component::* HasHook>
void World::Run(FrameList& list) {
  list.CloseGaps();
  // Components that join during the pass lie beyond the count and are first called in the next
  // pass.
  for (size_t i = 0, count = list.Entries.size(); i < count; ++i) {
    Component* component = list.Entries[i];
    if (!component) continue;
    Log::Catching([component] { (component->*Hook)(); });
    if (!(component->*HasHook)) list.Remove(*component);
  }
}

void World::RunUpdates() { Run<&Component::OnUpdate, &Component::_hasUpdate>(_updates); }

void World::RunLateUpdates() { Run<&Component::OnLateUpdate, &Component::_hasLateUpdate>(_lateUpdates); }

void World::NotifyActive(const std::function<void(Component&)>& hook) {
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    // Checked again because an earlier hook may have destroyed or switched off this component
    // since the list was made.
    if (component && component->IsActiveInHierarchy()) Log::Catching([&] { hook(*component); });
  }
}

void World::NotifyPause(bool paused) {
  NotifyActive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
  NotifyActive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
  NotifyActive([](Component& component) { component.OnApplicationQuit(); });
}

void World::RunDestruction() {
  // OnDestroy may doom further nodes or components, so this goes on until both queues stay empty.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (!component) continue;
      Finish(*component);
      std::erase_if(component->_node->_components,
                    [doomed = component.Get()](const auto& held) { return held.get() == doomed; });
      ++TreeVersion;
    }
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
  }
}

void World::Finish(Component& component) {
  // Clearing _created first ensures that OnDestroy runs at most once, even if the component is
  // finished again. Work is ended even for a component that was never created.
  const bool wasCreated = std::exchange(component._created, false);
  component.RefreshRunning();
  if (wasCreated) Log::Catching([&] { component.OnDestroy(); });
  component.EndAllWork();
}

void World::DestroyNow(Node& node) {
  node._doomed = true;
  node._activeSelf = false;
  node.RefreshActivity();
  // The hooks may move nodes into or out of the tree.
  for (bool finishedAny = true; std::exchange(finishedAny, false);) {
    for (const Ref<Component>& component : node.GetAllInChildren<Component>(Search::All)) {
      // A component whose node an earlier hook moved out of this tree is spared.
      if (!component->_created || !component->_node->IsInside(&node)) continue;
      Finish(*component);
      finishedAny = true;
    }
  }
  ++TreeVersion;
  if (node._parent) {
    node.Detach();
    return;
  }
  // The active root falls back to the kept one before its node is freed, so ActiveRoot never
  // refers to a destroyed root.
  if (_activeRoot == &node) _activeRoot = &KeptRoot();
  std::erase_if(_roots, [&node](const auto& root) { return root.get() == &node; });
}

// Scenes go first and kept nodes last. The kept root itself stays.
void World::DestroyEverything() {
  while (_roots.size() > 1) DestroyNow(*_roots.back());
  while (KeptRoot().ChildCount() > 0) DestroyNow(*KeptRoot().Child(0));
}

}  // namespace Engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Engine {

class Owner;

enum class SceneMode { Single, Additive };

// A scene that is loading or loaded: content/scenes/<address>.json, whose "children" are its top nodes.
class SceneHandle {
 public:
  struct State;
  SceneHandle() = default;
  explicit SceneHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

  // False for an empty handle, and once the scene has failed to load or was unloaded.
  explicit operator bool() const;
  bool IsLoaded() const;
  // 0 to 1.
  float Progress() const;
  // The address without its folders.
  std::string Name() const;
  std::vector<Ref<Node>> TopNodes() const;

  // Destroys its nodes at the end of the frame, or gives up a load that has not finished.
  void Unload();

 private:
  std::shared_ptr<State> _state;
};

namespace Scenes {

// Loads in a later frame. A single load destroys all other scenes first and becomes the active scene. The
// completion comes once the nodes are created and enabled, before they start; a scene that cannot be loaded
// logs an error and completes with a false handle. The load goes on when `owner` is gone.
SceneHandle Load(Owner& owner, std::string address, SceneMode mode,
                 std::function<void(SceneHandle)> completed = {});
bool Exists(std::string_view address);
// Empty before the first scene.
std::string ActiveName();

// The top nodes of all scenes, and those kept across scenes.
std::vector<Ref<Node>> TopNodes();
// Changes whenever a node is added, removed, moved in the tree or switched, or a component is.
uint64_t TreeVersion();
int NodeCount();

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
  std::vector<Ref<T>> found;
  for (const Ref<Node>& top : TopNodes()) {
    if (search == Search::ActiveOnly && !top->IsActiveSelf()) continue;
    for (Ref<T>& component : top->GetAllInChildren<T>(search)) found.push_back(std::move(component));
  }
  return found;
}

template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
  const std::vector<Ref<T>> found = FindAll<T>(search);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Scenes
}  // namespace Engine

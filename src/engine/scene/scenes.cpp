/*
 * Loads a scene in two posted steps that share one SceneLoad: ReadScene parses the file, then
 * FinishScene builds the nodes and hands them to the World. The state shared with the handles goes
 * from Requested through Read to Loaded, or to Gone on failure or Unload, and both steps check it
 * before they work.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/content.h"
#include "engine/assets/template_tree.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

using Stage = SceneHandle::State::Stage;

std::string ScenePath(std::string_view address) { return fmt::format("scenes/{}.json", address); }

// Reads the file at the start of one frame and makes its nodes at the start of the next, when nothing of
// the scenes that it replaces is running.
struct SceneLoad {
  std::shared_ptr<SceneHandle::State> Scene;
  std::string Path;
  SceneMode Mode;
  Liveness Requester;
  std::function<void(SceneHandle)> Completed;
  Value::List Trees = {};
};

// Skips the step once the scene is Gone, which is how Unload gives up an unfinished load. Only a
// DataError becomes a logged failure here; other exceptions pass on to the caller.
void Attempt(SceneLoad& load, const Action& step) {
  try {
    if (load.Scene->Now != Stage::Gone) step();
  } catch (const DataError& error) {
    load.Scene->Now = Stage::Gone;
    Log::Error(fmt::format("Cannot load the scene: {}", error.what()));
  }
}

void FinishScene(SceneLoad& load) {
  Attempt(load, [&load] {
    // Build finishes before AddScene is entered, so a DataError from it leaves the present scenes
    // standing.
    World::Current().AddScene(NodeBuilder::Build(load.Trees, load.Path, 0), load.Mode, *load.Scene);
  });
  if (load.Requester.IsAlive()) Call(load.Completed, SceneHandle(load.Scene));
}

void ReadScene(const std::shared_ptr<SceneLoad>& load) {
  Attempt(*load, [&load] {
    load->Trees = ReadSceneTrees(load->Path);
    load->Scene->Now = Stage::Read;
  });
  // Posted after a failure too, so that a living requester still gets its completion.
  LaunchOwner().Post([load] { FinishScene(*load); });
}

int CountNodes(const Node& node) {
  int count = 1;
  for (const auto& child : node.RawChildren()) count += CountNodes(*child);
  return count;
}

}  // namespace

// A single load destroys the other roots without marking their states, so a Loaded scene must also
// still have its Root.
SceneHandle::operator bool() const {
  return _state && _state->Now != Stage::Gone && (_state->Now != Stage::Loaded || _state->Root);
}

bool SceneHandle::IsLoaded() const { return *this && _state->Now == Stage::Loaded; }

float SceneHandle::Progress() const {
  if (!_state || _state->Now == Stage::Requested) return 0;
  // Gone gives 1 as well, so waiting for 1 also ends when a load fails.
  return _state->Now == Stage::Read ? 0.5f : 1;
}

std::string SceneHandle::Name() const { return _state ? _state->Name : ""; }

std::vector<Ref<Node>> SceneHandle::TopNodes() const {
  return IsLoaded() ? _state->Root->Children() : std::vector<Ref<Node>>();
}

void SceneHandle::Unload() {
  // Must come before the stage changes, since IsLoaded is false once it is Gone.
  if (IsLoaded()) _state->Root->Destroy();
  if (_state) _state->Now = Stage::Gone;
}

SceneHandle Scenes::Load(Owner& owner, std::string address, SceneMode mode,
                         std::function<void(SceneHandle)> completed) {
  const auto scene = std::make_shared<SceneHandle::State>(Content::Stem(ScenePath(address)));
  const auto load =
      std::make_shared<SceneLoad>(scene, ScenePath(address), mode, owner.Life(), std::move(completed));
  LaunchOwner().Post([load] { ReadScene(load); });
  return SceneHandle(scene);
}

bool Scenes::Exists(std::string_view address) { return Content::Exists(ScenePath(address)); }

std::string Scenes::ActiveName() { return World::Current().ActiveSceneName(); }

std::vector<Ref<Node>> Scenes::TopNodes() { return World::Current().TopNodes(); }

uint64_t Scenes::TreeVersion() { return World::Current().TreeVersion; }

int Scenes::NodeCount() {
  int count = 0;
  for (const Ref<Node>& top : TopNodes()) count += CountNodes(*top);
  return count;
}

}  // namespace Engine

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core.h"
#include "engine/scene/application.h"
#include "tools/driver/sandbox.h"

namespace Engine {

// A bare application with the shipped content, no scene, no platform services, a temporary data folder and
// a simulated clock. Any logged error that the test does not take with ExpectError fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Frames are 1/30 s.
  void Step(int frames = 1);
  void RunFor(double seconds);
  // Fails the test when the condition does not come to hold in time.
  void RunUntil(const std::function<bool()>& condition, double seconds = 30);
  // Ends the application without a quit and starts another on the same folders.
  void Relaunch(double secondsLater = 0);

  // Makes the nodes of a template given as JSON.
  Ref<Node> Build(std::string_view json, Ref<Node> parent = nullptr);
  // A T on a new node of that name.
  template <class T>
  Ref<T> Make(std::string name = ClassName(typeid(T))) {
    return Node::Create(std::move(name))->Add<T>();
  }
  // Adds a content file for this test, or hides a shipped one.
  void WriteContent(const std::string& path, std::string_view text);

  // Requires a logged error that contains `piece`, and excuses all that do.
  void ExpectError(std::string_view piece);

  Application& App() { return *_application; }
  const std::filesystem::path& DataFolder() const { return _data.Path(); }

  Tools::LogRecorder Logged;
  // For the next Relaunch.
  LaunchOptions Options;

 private:
  Tools::TemporaryFolder _data;
  Tools::TemporaryFolder _content;
  std::unique_ptr<Application> _application;
};

}  // namespace Engine

#pragma once

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

namespace Engine {

// A bare application with a canvas in front of a black camera. Points are canvas units from its middle.
class InterfaceTest : public EngineTest {
 protected:
  InterfaceTest() {
    CanvasNode = Build(R"({"name": "Camera", "Camera": {}, "children": [{"name": "Canvas", "Canvas": {}}]})")
                     ->Find("Canvas");
  }

  Ref<Node> Show(std::string_view json) { return Build(json, CanvasNode); }
  Vec2 OnScreen(Vec2 point) const { return LocalToScreen(*CanvasNode, point); }

  // Each of these runs the frames that deliver it.
  void Press(Vec2 point) { Feed(Input::FeedTouchDown, point); }
  void MoveTo(Vec2 point) { Feed(Input::FeedTouchMove, point); }
  void Release(Vec2 point) { Feed(Input::FeedTouchUp, point); }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }

  Ref<Node> CanvasNode;

 private:
  void Feed(void (*change)(int, Vec2), Vec2 point) {
    change(0, OnScreen(point));
    Step();
  }
};

}  // namespace Engine

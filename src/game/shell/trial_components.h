#pragma once

#include "game/game.h"

namespace Engine {
class Label;
class SpriteRenderer;
}  // namespace Engine

// Components for trying things out while building a screen. No shipped template uses them.
namespace Zund {

// Rises, fades and destroys itself.
class TestFloatingText final : public Component {
 public:
  static void Describe(Fields<TestFloatingText>& fields);

  void Play(Color color, std::string text);

  Ref<Label> Text;
  float TargetDeltaY = 200;
  float AnimationDuration = 0.5f;
};

// Shows that one seed gives one number.
class TestRandom final : public Component {
 public:
  static void Describe(Fields<TestRandom>& fields);

  void Test();
};

// Lays a path from one box to another.
class TestResize final : public Component {
 public:
  static void Describe(Fields<TestResize>& fields);

  void Resize();

  Ref<Node> origin;
  Ref<Node> end;
  Ref<Node> path;
};

// A coloured sign in the 3D scene.
class TestUIBuff final : public Component {
 public:
  static void Describe(Fields<TestUIBuff>& fields);

  void Set(Color color, std::string text);

  Ref<SpriteRenderer> Renderer;
  Ref<Label> Text;
};

}  // namespace Zund

#pragma once

#include "game/game.h"

namespace Engine {
class Animator;
}

namespace Zund {

// A plant that snaps every so often.
class VenusFlytrapDeco final : public Component {
 public:
  static void Describe(Fields<VenusFlytrapDeco>& fields);

  void SchedulleGesture();

 private:
  void OnStart() override { SchedulleGesture(); }

  Vec2 GestureDelayRange{5, 15};
  Ref<Engine::Animator> Animator;
};

}  // namespace Zund

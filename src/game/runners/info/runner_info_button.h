#pragma once

#include "game/game.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Zund {

// A button with a price, lit while the player can pay. It takes taps in both looks.
class RunnerInfoButton final : public Component {
 public:
  static void Describe(Fields<RunnerInfoButton>& fields);

  void UpdateButton(bool active, std::string cost);

 private:
  Ref<Button> button;
  // Sprites of the atlas "UI"
  std::string ActiveImage;
  std::string PressedImage;
  std::string DeactiveImage;
  Ref<Engine::Label> Cost;
  Ref<Engine::Label> Label;
  Color ActiveColorText;
  Color DeactiveColorText;
  Ref<Node> Arrow;
};

}  // namespace Zund

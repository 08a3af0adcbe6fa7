#pragma once

#include "game/game.h"

namespace Engine {
class Label;
}

namespace Zund {

// A number that drifts away and gives itself back to the interface pool, where it is "FloatingText".
class UIFloatingNumber final : public Component {
 public:
  static constexpr Color PURE_RED{1, 0, 0, 1};

  static void Describe(Fields<UIFloatingNumber>& fields);

  // A 0 in pure red reads "-0": a hit that took nothing.
  void Init(float number, Color color, float fontSize, Vec2 endPosition, float duration, Ease easing,
            std::string_view formatterName);
  const std::string& Text() const;

  float CurrentValue = 0;

 private:
  Ref<Label> _text;
};

}  // namespace Zund

#pragma once

#include "game/game.h"

namespace Engine {
class Label;
}

namespace Zund {

// One of a challenge's three stars, on its card and on the result screen.
struct UIStar {
  static void Describe(Fields<UIStar>& fields);

  // Unlit, with the soft currency that earning it pays; a negative amount is not shown.
  void Lock(int scrollsAmount) const;
  void Unlock() const;

  Ref<Node> Icon;
  Ref<Node> Background;
  Ref<Label> ScrollsAmountLabel;
  Ref<Node> ScrollIcon;
};

}  // namespace Zund
